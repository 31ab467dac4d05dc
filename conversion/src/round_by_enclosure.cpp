// SPDX-License-Identifier: MIT
#include "round_by_enclosure.h"

#include <cassert>

namespace kalkulacka {

namespace {

// Rounds the 256-bit value * 2^exponent exactly: its top 128 bits hold at
// least 65 significant bits, so the lower half only tells whether anything
// lies below them.
BinaryValue RoundWide(const UInt256& value, int exponent) {
    assert(BitWidth(value.High) > 65);
    const bool below = value.Low.High != 0 || value.Low.Low != 0;
    return RoundToFormat(value.High, below, exponent + 128, kExtendedFormat);
}

}  // namespace

EnclosedRounding RoundByEnclosure(const UInt128& digits, int exponent) {
    assert((digits.High != 0 || digits.Low != 0) && BitWidth(digits) <= 127);
    // digits * 10^q = N * 2^-z * 5^q * 2^q, N = digits * 2^z normalised to
    // 127 bits: N * (L + 3) then stays below 2^256.
    const int z = 127 - BitWidth(digits);
    const UInt128 normalized = ShiftLeft(digits, z);
    const PowerOfFiveEnclosure power = EnclosePowerOfFive(exponent);
    const int binaryExponent = power.BinaryExponent + exponent - z;

    // 5^q lies in [L, L + 3) * 2^e, so the value lies in
    // [N * L, N * L + 3 * N) * 2^(e + q - z).
    const UInt256 lower = MultiplyWide(normalized, power.Lower);
    if (power.Exact) {
        // The product is the value itself, ties included.
        const BinaryValue rounded = RoundWide(lower, binaryExponent);
        return {rounded, rounded};
    }
    static_assert(kPowerOfFiveEnclosureWidth == 3);
    // 3 * N = 2 * N + N, below 2^129.
    UInt128 width{(normalized.High << 1) | (normalized.Low >> 63), normalized.Low << 1};
    const bool widthCarry = AddWide(width, normalized);
    UInt256 upper = lower;
    AddWide(upper, UInt256{{0, widthCarry ? 1u : 0u}, width});

    // Rounding to nearest is monotonic: when both ends of the interval round
    // to the same value, so does everything between them.
    return {RoundWide(lower, binaryExponent), RoundWide(upper, binaryExponent)};
}

}  // namespace kalkulacka
