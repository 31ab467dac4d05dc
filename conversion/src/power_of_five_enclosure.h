// SPDX-License-Identifier: MIT
#pragma once
// 5^q for any q of the numerals' range, between two 128-bit bounds.

#include "wide_integer.h"

namespace kalkulacka {

// The decimal exponents the table of powers covers (see powers_of_five.h).
inline constexpr int kSmallestEnclosedPowerOfFive = -4995;
inline constexpr int kLargestEnclosedPowerOfFive = 4940;

// How many units of 2^BinaryExponent the enclosure spans.
inline constexpr int kPowerOfFiveEnclosureWidth = 3;

// 5^q lies in [Lower, Lower + kPowerOfFiveEnclosureWidth) * 2^BinaryExponent,
// with 2^127 <= Lower < 2^128; it is Lower * 2^BinaryExponent when Exact.
struct PowerOfFiveEnclosure {
    UInt128 Lower;
    int BinaryExponent;
    bool Exact;
};

PowerOfFiveEnclosure EnclosePowerOfFive(int q);

}  // namespace kalkulacka
