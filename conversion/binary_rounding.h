// SPDX-License-Identifier: MIT
#pragma once
// Exact rounding of a binary value to a floating-point format with a given
// number of mantissa bits and exponent range, ties to even.

#include <cstdint>

#include "wide_integer.h"

namespace kalkulacka {

// Finite values of a format are Mantissa * 2^Exponent with
// Mantissa < 2^MantissaBits and MinExponent <= Exponent <= MaxExponent;
// Mantissa >= 2^(MantissaBits - 1) unless the value is subnormal or zero,
// and then Exponent == MinExponent.
struct BinaryFormat {
    int MantissaBits;
    int MinExponent;
    int MaxExponent;
};

// x87 extended: explicit integer bit, 15-bit exponent with bias 16383.
inline constexpr BinaryFormat ExtendedFormat{64, -16382 - 63, 16383 - 63};
// IEEE 754 binary64.
inline constexpr BinaryFormat DoubleFormat{53, -1022 - 52, 1023 - 52};

struct BinaryValue {
    enum class Kind { Finite, Infinity, NotANumber };
    Kind kind = Kind::Finite;
    bool Negative = false;
    std::uint64_t Mantissa = 0;  // zero for a zero
    int Exponent = 0;

    bool IsZero() const { return kind == Kind::Finite && Mantissa == 0; }
};

// Rounds (significand + f) * 2^exponent to the nearest value of format, ties
// to even, where 0 <= f < 1 and f > 0 exactly when fractionBelow is set.
// Values beyond the largest finite one after rounding become infinity;
// tiny ones become subnormal or zero. The sign is the caller's.
BinaryValue RoundToFormat(const UInt128& significand, bool fractionBelow, int exponent,
                          const BinaryFormat& format);

// Rounds a finite value of a wider format to a narrower one.
BinaryValue RoundToFormat(const BinaryValue& value, const BinaryFormat& format);

}  // namespace kalkulacka
