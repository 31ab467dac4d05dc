// SPDX-License-Identifier: MIT
#pragma once
// The amount as it is usually typed: an optional sign, digits around the
// decimal separator and an optional exponent, with nothing to trim and no
// other character. It is read in one pass over the text, and up to 19
// digits with a small exponent are rounded in word arithmetic.

#include <optional>
#include <string_view>

#include "binary_rounding.h"

namespace kalkulacka {

// The extended value of text when it is a plain amount; nothing otherwise,
// and then the full reading decides, whether the text is a number at all
// included. Where this gives a value it is the one the full reading gives.
std::optional<BinaryValue> ReadPlainAmount(std::string_view text, char decimalSeparator,
                                           char thousandSeparator);

}  // namespace kalkulacka
