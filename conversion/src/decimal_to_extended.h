// SPDX-License-Identifier: MIT
#pragma once
// The value of a decimal numeral as an extended-precision number.

#include <cstdint>
#include <string_view>

#include "binary_rounding.h"

namespace kalkulacka {

// The digits of a numeral as typed, without its point: the integer run, then
// the fraction run, either possibly empty, leading zeros allowed. The two
// runs read as one integer, times 10^decimalExponent, reduced to 28
// significant digits and then rounded to the nearest extended value, ties to
// even. Too large gives infinity, too small a zero; the sign is the
// caller's. joinedDigits is the runs' digits joined into one word as they
// were read, which holds their value when they are at most
// kLongestWordDigitRun digits long (and is not looked at otherwise).
// This is where the way to the value is chosen: the word with a small power
// of ten, then an enclosure of the reduced digits, then exact arithmetic.
// (The runs are passed apart, not as one structure: that keeps them in
// registers, where a copied structure costs a stalled load.)
BinaryValue DecimalToExtended(std::uint64_t joinedDigits, std::string_view integer,
                              std::string_view fraction, int decimalExponent);

}  // namespace kalkulacka
