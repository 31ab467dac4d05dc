// SPDX-License-Identifier: MIT
#pragma once
// A floating-point value as sign, integer mantissa and binary exponent, and
// the two formats the program holds numbers in.

#include <cstdint>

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

// The extended format (Extended): an explicit integer bit, a 15-bit
// exponent with bias 16383.
inline constexpr BinaryFormat kExtendedFormat{64, -16382 - 63, 16383 - 63};
// IEEE 754 binary64.
inline constexpr BinaryFormat kDoubleFormat{53, -1022 - 52, 1023 - 52};

enum class BinaryValueKind { Finite, Infinity, NotANumber };

struct BinaryValue {
    BinaryValueKind Kind = BinaryValueKind::Finite;
    bool Negative = false;
    std::uint64_t Mantissa = 0;  // zero for a zero
    int Exponent = 0;

    bool IsZero() const { return Kind == BinaryValueKind::Finite && Mantissa == 0; }
};

}  // namespace kalkulacka
