// SPDX-License-Identifier: MIT
#pragma once
// Each test file registers its QTest class under a name; CTest runs one name
// per test.

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::map<std::string, TestFactory>& RegisteredTests();

template <class Test>
bool RegisterTest(const char* name) {
    RegisteredTests()[name] = [] { return std::make_unique<Test>(); };
    return true;
}
