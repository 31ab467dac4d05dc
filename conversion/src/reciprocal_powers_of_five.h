// SPDX-License-Identifier: MIT
#pragma once
// Reciprocals of the powers of five, computed once (by
// generate_reciprocal_powers_of_five.py), to 128 bits rounded up:
// kReciprocalPowersOfFive[k] = ceil(2^(b + 127) / 5^k), where b is the bit
// length of 5^k, so each lies strictly between 2^127 and 2^128.

#include <array>

#include "wide_integer.h"

namespace kalkulacka {

inline constexpr int kLargestReciprocalExponent = 291;

extern const std::array<UInt128, kLargestReciprocalExponent + 1> kReciprocalPowersOfFive;

}  // namespace kalkulacka
