// SPDX-License-Identifier: MIT
#pragma once
// What the default error report says, the same on every platform: the
// message of an escaped error and the report's text.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace kalkulacka {

// The message an escaped error is reported with, or nothing for the silent
// abort. A conversion error gives its whole message: the entry text in it may
// hold NUL bytes, at which what() would stop.
std::optional<std::string> ReportedMessage(std::exception_ptr error);

// The message with a full stop appended unless it is empty or has one.
std::string WithFullStop(std::string message);

// What the report of an escaped error looks like. The program always uses
// OkCancelDialog; OkMessageBox is the toolkit's other choice, kept so that a
// program that selects it gets what the toolkit gives.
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

    // The whole report: the message, an empty line and the closing lines.
    std::string WholeText() const;

    // What Ctrl+C copies while the report is shown: the part of the message
    // selected in it, or else the whole report.
    std::string CopiedText(std::string_view selectedInMessage) const;
};

// The report of that kind for an escaped error's message.
ErrorReport ComposeErrorReport(ExceptionDialogKind kind, const std::string& message,
                               std::string_view lineBreak);

inline constexpr std::string_view kErrorReportOkCaption = "&OK";
inline constexpr std::string_view kErrorReportCancelCaption = "Cancel";

}  // namespace kalkulacka
