// SPDX-License-Identifier: MIT
// The parse's stored powers of five and the 128-bit enclosures formed from
// them, checked against exact big-integer arithmetic for every exponent the
// parse uses.
#include "powers_of_five.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "big_integer.h"
#include "support/exact_integer.h"
#include "big_powers_of_five.h"
#include "power_of_five_enclosure.h"
#include "wide_integer.h"

using namespace kalkulacka;
using kalkulacka::testing::ExactInteger;

namespace {

// floor(5^q * 2^-binaryExponent), where power is 5^|q|; inexact tells
// whether anything was dropped.
ExactInteger ScaledPowerOfFive(int q, const ExactInteger& power, int binaryExponent,
                               bool& inexact) {
    ExactInteger quotient;
    ExactInteger twoToThe(1);
    inexact = false;
    if (q < 0) {
        // 2^-e / 5^|q|: the scaling exponent is negative for every q < 0.
        EXPECT_LT(binaryExponent, 0);
        twoToThe.ShiftLeft(-binaryExponent);
        inexact = Divide(twoToThe, power, quotient);
    } else if (binaryExponent < 0) {
        quotient = power;
        quotient.ShiftLeft(-binaryExponent);
    } else {
        twoToThe.ShiftLeft(binaryExponent);
        inexact = Divide(power, twoToThe, quotient);
    }
    return quotient;
}

// quotient - lower, when quotient is a 128-bit integer at least lower;
// otherwise 2^64 - 1, to fail the caller's bound.
std::uint64_t Excess(const ExactInteger& quotient, const UInt128& lower) {
    if (quotient.BitLength() != 128) return ~std::uint64_t{0};
    const std::uint64_t high = quotient.BitsAt(64);
    const std::uint64_t low = quotient.BitsAt(0);
    if (high != lower.High)
        return high == lower.High + 1 && low < lower.Low ? low - lower.Low : ~std::uint64_t{0};
    return low >= lower.Low ? low - lower.Low : ~std::uint64_t{0};
}

// Each stored entry is floor(5^q / 2^e) with 2^127 <= it < 2^128, and each
// enclosure L * 2^e <= 5^q < (L + 3) * 2^e, that is
// L <= floor(5^q / 2^e) <= L + 2, for every q the parse can ask for; one
// marked exact is 5^q = L * 2^e.
TEST(PowersOfFive, EncloseEveryPowerOfTheRange) {
    for (const int direction : {1, -1}) {
        ExactInteger power(1);  // 5^|q|
        for (int q = 0; q >= kSmallestEnclosedPowerOfFive && q <= kLargestEnclosedPowerOfFive;
             q += direction) {
            SCOPED_TRACE(q);
            bool inexact = false;
            if (q % kPowerOfFiveStep == 0) {
                const NormalizedPowerOfFive& entry =
                    kPowersOfFive[q / kPowerOfFiveStep - kFirstPowerOfFiveIndex];
                EXPECT_EQ(Excess(ScaledPowerOfFive(q, power, entry.BinaryExponent, inexact),
                                 entry.Significand),
                          0u);
            }
            const PowerOfFiveEnclosure enclosure = EnclosePowerOfFive(q);
            const std::uint64_t excess = Excess(
                ScaledPowerOfFive(q, power, enclosure.BinaryExponent, inexact), enclosure.Lower);
            EXPECT_LE(excess, std::uint64_t{kPowerOfFiveEnclosureWidth - 1});
            // An exact enclosure is 5^q itself; 5^0 .. 5^26 are always.
            if (enclosure.Exact) {
                EXPECT_TRUE(excess == 0 && !inexact);
            }
            EXPECT_TRUE(enclosure.Exact || q < 0 || q >= kPowerOfFiveStep);
            power.MultiplyBy(5);
        }
    }
    // The table reaches both ends of the parse's exponents and no further.
    EXPECT_EQ(kFirstPowerOfFiveIndex * kPowerOfFiveStep, kSmallestEnclosedPowerOfFive);
    EXPECT_EQ(kLastPowerOfFiveIndex * kPowerOfFiveStep + kPowerOfFiveStep - 1,
              kLargestEnclosedPowerOfFive);
}

// The stored 5^(256 i) against products of fives one at a time, and the
// program's 5^n formed from them and the word-sized rest against the same.
TEST(PowersOfFive, StoreTheExactBigPowers) {
    ExactInteger power(1);
    for (int i = 1; i <= kBigPowersOfFiveCount; ++i) {
        SCOPED_TRACE(i);
        for (int k = 0; k < kBigPowerOfFiveStep; ++k) power.MultiplyBy(5);
        const auto begin = kBigPowersOfFiveLimbs.begin() + kBigPowersOfFiveOffsets[i - 1];
        const auto end = kBigPowersOfFiveLimbs.begin() + kBigPowersOfFiveOffsets[i];
        ASSERT_EQ((power.BitLength() + 31) / 32, end - begin);
        bool same = true;
        for (auto limb = begin; limb != end; ++limb) {
            same = same && (power.BitsAt(32 * static_cast<int>(limb - begin)) & 0xFFFFFFFFu) == *limb;
        }
        EXPECT_TRUE(same);
    }
    // Below, at and just above one stored step, and the largest the parse
    // forms (5^4995 = 5^(19 * 256) * 5^131).
    for (const int exponent : {13, 255, 256, 257, 4864, 4995}) {
        SCOPED_TRACE(exponent);
        BigInteger program(1);
        program.MultiplyByPowerOfFive(exponent);
        const ExactInteger exact = ExactInteger::PowerOfFive(exponent);
        ASSERT_EQ(program.BitLength(), exact.BitLength());
        bool same = true;
        for (int position = 0; position < exact.BitLength(); position += 64)
            same = same && program.BitsAt(position, 64) == exact.BitsAt(position);
        EXPECT_TRUE(same);
    }
}

}  // namespace
