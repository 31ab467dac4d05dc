// SPDX-License-Identifier: MIT
#pragma once
// What the default error report says and does, the same on every platform:
// its text, the exit codes, and the optional debug log.

#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalkulacka {

// The silent abort: reported with no message at all.
class EAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised at start-up when a window class has no stored description.
class EResNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kExitCodeNormal = 0;          // window closed, or Cancel in a report
inline constexpr int kExitCodeStartupFailure = 217;  // OK on a report of a failed start-up

// "Form resource TKalkulacka not found. For resourceless forms ..."
std::string FormResourceNotFoundMessage(std::string_view className);

// The message an escaped error is reported with, or nothing for the silent
// abort. A conversion error gives its whole message: the entry text in it may
// hold NUL bytes, at which what() would stop.
std::optional<std::string> ReportedMessage(std::exception_ptr error);

// The message with a full stop appended unless it is empty or has one.
std::string WithFullStop(std::string message);

// What the report of an escaped error looks like.
enum class ExceptionDialogKind {
    OkCancelDialog,  // message, the two "Press ..." lines, "&OK" and "Cancel"
    OkMessageBox,    // the bare message with an OK button; never ends the program
};

// The report as its box shows it, in parts: the box puts the message where it
// may scroll and the closing lines below it, always whole.
struct ErrorReport {
    ExceptionDialogKind Kind = ExceptionDialogKind::OkCancelDialog;
    // With its full stop; a NUL in it is shown as the symbol for NUL, "\u2400",
    // since a NUL would end the text a window system shows.
    std::string Message;
    // The two "Press ..." lines, or none for OkMessageBox.
    std::string ClosingLines;
    // The platform's ("\n" or "\r\n"), between the lines of the report.
    std::string LineBreak;

    // The whole report, as Ctrl+C copies it: the message, an empty line and
    // the closing lines.
    std::string WholeText() const;
};

// The report of that kind for an escaped error's message.
ErrorReport ComposeErrorReport(ExceptionDialogKind kind, const std::string& message,
                               std::string_view lineBreak);

inline constexpr std::string_view kErrorReportOkCaption = "&OK";
inline constexpr std::string_view kErrorReportCancelCaption = "Cancel";

// The executable's file name without directory or extension.
std::string ApplicationTitle(std::string_view executablePath);

// The environment variable that names the debug log file: <title>_debuglog.
std::string DebugLogVariable(std::string_view title);

// The debug log file: "--debug-log=FILE" among the arguments, else the value of
// the environment variable DebugLogVariable (passed in as environmentValue).
std::optional<std::string> DebugLogPath(std::span<const std::string_view> arguments,
                                        const char* environmentValue);

// Appends "TApplication.HandleException <message>" and the back-trace lines.
// Failure to write is ignored: the log must never stop the report.
void AppendHandleExceptionToDebugLog(const std::string& path, const std::string& message,
                                     std::span<const std::string> backtrace);

}  // namespace kalkulacka
