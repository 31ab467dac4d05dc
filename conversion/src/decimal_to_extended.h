// SPDX-License-Identifier: MIT
#pragma once
// The value of a decimal numeral as an extended-precision number.

#include <string_view>

#include "binary_rounding.h"

namespace kalkulacka {

// Only this many significant digits of a numeral count; the next one rounds
// the last of them and any further non-zero digit only breaks a tie.
inline constexpr int kSignificantDecimalDigits = 28;

// digits * 10^decimalExponent, where digits is a run of ASCII digits (leading
// zeros allowed, possibly empty), reduced to 28 significant digits and then
// rounded to the nearest extended value, ties to even. Too large gives
// infinity, too small a zero, both of the given sign.
BinaryValue DecimalToExtended(bool negative, std::string_view digits, int decimalExponent);

}  // namespace kalkulacka
