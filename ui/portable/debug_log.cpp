// SPDX-License-Identifier: MIT
#include "debug_log.h"

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#endif

namespace kalkulacka {

namespace {

std::string LogLines(const std::string& message, std::span<const std::string> backtrace) {
    std::string lines = "TApplication.HandleException " + message + '\n';
    for (const std::string& frame : backtrace) lines += "  " + frame + '\n';
    return lines;
}

#ifdef _WIN32

void AppendTo(const std::string& path, const std::string& lines) {
    // A narrow name would be read in the ANSI code page: the wide one keeps
    // every letter.
    const std::filesystem::path name(std::u8string(path.begin(), path.end()));
    std::ofstream log(name, std::ios::app | std::ios::binary);
    if (log) log << lines;
}

#else

// How long a report waits at most for a log that is not a regular file: a
// FIFO whose reader has stopped reading, or a terminal whose output is on
// hold (Ctrl-S), would otherwise hold the window's thread, and the report,
// for as long as they stay so. A reader that keeps up takes the longest
// report (about 98 kB) in far less.
constexpr std::chrono::milliseconds kStalledLogDeadline{2000};

// Opens the log for appending without waiting: a FIFO that no one reads
// fails at once (ENXIO) instead of blocking the window's thread, and a folder
// is refused (EISDIR, as it is opened for writing). A regular file is then
// written to as any, waiting for a slow disk; anything else stays
// non-blocking, and is waited for until the deadline only.
int OpenForAppending(const std::string& path) {
    const int log =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (log < 0) return -1;
    struct stat status {};
    if (fstat(log, &status) == 0 && S_ISREG(status.st_mode)) {
        const int flags = fcntl(log, F_GETFL);
        if (flags != -1) fcntl(log, F_SETFL, flags & ~O_NONBLOCK);
    }
    return log;
}

// Waits until the log takes more, or the deadline passes (false).
bool WaitUntilWritable(int log, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd writable{log, POLLOUT, 0};
        const int ready = poll(&writable, 1, static_cast<int>(left.count()));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

void WriteAll(int log, const std::string& lines) {
    // A reader that goes away between the open and the write must not end
    // the program.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous);
    const auto deadline = std::chrono::steady_clock::now() + kStalledLogDeadline;
    for (std::size_t written = 0; written < lines.size();) {
        const ssize_t count = write(log, lines.data() + written, lines.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitUntilWritable(log, deadline))
            continue;
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    sigaction(SIGPIPE, &previous, nullptr);
}

void AppendTo(const std::string& path, const std::string& lines) {
    const int log = OpenForAppending(path);
    if (log < 0) return;
    WriteAll(log, lines);
    close(log);
}

#endif

}  // namespace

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
    AppendTo(path, LogLines(message, backtrace));
}

}  // namespace kalkulacka
