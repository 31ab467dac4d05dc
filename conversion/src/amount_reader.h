// SPDX-License-Identifier: MIT
#pragma once
// The amount's grammar, read in one pass over the text as typed: the two
// separators, the trimmed ends, an optional sign, then "Inf", "Nan" or a
// decimal numeral.

#include <optional>
#include <string_view>

#include "binary_value.h"
#include "format_settings.h"

namespace kalkulacka {

// The extended value of text read with settings; nothing when text is not a
// number.
std::optional<BinaryValue> ReadAmount(std::string_view text, const FormatSettings& settings);

}  // namespace kalkulacka
