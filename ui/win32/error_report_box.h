// SPDX-License-Identifier: MIT
#pragma once
// The modal box of the default error report: error icon, the application's
// title as caption, "&OK" (default) and "Cancel".

#include <windows.h>

#include <string>

#include "error_report.h"

namespace kalkulacka {

enum class ErrorReportAnswer { Ok, Cancel };

// A task dialog when version 6 of the common controls is active (it can be
// cancelled: Esc and closing answer Cancel); a message box otherwise. A
// message too long for either to show whole on the screen is shown in a box
// of the same kind whose message scrolls, above the closing lines and the
// buttons, which are always shown whole. Ctrl+C copies the whole text.
// The OK-only kind shows "OK" alone. The box shows the message and the
// closing lines as the report gives them.
ErrorReportAnswer ShowErrorReportBox(HWND owner, const std::string& caption,
                                     const ErrorReport& report);

}  // namespace kalkulacka
