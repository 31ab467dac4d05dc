// SPDX-License-Identifier: MIT
#include "application.h"

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "application_title.h"
#include "debug_log.h"
#include "error_report.h"
#include "error_report_box.h"
#include "form.h"
#include "locale_settings.h"
#include "locale_settings_windows.h"
#include "wide_text.h"

namespace kalkulacka {

namespace {

// The buffer starts at MAX_PATH characters and doubles while the result fills it, since a full
// buffer means the path was cut: a 300-character path gives 260, then 300 in a 520 buffer, and is
// trimmed to 300.
std::string ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return Utf8(path);
        }
        path.resize(path.size() * 2);
    }
}

// Index 0, the program itself, is skipped; if the command line cannot be split, the list is empty.
// The array is released with LocalFree, as CommandLineToArgvW requires.
std::vector<std::string> CommandLineArguments() {
    std::vector<std::string> arguments;
    int count = 0;
    if (LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int index = 1; index < count; ++index) arguments.push_back(Utf8(list[index]));
        LocalFree(list);
    }
    return arguments;
}

// The return addresses of the reporting code, as the debug log's back-trace.
std::vector<std::string> ReturnAddresses() {
    void* frames[32];
    // Skipping one frame leaves ReturnAddresses itself out; at most 32 addresses are taken.
    const USHORT count = RtlCaptureStackBackTrace(1, 32, frames, nullptr);
    std::vector<std::string> lines;
    for (USHORT index = 0; index < count; ++index) {
        char line[32];
        // Each address becomes one line after a dollar sign; 32 characters hold any pointer
        // printed with %p.
        std::snprintf(line, sizeof line, "$%p", frames[index]);
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace

Application& Application::Instance() {
    // Made on the first call and shared by every caller.
    static Application application;
    return application;
}

void Application::Initialize(HINSTANCE instance) {
    // The settings come first; the title, derived from the executable's path, names the debug
    // log's variable and is handed to the report policy.
    settings_ = FormatSettingsFromUserLocale();
    const std::string title = ApplicationTitle(ModulePath());

    const std::vector<std::string> arguments = CommandLineArguments();
    std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const std::wstring variable = Wide(DebugLogVariable(title));
    std::string environmentValue;
    // Asked with no buffer, the call returns the size needed including the terminator; the second
    // call returns the length without it, which trims the string. An unset or empty variable
    // leaves environmentValue empty, and nullptr is passed.
    if (const DWORD length = GetEnvironmentVariableW(variable.c_str(), nullptr, 0)) {
        std::wstring value(length, L'\0');
        value.resize(GetEnvironmentVariableW(variable.c_str(), value.data(), length));
        environmentValue = Utf8(value);
    }
    // The policy reports through this object's ShowBox, Backtrace and EndProcess, and ends its
    // lines with "\r\n".
    reportPolicy_ = std::make_unique<ErrorReportPolicy>(
        static_cast<ReportPlatform&>(*this), title,
        DebugLogPath(views, environmentValue.empty() ? nullptr : environmentValue.c_str()), "\r\n");

    icon_ = LoadIconW(instance, L"MAINICON");
}

void Application::SettingsChanged() { settings_ = FormatSettingsAfterSettingChange(); }

int Application::Run(HWND mainWindow) {
    // Kept for routing keys and as the owner of error reports.
    mainWindow_ = mainWindow;
    ShowWindow(mainWindow, SW_SHOWNORMAL);
    UpdateWindow(mainWindow);
    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        try {
            // The window decides first what a key pressed in its controls does.
            if (message.message == WM_KEYDOWN && IsWindow(mainWindow_) &&
                IsChild(mainWindow_, message.hwnd) &&
                SendMessageW(mainWindow_, kControlKeyMessage, message.wParam,
                             reinterpret_cast<LPARAM>(message.hwnd)) != 0)
                continue;
            // Tab and Shift+Tab move the focus as in a dialog.
            if (IsWindow(mainWindow_) && IsDialogMessageW(mainWindow_, &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } catch (...) {
            // An exception from one message is reported, and the loop goes on with the next
            // message.
            HandleException(std::current_exception());
        }
    }
    // Every end of the loop returns the normal exit code.
    return kExitCodeNormal;
}

void Application::HandleException(std::exception_ptr error) noexcept {
    reportPolicy_->HandleException(error);
}

ReportAnswer Application::ShowBox(const ErrorReport& report, const std::string& caption) {
    // Any answer other than Ok counts as Cancel.
    return ShowErrorReportBox(mainWindow_, caption, report) == ErrorReportAnswer::Ok
               ? ReportAnswer::Ok
               : ReportAnswer::Cancel;
}

std::vector<std::string> Application::Backtrace() { return ReturnAddresses(); }

void Application::EndProcess(int exitCode) {
    // All C output streams are flushed before ExitProcess ends the process.
    std::fflush(nullptr);
    ExitProcess(static_cast<UINT>(exitCode));
}

}  // namespace kalkulacka
