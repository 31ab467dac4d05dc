// SPDX-License-Identifier: MIT
#pragma once
// Extended values written from hand-worked ones, and shown in test messages
// by their two fields.

#include <bit>
#include <cstdint>
#include <ostream>

#include "extended.h"

namespace kalkulacka {

inline std::ostream& operator<<(std::ostream& out, const Extended& value) {
    return out << std::hex << "{0x" << value.SignAndExponent << ", 0x" << value.Mantissa << "}"
               << std::dec;
}

}  // namespace kalkulacka

// significand * 2^exponent, a normal extended value, with its sign: the
// mantissa is the significand shifted up until its top bit is the integer
// bit. significand must not be zero.
constexpr kalkulacka::Extended NormalExtended(std::uint64_t significand, int exponent,
                                              bool negative = false) {
    const int shift = std::countl_zero(significand);
    const int biased = exponent - shift + 63 + 16383;
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand << shift};
}

constexpr kalkulacka::Extended kPositiveZero{0x0000, 0};
constexpr kalkulacka::Extended kNegativeZero{0x8000, 0};
constexpr kalkulacka::Extended kPositiveInfinity{0x7FFF, std::uint64_t{1} << 63};
constexpr kalkulacka::Extended kNegativeInfinity{0xFFFF, std::uint64_t{1} << 63};

// The exponent field all ones, and more than the integer bit set.
constexpr bool IsNotANumber(const kalkulacka::Extended& value) {
    return (value.SignAndExponent & 0x7FFF) == 0x7FFF && (value.Mantissa << 1) != 0;
}
