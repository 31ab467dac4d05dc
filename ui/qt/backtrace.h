// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace kalkulacka {

// The calling thread's stack, innermost frame first, one symbolised line per frame.
std::vector<std::string> CurrentBacktrace();

}  // namespace kalkulacka
