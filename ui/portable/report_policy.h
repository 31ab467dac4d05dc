// SPDX-License-Identifier: MIT
#pragma once
// What happens to an error that escapes an event handler, and to a failed
// start-up: the report box, the debug log and how the process goes on or ends.
// The platform only shows the box, takes a back-trace and ends the process.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "error_report.h"
#include "exit_codes.h"
#include "window_view.h"

namespace kalkulacka {

// How the user closed the box: Cancel also stands for Esc and for closing it.
enum class ReportAnswer { Ok, Cancel };

class ReportPlatform {
public:
    virtual ~ReportPlatform() = default;
    // Shows the modal box with the error icon, that caption and the report,
    // with "&OK" (the default) and "Cancel" for OkCancelDialog, with OK
    // only for OkMessageBox; returns once the user has closed it.
    virtual ReportAnswer ShowBox(const ErrorReport& report, const std::string& caption) = 0;
    // The calling thread's stack, innermost frame first, one line per frame.
    virtual std::vector<std::string> Backtrace() = 0;
    // Ends the process at once with that exit code, running no destructor.
    [[noreturn]] virtual void EndProcess(int exitCode) = 0;
};

class ErrorReportPolicy : public EventErrorHandler {
public:
    // title is the box's caption; debugLog the file debug lines are appended
    // to, if any; lineBreak the platform's ("\n" or "\r\n").
    ErrorReportPolicy(ReportPlatform& platform, std::string title,
                      std::optional<std::string> debugLog, std::string_view lineBreak);

    // The program never changes it: OkMessageBox is kept only because the
    // toolkit's report offers it, and is tested as such.
    ExceptionDialogKind ExceptionDialog = ExceptionDialogKind::OkCancelDialog;

    // An error that escaped an event handler: an EAbort is dropped without a
    // word; any other is reported. OK goes on; Cancel ends the process with
    // kExitCodeNormal, and so does an error raised while a report is shown.
    void HandleException(std::exception_ptr error) noexcept override;

    // The main window could not be created: reported as above, then the
    // process ends with kExitCodeStartupFailure whichever way the box closed.
    [[noreturn]] void StartupFailed(std::exception_ptr error) noexcept;

private:
    [[noreturn]] void EndProcess(int exitCode) noexcept;
    // False when the user chose Cancel.
    bool Report(const std::string& message);

    ReportPlatform& platform_;
    std::string title_;
    std::optional<std::string> debugLog_;
    std::string lineBreak_;
    bool reporting_ = false;
};

}  // namespace kalkulacka
