// SPDX-License-Identifier: MIT
#pragma once
// The application's title: the caption of its error reports.

#include <string>
#include <string_view>

namespace kalkulacka {

// The executable's file name without directory or extension.
std::string ApplicationTitle(std::string_view executablePath);

}  // namespace kalkulacka
