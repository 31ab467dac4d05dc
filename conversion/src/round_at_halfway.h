// SPDX-License-Identifier: MIT
#pragma once
// The exact decision between two neighbouring extended values: which side of
// the halfway point between them a decimal numeral lies on.

#include <string_view>

#include "binary_rounding.h"
#include "wide_integer.h"

namespace kalkulacka {

// The nearest of below and above to digits * 10^exponent, ties to even.
// above must be the extended value next above below (infinity above the
// largest), and the numeral must lie between them; digits is a run of at
// most 28 ASCII digits, not all zeros, and digitsValue their value.
BinaryValue RoundAtHalfway(std::string_view digits, const UInt128& digitsValue, int exponent,
                           const BinaryValue& below, const BinaryValue& above);

}  // namespace kalkulacka
