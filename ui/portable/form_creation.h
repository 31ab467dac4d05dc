// SPDX-License-Identifier: MIT
#pragma once
// The making of the main window at start-up, the same on every platform.

#include <exception>
#include <utility>

#include "report_policy.h"

namespace kalkulacka {

// Makes the main window (new Form(arguments...)) and points the window's
// global (Kalkulacka for TKalkulacka) at it. When the window cannot be made,
// the global is left pointing at nothing, the error is reported and the
// program ends with kExitCodeStartupFailure, whichever button is pressed.
template <class Form, class... Arguments>
void CreateForm(Form*& global, ErrorReportPolicy& reports, Arguments&&... arguments) {
    global = nullptr;  // also while the window is being made
    try {
        global = new Form(std::forward<Arguments>(arguments)...);
    } catch (...) {
        reports.StartupFailed(std::current_exception());
    }
}

}  // namespace kalkulacka
