// SPDX-License-Identifier: MIT
#pragma once
// Scenarios that end the process, run in a child process by the tests.

#include <string>

// Exit code of a scenario whose program was still running after the report.
inline constexpr int kReturnedToWindow = 3;

// The report shown is written to standard output: its caption, a line
// break, and its text.
int RunChildScenario(const std::string& name);
