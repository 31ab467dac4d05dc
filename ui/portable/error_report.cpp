// SPDX-License-Identifier: MIT
#include "error_report.h"

#include "exceptions.h"

#include "number_text.h"

namespace kalkulacka {

// EAbort is caught first, and the conversion error before std::exception, so each gets its own
// handling rather than the general what() text; anything else thrown gives "Unknown error".
std::optional<std::string> ReportedMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return std::nullopt;
    } catch (const EConvertError& conversionError) {
        return conversionError.Message();
    } catch (const std::exception& exception) {
        return std::string(exception.what());
    } catch (...) {
        return std::string("Unknown error");
    }
}

// "Error" becomes "Error."; "" and "Done." are returned unchanged.
std::string WithFullStop(std::string message) {
    if (!message.empty() && message.back() != '.') message += '.';
    return message;
}

ErrorReport ComposeErrorReport(ExceptionDialogKind kind, const std::string& message,
                               std::string_view lineBreak) {
    ErrorReport report{kind, {}, {}, std::string(lineBreak)};
    // The full stop is added before NULs are replaced, and each NUL byte becomes the three bytes
    // of U+2400.
    for (const char c : WithFullStop(message)) {
        if (c == '\0')
            report.Message += "\xE2\x90\x80";  // U+2400 in UTF-8
        else
            report.Message += c;
    }
    if (kind == ExceptionDialogKind::OkCancelDialog) {
        report.ClosingLines = "Press OK to ignore and risk data corruption.";
        report.ClosingLines += lineBreak;
        report.ClosingLines += "Press Cancel to kill the program.";
    }
    return report;
}

std::string ErrorReport::CopiedText(std::string_view selectedInMessage) const {
    return selectedInMessage.empty() ? WholeText() : std::string(selectedInMessage);
}

std::string ErrorReport::WholeText() const {
    // An OkMessageBox report has no closing lines, so its whole text is the message alone;
    // otherwise the two line breaks leave one empty line.
    if (ClosingLines.empty()) return Message;
    return Message + LineBreak + LineBreak + ClosingLines;
}

}  // namespace kalkulacka
