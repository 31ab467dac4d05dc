// SPDX-License-Identifier: MIT
#pragma once
// The modal boxes of the default error report.

#include <QString>
#include <string>

#include "error_report.h"

class QWidget;

namespace kalkulacka {

// The error icon, the caption, the report's message and its closing lines,
// and the buttons "&OK" (default) and "Cancel", or "OK" alone for the bare
// kind. Returns true for OK; false for Cancel, Esc or closing the box. The
// box's text is the whole report, and Ctrl+C copies it. The closing lines and
// the buttons are always shown whole; a message taller than the screen
// leaves room for scrolls.
bool ShowErrorReportBox(QWidget* parent, const QString& caption, const ErrorReport& report);

// The name of the box's text area that holds the message.
inline constexpr const char* kReportMessageAreaName = "kalkulacka_report_message";

}  // namespace kalkulacka
