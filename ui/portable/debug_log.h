// SPDX-License-Identifier: MIT
#pragma once
// The optional debug log: where it is named, and what a reported error
// appends to it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kalkulacka {

// The environment variable that names the debug log file: <title>_debuglog.
std::string DebugLogVariable(std::string_view title);

// The debug log file: "--debug-log=FILE" among the arguments, else the value of
// the environment variable DebugLogVariable (passed in as environmentValue).
// The path is UTF-8.
std::optional<std::string> DebugLogPath(std::span<const std::string_view> arguments,
                                        const char* environmentValue);

// Appends "TApplication.HandleException <message>" and the back-trace lines.
// The log must never stop the report, so whatever the path names it returns
// at once and silently when it cannot write: a folder, a FIFO no one reads, a
// file it may not write, a full disk, a name too long. What is not a regular
// file (a FIFO, a terminal) it waits for two seconds at most, then gives up
// on the rest: a reader that stopped reading, or a terminal on hold. On Windows the path is
// opened by its UTF-16 name, so letters outside the ANSI code page are kept.
void AppendHandleExceptionToDebugLog(const std::string& path, const std::string& message,
                                     std::span<const std::string> backtrace);

}  // namespace kalkulacka
