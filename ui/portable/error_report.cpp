// SPDX-License-Identifier: MIT
#include "error_report.h"

#include <fstream>

#include "number_text.h"

namespace kalkulacka {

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

std::string FormResourceNotFoundMessage(std::string_view className) {
    return "Form resource " + std::string(className) +
           " not found. For resourceless forms CreateNew constructor must be used. See the "
           "global variable RequireDerivedFormResource.";
}

std::string WithFullStop(std::string message) {
    if (!message.empty() && message.back() != '.') message += '.';
    return message;
}

ErrorReport ComposeErrorReport(ExceptionDialogKind kind, const std::string& message,
                               std::string_view lineBreak) {
    ErrorReport report{kind, {}, {}, std::string(lineBreak)};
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

std::string ErrorReport::WholeText() const {
    if (ClosingLines.empty()) return Message;
    return Message + LineBreak + LineBreak + ClosingLines;
}

std::string ApplicationTitle(std::string_view executablePath) {
    const auto slash = executablePath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot != 0) name = name.substr(0, dot);
    return std::string(name);
}

std::string DebugLogVariable(std::string_view title) { return std::string(title) + "_debuglog"; }

std::optional<std::string> DebugLogPath(std::span<const std::string_view> arguments,
                                        const char* environmentValue) {
    constexpr std::string_view option = "--debug-log=";
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(option)) return std::string(argument.substr(option.size()));
    }
    if (environmentValue != nullptr && *environmentValue != '\0') return std::string(environmentValue);
    return std::nullopt;
}

void AppendHandleExceptionToDebugLog(const std::string& path, const std::string& message,
                                     std::span<const std::string> backtrace) {
    std::ofstream log(path, std::ios::app | std::ios::binary);
    if (!log) return;
    log << "TApplication.HandleException " << message << '\n';
    for (const std::string& frame : backtrace) log << "  " << frame << '\n';
}

}  // namespace kalkulacka
