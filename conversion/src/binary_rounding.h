// SPDX-License-Identifier: MIT
#pragma once
// Exact rounding of a binary value to a floating-point format with a given
// number of mantissa bits and exponent range, ties to even.

#include "binary_value.h"
#include "wide_integer.h"

namespace kalkulacka {

// Rounds (significand + f) * 2^exponent to the nearest value of format, ties
// to even, where 0 <= f < 1 and f > 0 exactly when fractionBelow is set.
// Values beyond the largest finite one after rounding become infinity;
// tiny ones become subnormal or zero. The sign is the caller's.
BinaryValue RoundToFormat(const UInt128& significand, bool fractionBelow, int exponent,
                          const BinaryFormat& format);

// Rounds a finite value of a wider format to a narrower one.
BinaryValue RoundToFormat(const BinaryValue& value, const BinaryFormat& format);

}  // namespace kalkulacka
