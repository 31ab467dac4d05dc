// SPDX-License-Identifier: MIT
#pragma once
// The modal boxes of the default error report.

#include <QString>
#include <string>

class QWidget;

namespace kalkulacka {

// The error icon, the caption, the text (the message followed by an empty
// line and the two "Press ..." lines), and the buttons "&OK" (default) and
// "Cancel". Returns true for OK; false for Cancel, Esc or closing the box. The
// box's text is the whole report, and Ctrl+C copies it. The "Press ..." lines
// and the buttons are always shown whole; a message taller than the screen
// leaves room for scrolls.
bool ShowErrorReportBox(QWidget* parent, const QString& caption, const QString& text);

// The error icon, the caption, the text (the message with a full stop), and an
// OK button.
void ShowBareMessageBox(QWidget* parent, const QString& caption, const QString& text);

// The name of the box's text area that holds the message.
inline constexpr const char* ReportMessageAreaName = "kalkulacka_report_message";

}  // namespace kalkulacka
