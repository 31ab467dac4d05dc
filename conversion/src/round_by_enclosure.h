// SPDX-License-Identifier: MIT
#pragma once
// Rounding digits * 10^exponent to extended from an interval that encloses
// it, without exact arithmetic: the fast path of the parse.

#include "binary_rounding.h"
#include "power_of_five_enclosure.h"
#include "wide_integer.h"

namespace kalkulacka {

// The roundings (to nearest, ties to even, sign positive) of the two ends of
// an interval that holds the value. Where they agree, that is the value's.
// Otherwise a rounding boundary lies within the interval, about 2^-122 of
// the value wide: FromAbove is then the extended value next above FromBelow
// (infinity above the largest), and the value's rounding is one of them.
struct EnclosedRounding {
    BinaryValue FromBelow;
    BinaryValue FromAbove;

    bool Decided() const {
        return FromBelow.Kind == FromAbove.Kind && FromBelow.Mantissa == FromAbove.Mantissa &&
               FromBelow.Exponent == FromAbove.Exponent;
    }
};

// digits must not be zero and below 2^127, exponent within
// kSmallestEnclosedPowerOfFive .. kLargestEnclosedPowerOfFive.
EnclosedRounding RoundByEnclosure(const UInt128& digits, int exponent);

}  // namespace kalkulacka
