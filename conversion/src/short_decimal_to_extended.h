// SPDX-License-Identifier: MIT
#pragma once
// The common short amount: a significand of one 64-bit word times a small
// power of ten, rounded to the extended format in word arithmetic.

#include <cstdint>
#include <optional>

#include "binary_rounding.h"

namespace kalkulacka {

// The largest decimal exponent the short path takes: 10^19 < 2^64.
inline constexpr int kLargestShortPowerOfTen = 19;
// The largest division by a power of ten it takes: with 5^26 < 2^61 the
// quotient of a 128-bit dividend keeps 66 bits or more.
inline constexpr int kLargestShortDivisionPower = 26;

// significand * 10^decimalExponent rounded to the nearest extended value,
// ties to even, for significand > 0 and -26 <= decimalExponent <= 19;
// nothing outside that range. The sign is the caller's.
std::optional<BinaryValue> ShortDecimalToExtended(std::uint64_t significand, int decimalExponent);

}  // namespace kalkulacka
