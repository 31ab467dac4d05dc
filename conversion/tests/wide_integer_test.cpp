// SPDX-License-Identifier: MIT
// The wide-integer arithmetic every stage of the number conversions uses,
// against hand-worked values and the test-support integers; the portable
// product, which only the 32-bit builds run, against the native one.
#include "wide_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <tuple>
#include <utility>

#include "support/exact_integer.h"

using namespace kalkulacka;
using kalkulacka::testing::ExactInteger;

namespace {

constexpr std::uint64_t kOnes = ~std::uint64_t{0};

// Hand-worked products at the carries of the middle column, and random ones
// against the exact product; the portable product against the same and
// against the native one where the compiler has it.
TEST(WideInteger, MultipliesTwoWordsPortablyAndNatively) {
    const std::tuple<std::uint64_t, std::uint64_t, UInt128> cases[] = {
        {kOnes, kOnes, {kOnes - 1, 1}},  // (2^64 - 1)^2 = 2^128 - 2^65 + 1
        {0xFFFFFFFFu, 0xFFFFFFFFu, {0, 0xFFFFFFFE00000001u}},
        {0x100000000u, 0x100000000u, {1, 0}},
        {0xFFFFFFFF00000000u, 0xFFFFFFFFu, {0xFFFFFFFEu, 0x0000000100000000u}},
        {0x8000000000000001u, 2, {1, 2}},
        {0, kOnes, {0, 0}},
    };
    for (const auto& [left, right, expected] : cases) {
        for (const UInt128 product : {MultiplyWide(left, right), MultiplyWidePortable(left, right)}) {
            EXPECT_EQ(product.High, expected.High) << std::hex << left << " * " << right;
            EXPECT_EQ(product.Low, expected.Low) << std::hex << left << " * " << right;
        }
    }
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 20000; ++i) {
        // Words with long runs of ones and zeros carry the most.
        const std::uint64_t left = random() >> (random() % 64), right = random() | (random() << 40);
        const UInt128 portable = MultiplyWidePortable(left, right);
        ExactInteger exact(left);
        exact.MultiplyBy(ExactInteger(right));
        ASSERT_EQ(portable.Low, exact.BitsAt(0)) << std::hex << left << " * " << right;
        ASSERT_EQ(portable.High, exact.BitsAt(64)) << std::hex << left << " * " << right;
#if defined(__SIZEOF_INT128__)
        const UInt128 native = MultiplyWide(left, right);
        ASSERT_EQ(native.High, portable.High);
        ASSERT_EQ(native.Low, portable.Low);
#endif
    }
}

// The 64 by 128-bit product and its 64-bit windows, against exact products.
TEST(WideInteger, MultipliesAWordByTwoWords) {
    std::mt19937_64 random(17);
    const UInt128 edges[] = {{kOnes, kOnes}, {1, 0}, {0x8000000000000000u, 1}};
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t left = i < 3 ? kOnes : random();
        const UInt128 right = i < 3 ? edges[i] : UInt128{random(), random()};
        const UInt192 product = MultiplyWide(left, right);
        ExactInteger exact(right.High);
        exact.ShiftLeft(64).Add(ExactInteger(right.Low)).MultiplyBy(ExactInteger(left));
        for (const int position : {0, 1, 63, 64, 65, 100, 127, 128, 129, 191}) {
            ASSERT_EQ(BitsFrom(product, position), exact.BitsAt(position))
                << "window " << position << " of case " << i;
        }
    }
}

// The 128-bit pieces of the fast paths at each edge of a shift: no shift,
// one bit, across the halves and the last bit. The values are hand-worked:
// 0x8000000000000001 in both halves moves its two bits visibly.
TEST(WideInteger, ShiftsAcrossTheHalves) {
    const UInt128 value{0x8000000000000001u, 0x8000000000000001u};
    const std::pair<int, UInt128> rightShifts[] = {
        {0, {0x8000000000000001u, 0x8000000000000001u}},
        {1, {0x4000000000000000u, 0xC000000000000000u}},
        {63, {1u, 3u}},
        {64, {0u, 0x8000000000000001u}},
        {65, {0u, 0x4000000000000000u}},
        {127, {0u, 1u}},
    };
    for (const auto& [shift, expected] : rightShifts) {
        const UInt128 shifted = ShiftRight(value, shift);
        EXPECT_EQ(shifted.High, expected.High) << "shift " << shift;
        EXPECT_EQ(shifted.Low, expected.Low) << "shift " << shift;
    }
    const std::tuple<std::uint64_t, int, UInt128> leftShifts[] = {
        {0x8000000000000001u, 0, {0u, 0x8000000000000001u}},
        {0x8000000000000001u, 1, {1u, 2u}},
        {3u, 63, {1u, 0x8000000000000000u}},
        {0x8000000000000001u, 64, {0x8000000000000001u, 0u}},
        {3u, 65, {6u, 0u}},
        {1u, 127, {0x8000000000000000u, 0u}},
    };
    for (const auto& [integer, shift, expected] : leftShifts) {
        const UInt128 shifted = ShiftLeft(UInt128{0, integer}, shift);
        EXPECT_EQ(shifted.High, expected.High) << "shift " << shift;
        EXPECT_EQ(shifted.Low, expected.Low) << "shift " << shift;
    }
    // Whether any of the lowest count bits is set, with one bit set just
    // at or just above the edge.
    const std::tuple<UInt128, int, bool> lowBits[] = {
        {{0u, 1u}, 0, false},          {{0u, 1u}, 1, true},
        {{0u, 1u << 31}, 31, false},   {{0u, 1u << 31}, 32, true},
        {{0u, 1ull << 63}, 63, false}, {{0u, 1ull << 63}, 64, true},
        {{1u, 0u}, 64, false},         {{1u, 0u}, 65, true},
        {{1ull << 62, 0u}, 127, true}, {{1ull << 63, 0u}, 127, false},
        {{1ull << 63, 0u}, 128, true}, {{0u, 0u}, 128, false},
    };
    for (const auto& [bits, count, expected] : lowBits) {
        EXPECT_EQ(AnyLowBit(bits, count), expected)
            << std::hex << bits.High << ":" << bits.Low << " count " << count;
    }
    EXPECT_EQ(BitWidth(UInt128{0u, 0u}), 0);
    EXPECT_EQ(BitWidth(UInt128{0u, 1ull << 63}), 64);
    EXPECT_EQ(BitWidth(UInt128{1u, 0u}), 65);
}

