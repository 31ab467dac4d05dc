// SPDX-License-Identifier: MIT
#include "report_policy.h"

#include <cstdlib>
#include <utility>

#include "debug_log.h"
#include "error_report.h"
#include "exceptions.h"
#include "exit_codes.h"

namespace kalkulacka {

ErrorReportPolicy::ErrorReportPolicy(ReportPlatform& platform, std::string title,
                                     std::optional<std::string> debugLog,
                                     std::string_view lineBreak)
    : platform_(platform),
      title_(std::move(title)),
      debugLog_(std::move(debugLog)),
      lineBreak_(lineBreak) {}

void ErrorReportPolicy::EndProcess(int exitCode) noexcept {
    platform_.EndProcess(exitCode);
    std::abort();  // the platform's EndProcess does not return
}

bool ErrorReportPolicy::Report(const std::string& message) {
    // From here on a second error ends the program: while the log is written
    // as much as while the box is shown.
    reporting_ = true;
    if (debugLog_) AppendHandleExceptionToDebugLog(*debugLog_, message, platform_.Backtrace());
    const ReportAnswer answer =
        platform_.ShowBox(ComposeErrorReport(ExceptionDialog, message, lineBreak_), title_);
    reporting_ = false;
    return answer == ReportAnswer::Ok || ExceptionDialog == ExceptionDialogKind::OkMessageBox;
}

void ErrorReportPolicy::HandleException(std::exception_ptr error) noexcept {
    if (reporting_) EndProcess(kExitCodeNormal);
    try {
        const std::optional<std::string> message = ReportedMessage(error);
        if (!message) return;
        if (!Report(*message)) EndProcess(kExitCodeNormal);
    } catch (...) {
        // The report itself failed (no memory for its text): nothing can be
        // shown, and going on would hide the error.
        EndProcess(kExitCodeNormal);
    }
}

void ErrorReportPolicy::StartupFailed(std::exception_ptr error) noexcept {
    try {
        if (const std::optional<std::string> message = ReportedMessage(error)) Report(*message);
    } catch (...) {
    }
    EndProcess(kExitCodeStartupFailure);
}

}  // namespace kalkulacka
