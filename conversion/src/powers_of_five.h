// SPDX-License-Identifier: MIT
#pragma once
// Powers of five for scaling a decimal numeral into binary, computed once (by
// generate_powers_of_five.py): 5^q for every q = 27 * index within the
// numerals' range, each as its leading 128 bits rounded down,
// 5^q = (Significand + theta) * 2^BinaryExponent with 0 <= theta < 1 and
// 2^127 <= Significand < 2^128. The 26 powers between two entries are exact
// 64-bit integers.

#include <array>
#include <cstdint>

#include "wide_integer.h"

namespace kalkulacka {

struct NormalizedPowerOfFive {
    UInt128 Significand;
    int BinaryExponent;
};

// 5^26 < 2^61: a power between two entries fits in one word, with room.
inline constexpr int kPowerOfFiveStep = 27;
inline constexpr int kFirstPowerOfFiveIndex = -185;  // 5^-4995
inline constexpr int kLastPowerOfFiveIndex = 182;    // 5^4914

extern const std::array<NormalizedPowerOfFive, kLastPowerOfFiveIndex - kFirstPowerOfFiveIndex + 1>
    kPowersOfFive;

inline constexpr std::array<std::uint64_t, kPowerOfFiveStep> kSmallPowersOfFive = [] {
    std::array<std::uint64_t, kPowerOfFiveStep> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 5;
    }
    return powers;
}();

}  // namespace kalkulacka
