// SPDX-License-Identifier: MIT
// Runs one registered window test, or one child-process scenario:
//   kalkulacka_qt_window_tests TEST [QTest options]
//   kalkulacka_qt_window_tests --child SCENARIO [program arguments]

#include <QTest>
#include <cstdio>
#include <cstring>
#include <vector>

#include "application.h"
#include "child_scenarios.h"
#include "form.h"
#include "test_registry.h"
#include "window_fixture.h"

using namespace kalkulacka;

std::map<std::string, TestFactory>& RegisteredTests() {
    static std::map<std::string, TestFactory> tests;
    return tests;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TEST | --child SCENARIO\n", argv[0]);
        return 2;
    }
    RequireDerivedFormResource = true;
    const bool child = std::strcmp(argv[1], "--child") == 0 && argc >= 3;
    const std::string selected = child ? argv[2] : argv[1];

    // The program's own name, so that report captions and the debug log
    // variable are those of kalkulacka; the test's arguments follow.
    std::vector<char*> arguments{const_cast<char*>(kProgramPath)};
    for (int index = child ? 3 : 2; index < argc; ++index) arguments.push_back(argv[index]);
    int applicationArgc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    Application application(applicationArgc, arguments.data());
    application.Initialize();
    application.SetWindowIconOnceDecoded();  // the tests make their windows themselves

    if (child) return RunChildScenario(selected);

    const auto test = RegisteredTests().find(selected);
    if (test == RegisteredTests().end()) {
        std::fprintf(stderr, "no test named %s\n", selected.c_str());
        return 2;
    }
    std::unique_ptr<QObject> object = test->second();
    return QTest::qExec(object.get(), applicationArgc, arguments.data());
}
