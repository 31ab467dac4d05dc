// SPDX-License-Identifier: MIT
#pragma once
// Each test file NAME_test.cpp registers its QTest class, which is known by
// the file's NAME; CTest runs one name per test.

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::map<std::string, TestFactory>& RegisteredTests();

// The NAME of the file NAME_test.cpp.
constexpr std::string_view TestNameOf(std::string_view file) {
    file.remove_prefix(file.find_last_of("/\\") + 1);  // npos + 1 is 0
    constexpr std::string_view kSuffix = "_test.cpp";
    if (file.ends_with(kSuffix)) file.remove_suffix(kSuffix.size());
    return file;
}

// static const bool registered = RegisterTest<PressTest>(); in press_test.cpp
// registers PressTest as "press".
template <class Test>
bool RegisterTest(const std::source_location where = std::source_location::current()) {
    RegisteredTests()[std::string(TestNameOf(where.file_name()))] = [] { return std::make_unique<Test>(); };
    return true;
}
