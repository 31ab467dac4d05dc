#pragma once
// The application object: the format settings in force, the main window's
// message loop, and the default report of errors that escape an event.

#include <windows.h>

#include <exception>
#include <optional>
#include <string>

#include "number_text.h"

class Application {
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

    // Reports the error in flight (call inside a catch block) unless it is
    // an EAbort. Cancel in the report ends the process at once with
    // ExitCodeNormal; so does an error raised while a report is shown.
    void HandleException(std::exception_ptr error) noexcept;

    // Reports a failed start-up and ends the process with
    // ExitCodeStartupFailure, whichever button is pressed.
    [[noreturn]] void StartupFailed(std::exception_ptr error) noexcept;

private:
    // False when the user chose Cancel.
    bool Report(const std::string& message);

    HICON icon_ = nullptr;
    HWND mainWindow_ = nullptr;
    FormatSettings settings_;
    std::string title_;
    std::optional<std::string> debugLog_;
    bool reporting_ = false;
};
