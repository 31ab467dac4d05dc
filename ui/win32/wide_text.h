// SPDX-License-Identifier: MIT
#pragma once
// UTF-8, the program's text, to and from UTF-16, the text of Windows' W calls.

#include <string>
#include <string_view>

namespace kalkulacka {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace kalkulacka
