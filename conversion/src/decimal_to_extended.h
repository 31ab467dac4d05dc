// SPDX-License-Identifier: MIT
#pragma once
// The value of a decimal numeral as an extended-precision number.

#include <string_view>

#include "binary_rounding.h"

namespace kalkulacka {

// Only this many significant digits of a numeral count; the next one rounds
// the last of them and any further non-zero digit only breaks a tie.
inline constexpr int kSignificantDecimalDigits = 28;

// The digits of a numeral as typed, without its point: the integer run, then
// the fraction run, either possibly empty, leading zeros allowed. The two
// runs read as one integer, times 10^decimalExponent, reduced to 28
// significant digits and then rounded to the nearest extended value, ties to
// even. Too large gives infinity, too small a zero, both of the given sign.
// (The runs are passed apart, not as one structure: that keeps them in
// registers, where a copied structure costs a stalled load.)
BinaryValue DecimalToExtended(bool negative, std::string_view integer, std::string_view fraction,
                              int decimalExponent);

}  // namespace kalkulacka
