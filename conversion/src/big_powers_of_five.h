// SPDX-License-Identifier: MIT
#pragma once
// The exact powers 5^(256 i), i = 1 .. 19, computed once (by
// generate_big_powers_of_five.py), as 32-bit limbs: the exact comparison of
// the parse forms 5^j from one of them and a power below 5^256.

#include <array>
#include <cstdint>

namespace kalkulacka {

inline constexpr int kBigPowerOfFiveStep = 256;
inline constexpr int kBigPowersOfFiveCount = 19;
inline constexpr int kBigPowersOfFiveLimbCount = 3539;

extern const std::array<int, kBigPowersOfFiveCount + 1> kBigPowersOfFiveOffsets;
extern const std::array<std::uint32_t, kBigPowersOfFiveLimbCount> kBigPowersOfFiveLimbs;

}  // namespace kalkulacka
