// SPDX-License-Identifier: MIT
#pragma once
// The common short amount: a significand of one 64-bit word times a small
// power of ten, rounded to the extended format in word arithmetic.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "binary_rounding.h"

namespace kalkulacka {

// Up to 19 digits are below 10^19 < 2^64: they join into one word.
inline constexpr std::size_t kLongestWordDigitRun = 19;

// significand * 10^decimalExponent rounded to the nearest extended value,
// ties to even, for significand > 0 and -26 <= decimalExponent <= 19;
// nothing outside that range. The sign is the caller's.
std::optional<BinaryValue> ShortDecimalToExtended(std::uint64_t significand, int decimalExponent);

}  // namespace kalkulacka
