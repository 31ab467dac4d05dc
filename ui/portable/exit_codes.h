// SPDX-License-Identifier: MIT
#pragma once
// The program's exit codes.

namespace kalkulacka {

inline constexpr int kExitCodeNormal = 0;            // window closed, or Cancel in a report
inline constexpr int kExitCodeStartupFailure = 217;  // OK on a report of a failed start-up
inline constexpr int kExitCodeNoDisplay = 1;         // no display could be opened
inline constexpr int kExitCodeUsage = 2;             // a command line the program cannot read

}  // namespace kalkulacka
