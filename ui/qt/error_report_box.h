#pragma once
// The modal boxes of the default error report.

#include <QString>

class QWidget;

namespace kalkulacka {

// The error icon, the caption, the text (the message followed by the two
// "Press ..." lines), and the buttons "&OK" (default) and "Cancel". Returns
// true for OK; false for Cancel, Esc or closing the box. An overlong message
// is shortened on screen so that the box and its buttons stay on the screen.
bool ShowErrorReportBox(QWidget* parent, const QString& caption, const QString& text);

// The error icon, the caption, the text (the message with a full stop), and an
// OK button.
void ShowBareMessageBox(QWidget* parent, const QString& caption, const QString& text);

}  // namespace kalkulacka
