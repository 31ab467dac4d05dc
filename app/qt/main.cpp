// SPDX-License-Identifier: MIT
// Kalkulacka: converts an amount in euros to zloty, dollars, pounds or Czech
// koruna.

#include <cstdio>
#include <string_view>
#include <vector>

#include "application.h"
#include "application_title.h"
#include "command_line.h"
#include "exit_codes.h"
#include "form.h"
#include "unit1.h"

using namespace kalkulacka;

namespace {
// The command line read before the window system is touched: help, version
// and refusals need no display. Returns the exit code when the program ends
// here.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLineReading reading = ReadCommandLine(
        arguments, ApplicationTitle(argc > 0 ? argv[0] : "kalkulacka"), KALKULACKA_VERSION);
    switch (reading.Action) {
        case CommandLineAction::OpenWindow:
            return std::nullopt;
        case CommandLineAction::PrintHelp:
        case CommandLineAction::PrintVersion:
            std::fputs(reading.Text.c_str(), stdout);
            // A closed or full standard output is an error to report.
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitCodeNormal : kExitCodeUsage;
        case CommandLineAction::Refuse:
            std::fputs(reading.Text.c_str(), stderr);
            return kExitCodeUsage;
    }
    return kExitCodeUsage;
}
}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = AnswerCommandLine(argc, argv)) return *exitCode;
    RequireDerivedFormResource = true;
    Application application(argc, argv);
    // Wayland compositors match the window to its desktop entry by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.kalkulacka.kalkulacka"));
    application.Initialize();
    application.CreateForm(Kalkulacka);
    return application.Run();
}
