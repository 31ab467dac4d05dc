// SPDX-License-Identifier: MIT
#pragma once
// The application object: the format settings in force, the main window's
// message loop, and the default report of errors that escape an event.

#include <windows.h>

#include <exception>
#include <memory>
#include <string>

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

    // Reports a failed start-up and ends the process with
    // kExitCodeStartupFailure, whichever button is pressed.
    [[noreturn]] void StartupFailed(std::exception_ptr error) noexcept;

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
