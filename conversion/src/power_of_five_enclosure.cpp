// SPDX-License-Identifier: MIT
#include "power_of_five_enclosure.h"

#include <bit>
#include <cassert>

#include "powers_of_five.h"

namespace kalkulacka {

namespace {

// 5^q below 2^128: those the enclosure can hold exactly.
constexpr int kLargestExactPowerOfFive = 55;

}  // namespace

PowerOfFiveEnclosure EnclosePowerOfFive(int q) {
    assert(q >= kSmallestEnclosedPowerOfFive && q <= kLargestEnclosedPowerOfFive);
    // q = 27 * index + rest with 0 <= rest < 27, also for negative q.
    int index = q / kPowerOfFiveStep;
    int rest = q % kPowerOfFiveStep;
    if (rest < 0) {
        rest += kPowerOfFiveStep;
        --index;
    }
    const NormalizedPowerOfFive& entry = kPowersOfFive[index - kFirstPowerOfFiveIndex];
    // 5^(27 * index) = (T + theta) * 2^e, 0 <= theta < 1: within one unit.
    // theta is 0 for 5^0, 5^27 and 5^54, the entries below 2^128.
    const bool exactEntry = index >= 0 && index * kPowerOfFiveStep <= kLargestExactPowerOfFive;
    if (rest == 0) return {entry.Significand, entry.BinaryExponent, exactEntry};

    // 5^q = (T + theta) * F * 2^e with F = 5^rest exact, so 5^q lies in
    // [U, U + F) * 2^e where U = T * F has 192 bits.
    const std::uint64_t factor = kSmallPowersOfFive[rest];
    const UInt192 product = MultiplyWide(factor, entry.Significand);
    // U >= 2^127 * F, so U has s = bit length of its top word more bits than
    // 128, and F < 2^(s + 1). Keeping U's top 128 bits, L = floor(U / 2^s),
    // leaves U + F < (L + 1) * 2^s + 2^(s + 1) = (L + 3) * 2^s.
    // F <= 5^26 < 2^61 and T >= 2^127, F >= 5, so 2 <= s <= 61.
    const int shift = std::bit_width(product.High);
    assert(shift >= 2 && shift <= 61 && static_cast<int>(std::bit_width(factor)) <= shift + 1);
    const UInt128 lower{BitsFrom(product, shift + 64), BitsFrom(product, shift)};
    assert((lower.High >> 63) == 1);
    // Exact when T was and U lost no bits to the shift.
    const bool exact = exactEntry && (product.Low << (64 - shift)) == 0;
    return {lower, entry.BinaryExponent + shift, exact};
}

}  // namespace kalkulacka
