#pragma once
// The modal boxes of the default error report.

#include <QString>
class QWidget;

#include <string>

// The error icon, the caption, the message followed by the two "Press ..." lines,
// and the buttons "&OK" (default) and "Cancel". Returns true for OK; false for
// Cancel, Esc or closing the box. An overlong message is shortened on screen so
// that the box and its buttons stay on the screen.
bool ShowErrorReportBox(QWidget* parent, const QString& caption, const std::string& message);

// The error icon, the caption, the message with a full stop, and an OK button.
void ShowBareMessageBox(QWidget* parent, const QString& caption, const std::string& message);

// The lines of text shown for a message: each no wider than maximumWidth in
// the given font, and at most maximumLines of them from the message itself.
class QFontMetrics;
QString ShortenedForScreen(const QString& text, const QFontMetrics& metrics, int maximumWidth,
                           int maximumLines);
