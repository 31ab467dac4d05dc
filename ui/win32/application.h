// SPDX-License-Identifier: MIT
#pragma once
// The application object: the format settings in force, the main window's
// message loop, and the default report of errors that escape an event.

#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "form_creation.h"
#include "number_text.h"
#include "report_policy.h"
#include "window_view.h"

namespace kalkulacka {

class Application : public EventErrorHandler, private ReportPlatform {
public:
    static Application& Instance();

    // Start-up: the thread locale and the format settings, the title, the
    // debug log, the icon MAINICON.
    void Initialize(HINSTANCE instance);

    const FormatSettings& Settings() const { return settings_; }
    HICON Icon() const { return icon_; }

    // The system announced changed settings: re-read the separators.
    void SettingsChanged();

    // Shows the main window and processes messages until it is destroyed;
    // returns the exit code.
    int Run(HWND mainWindow);

    // Reports the error unless it is an EAbort (see ErrorReportPolicy).
    void HandleException(std::exception_ptr error) noexcept override;

    // Creates the main window (new Form(arguments...)) and points its global
    // at it. A window that cannot be created is reported and ends the program
    // with kExitCodeStartupFailure, whichever button is pressed.
    template <class Form, class... Arguments>
    void CreateForm(Form*& global, Arguments&&... arguments) {
        kalkulacka::CreateForm(global, *reportPolicy_, std::forward<Arguments>(arguments)...);
    }

private:
    ReportAnswer ShowBox(const ErrorReport& report, const std::string& caption) override;
    std::vector<std::string> Backtrace() override;
    [[noreturn]] void EndProcess(int exitCode) override;

    HICON icon_ = nullptr;
    HWND mainWindow_ = nullptr;
    FormatSettings settings_;
    std::unique_ptr<ErrorReportPolicy> reportPolicy_;  // made by Initialize
};

}  // namespace kalkulacka
