// SPDX-License-Identifier: MIT
// Random use of the real calculator window on Qt's offscreen platform:
//   kalkulacka_monkey_test [--seed=N] [--events=N]
// KALKULACKA_MONKEY_SEED and KALKULACKA_MONKEY_EVENTS give the same
// settings; an argument wins over the environment. The seed is printed so
// that a failure can be replayed.

#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "application.h"
#include "form.h"
#include "monkey.h"
#include "unit1.h"

using namespace kalkulacka;

namespace {
constexpr std::uint64_t kDefaultSeed = 20261216;
constexpr long kDefaultEvents = 5000;

// The offscreen platform says once per shown window that it cannot pass size
// hints on; thousands of resizes and reports would bury the run's own output.
QtMessageHandler previousMessageHandler = nullptr;

void DropSizeHintNotices(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (message.contains(QStringLiteral("does not support propagateSizeHints"))) return;
    previousMessageHandler(type, context, message);
}

// The value of "--name=VALUE" among the arguments, else of the variable.
std::optional<std::string> Setting(int argc, char** argv, const char* name, const char* variable) {
    const std::string prefix = std::string("--") + name + "=";
    for (int index = 1; index < argc; ++index)
        if (std::strncmp(argv[index], prefix.c_str(), prefix.size()) == 0)
            return argv[index] + prefix.size();
    if (const char* value = std::getenv(variable)) return value;
    return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
    const auto seedText = Setting(argc, argv, "seed", "KALKULACKA_MONKEY_SEED");
    const auto eventsText = Setting(argc, argv, "events", "KALKULACKA_MONKEY_EVENTS");
    const std::uint64_t seed =
        seedText ? std::strtoull(seedText->c_str(), nullptr, 10) : kDefaultSeed;
    const long events = eventsText ? std::strtol(eventsText->c_str(), nullptr, 10) : kDefaultEvents;
    std::printf("monkey: seed %llu, %ld events (replay with --seed=%llu)\n",
                static_cast<unsigned long long>(seed), events,
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    previousMessageHandler = qInstallMessageHandler(DropSizeHintNotices);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    RequireDerivedFormResource = true;
    // Started under the program's own name, so that reports carry its title.
    char programPath[] = "/usr/bin/kalkulacka";
    char* arguments[] = {programPath, nullptr};
    int argumentCount = 1;

    std::optional<QString> failure;
    {
        Application application(argumentCount, arguments);
        application.Initialize();
        application.CreateForm(Kalkulacka);
        Kalkulacka->show();
        QApplication::setActiveWindow(Kalkulacka);
        if (!QTest::qWaitForWindowActive(Kalkulacka))
            std::puts("monkey: the window did not become active");

        Monkey monkey(*Kalkulacka, seed);
        failure = monkey.Run(events);
        const MonkeyTally& tally = monkey.Tally();
        std::printf(
            "monkey: %ld events: %ld presses (%ld results, %ld warnings, %ld error reports), "
            "%ld pastes, %ld resizes\n",
            tally.events, tally.presses, tally.results, tally.warnings, tally.reports, tally.pastes,
            tally.resizes);
        delete Kalkulacka;
        Kalkulacka = nullptr;
    }
    if (failure) {
        std::printf("FAIL: seed %llu, %s\n", static_cast<unsigned long long>(seed),
                    qUtf8Printable(*failure));
        return 1;
    }
    // Printed only after the window and the application are gone: a report
    // cancelled by mistake ends the process early, with exit code 0, and
    // must not pass.
    std::puts("monkey: passed");
    return 0;
}