// The 256-bit shift across each half and word, against exact shifts.
TEST(WideInteger, ShiftsAndComparesFourWords) {
    // 65 bits, shifted no further than the result fits.
    const UInt256 value{{0, 0}, {1, 0x8000000000000001u}};
    ExactInteger exact(1);
    exact.ShiftLeft(64).Add(ExactInteger(0x8000000000000001u));
    for (const int shift : {0, 1, 63, 64, 65, 127, 128, 129, 190}) {
        const UInt256 shifted = ShiftLeft(value, shift);
        ExactInteger expected = exact;
        expected.ShiftLeft(shift);
        const std::uint64_t words[] = {shifted.Low.Low, shifted.Low.High, shifted.High.Low,
                                       shifted.High.High};
        for (int word = 0; word < 4; ++word)
            EXPECT_EQ(words[word], expected.BitsAt(64 * word)) << "shift " << shift << " word " << word;
        EXPECT_EQ(BitWidth(shifted), expected.BitLength()) << "shift " << shift;
    }
    EXPECT_EQ(Compare(value, value), 0);
    EXPECT_EQ(Compare(value, UInt256{{0, 0}, {1, 0x8000000000000002u}}), -1);
    EXPECT_EQ(Compare(value, UInt256{{0, 1}, {0, 0}}), -1);
    EXPECT_EQ(Compare(value, UInt256{{0, 0}, {0, kOnes}}), 1);
}

ExactInteger PowerOfTen(int k) { return ExactInteger::PowerOfFive(k).ShiftLeft(k); }

// The fixed-point logarithms over the whole range their callers use, each
// estimate against exact powers.
TEST(WideInteger, EstimatesLogarithmsExactlyOverTheirRange) {
    for (int e = -1649; e < 1650; ++e) {
        const int k = FloorLog10OfPowerOfTwo(e);
        if (e >= 0) {
            // 10^k <= 2^e < 10^(k + 1)
            const ExactInteger twos = ExactInteger::PowerOfTwo(e);
            ASSERT_LE(Compare(PowerOfTen(k), twos), 0) << e;
            ASSERT_LT(Compare(twos, PowerOfTen(k + 1)), 0) << e;
        } else {
            // the same for 2^e < 1: 10^-(k + 1) < 2^-e <= 10^-k
            const ExactInteger twos = ExactInteger::PowerOfTwo(-e);
            ASSERT_LT(Compare(PowerOfTen(-k - 1), twos), 0) << e;
            ASSERT_LE(Compare(twos, PowerOfTen(-k)), 0) << e;
        }
    }
    ExactInteger power(1);
    for (int k = 0; k <= 3528; ++k) {
        ASSERT_EQ(PowerOfFiveBitLength(k), power.BitLength()) << k;
        power.MultiplyBy(5);
    }
}

// 256-bit products and sums at the carries: (2^128 - 1)^2 = 2^256 - 2^129 + 1,
// and (2^64 + 1)(2^64 - 1) + (2^128 - 2^64 + 1) carries into the third word.
TEST(WideInteger, MultipliesAndAddsAcrossTheWords) {
    constexpr std::uint64_t kOnes = ~std::uint64_t{0};
    const UInt256 square = MultiplyWide(UInt128{kOnes, kOnes}, UInt128{kOnes, kOnes});
    EXPECT_EQ(square.High.High, kOnes);
    EXPECT_EQ(square.High.Low, kOnes - 1);
    EXPECT_EQ(square.Low.High, 0u);
    EXPECT_EQ(square.Low.Low, 1u);

    UInt256 sum = MultiplyWide(UInt128{1, 1}, UInt128{0, kOnes});
    EXPECT_EQ(sum.Low.High, kOnes);
    EXPECT_EQ(sum.Low.Low, kOnes);
    AddWide(sum, UInt256{{0, 0}, {kOnes, 1}});
    EXPECT_EQ(sum.High.High, 0u);
    EXPECT_EQ(sum.High.Low, 1u);
    EXPECT_EQ(sum.Low.High, kOnes);
    EXPECT_EQ(sum.Low.Low, 0u);

    UInt128 carried{kOnes, kOnes};
    EXPECT_TRUE(AddWide(carried, UInt128{0, 1}));
    EXPECT_EQ(carried.High, 0u);
    EXPECT_EQ(carried.Low, 0u);
    EXPECT_FALSE(AddWide(carried, UInt128{kOnes, kOnes}));
}

}  // namespace
