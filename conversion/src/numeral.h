// SPDX-License-Identifier: MIT
#pragma once
// The grammar of an amount once its separators are settled and its ends
// trimmed: an optional sign, then "Inf", "Nan" or a decimal numeral.

#include <cstddef>
#include <optional>
#include <string_view>

#include "binary_rounding.h"

namespace kalkulacka {

// Longest text ReadNumeral reads; longer ones are not numbers.
inline constexpr std::size_t kLongestNumeral = 255;

// Exponents beyond this many decimal places give zero or infinity whatever
// the digits are, so larger ones are held at it.
inline constexpr int kExponentLimit = 100'000;

// The extended value of text, with "." as decimal point and no grouping;
// nothing when text is not a number.
std::optional<BinaryValue> ReadNumeral(std::string_view text);

}  // namespace kalkulacka
