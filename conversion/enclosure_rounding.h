// SPDX-License-Identifier: MIT
#pragma once
// Rounding digits * 10^exponent to extended from an interval that encloses
// it, without exact arithmetic: the fast path of the parse.

#include <optional>

#include "binary_rounding.h"
#include "power_of_five_enclosure.h"
#include "wide_integer.h"

namespace kalkulacka {

// The extended value nearest to digits * 10^exponent (ties to even, sign
// positive), or nothing when the enclosure is too wide to decide it, which
// only happens within about 2^-122 of a rounding boundary (halfway between
// two extended values, or at the overflow edge). digits must not be zero,
// exponent within kSmallestEnclosedPowerOfFive .. kLargestEnclosedPowerOfFive.
std::optional<BinaryValue> RoundByEnclosure(const UInt128& digits, int exponent);

}  // namespace kalkulacka
