// SPDX-License-Identifier: MIT
#pragma once
// What the command line asks of the program: open the window, or print the
// help or the version, or refuse what it cannot read. Decided before any
// window system is touched, so that none is needed to read it.

#include <span>
#include <string>
#include <string_view>

namespace kalkulacka {

enum class CommandLineAction {
    OpenWindow,    // the window, with "--debug-log=FILE" if given
    PrintHelp,     // Text to standard output, exit code kExitCodeNormal
    PrintVersion,  // Text to standard output, exit code kExitCodeNormal
    Refuse,        // Text, one line, to standard error, exit code kExitCodeUsage
};

struct CommandLineReading {
    CommandLineAction Action = CommandLineAction::OpenWindow;
    std::string Text;  // whole lines, each ending with "\n"
};

// Reads the arguments after the program's name, in order: the first that
// decides (a help or version request, or one that cannot be read) is the
// answer. title is the program's name as the user calls it.
CommandLineReading ReadCommandLine(std::span<const std::string_view> arguments,
                                   std::string_view title, std::string_view version);

}  // namespace kalkulacka
