// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <optional>

#include "debug_log.h"

namespace kalkulacka {

namespace {

// The prefix is matched at the start of an argument, so "--debug-logs=x" also matches it.
// Unreadable therefore checks what follows the prefix before it accepts the argument.
constexpr std::string_view kDebugLogOption = "--debug-log";

// The text beside the --debug-log option is whatever DebugLogVariable(title) returns, so the
// variable the help names follows the program's name as the user called it.
std::string Help(std::string_view title) {
    const std::string name(title);
    return "Usage: " + name + " [--debug-log=FILE]\n" +
           "Opens the calculator window, which converts an amount of euros to zloty,\n"
           "dollars, pounds or Czech koruna.\n"
           "\n"
           "  --debug-log=FILE  append each reported error, with a back-trace, to FILE\n"
           "                    (without it, to the file that " +
           DebugLogVariable(title) + " names)\n" +
           "  --help            print this help and exit\n"
           "  --version         print the version and exit\n"
           "\n"
           "More in the manual page: man " +
           name + "\n";
}

// The first line is the title and version joined by a space: "kalk" and "1.0" give "kalk 1.0\n".
std::string Version(std::string_view title, std::string_view version) {
    return std::string(title) + ' ' + std::string(version) + '\n' +
           "Copyright (C) 2026 The Kalkulacka developers\n"
           "Free software under the MIT licence.\n";
}

// Makes one line, "title: why (title --help lists the options)\n", for standard error.
CommandLineReading Refusal(std::string_view title, const std::string& why) {
    return {CommandLineAction::Refuse,
            std::string(title) + ": " + why + " (" + std::string(title) + " --help lists the options)\n"};
}

// The refusal of one argument that is not an option the program knows, or
// nothing when it is "--debug-log=FILE".
std::optional<std::string> Unreadable(std::string_view argument) {
    const std::string quoted = "'" + std::string(argument) + "'";
    if (argument.starts_with(kDebugLogOption)) {
        // Traced cases: "--debug-log=a" leaves "=a" and is accepted. "--debug-log" leaves "" and
        // "--debug-log=" leaves "=", so both need a file. "--debug-logs=x" leaves "s=x" and falls
        // through to the unknown-option check.
        const std::string_view rest = argument.substr(kDebugLogOption.size());
        if (rest.starts_with('=') && rest.size() > 1) return std::nullopt;
        if (rest.empty() || rest == "=") return "option " + quoted + " needs a file: --debug-log=FILE";
    }
    // A lone "-" is not taken as an option, so it is refused like "100" or "", but "--" is an
    // unknown option.
    if (argument.starts_with('-') && argument != "-") return "unknown option " + quoted;
    return "unexpected argument " + quoted;
}

}  // namespace

CommandLineReading ReadCommandLine(std::span<const std::string_view> arguments,
                                   std::string_view title, std::string_view version) {
    // The loop stops at the first argument that decides. Accepted "--debug-log=FILE" arguments
    // decide nothing and are passed over, so "--version --help" prints the version.
    for (const std::string_view argument : arguments) {
        if (argument == "--help") return {CommandLineAction::PrintHelp, Help(title)};
        if (argument == "--version") return {CommandLineAction::PrintVersion, Version(title, version)};
        if (const std::optional<std::string> why = Unreadable(argument)) return Refusal(title, *why);
    }
    // When nothing decides, including with no arguments, the default reading is OpenWindow with
    // empty Text; the debug-log file is not carried in it.
    return {};
}

}  // namespace kalkulacka
