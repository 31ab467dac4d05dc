// SPDX-License-Identifier: MIT
#pragma once
// The amount's grammar, read in one pass over the text as typed: the two
// separators, the trimmed ends, an optional sign, then "Inf", "Nan" or a
// decimal numeral.

#include <cstddef>
#include <optional>
#include <string_view>

#include "binary_value.h"
#include "number_text.h"

namespace kalkulacka {

// Longest amount once its ends are trimmed; longer ones are not numbers.
inline constexpr std::size_t kLongestAmount = 255;

// Exponents beyond this many decimal places give zero or infinity whatever
// the digits are, so larger ones are held at it.
inline constexpr int kExponentLimit = 100'000;

// The extended value of text read with settings; nothing when text is not a
// number.
std::optional<BinaryValue> ReadAmount(std::string_view text, const FormatSettings& settings);

}  // namespace kalkulacka
