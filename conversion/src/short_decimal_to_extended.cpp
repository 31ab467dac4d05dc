// SPDX-License-Identifier: MIT
#include "short_decimal_to_extended.h"

#include <array>
#include <bit>
#include <cassert>

#include "powers_of_five.h"
#include "reciprocal_powers_of_five.h"

namespace kalkulacka {

namespace {

// The largest decimal exponent the short path takes: 10^19 < 2^64.
constexpr int kLargestShortPowerOfTen = 19;
// The largest division by a power of ten it takes: with 5^26 < 2^61 the
// quotient of a 128-bit dividend keeps 66 bits or more.
constexpr int kLargestShortDivisionPower = 26;

constexpr std::array<std::uint64_t, kLargestShortPowerOfTen + 1> kPowersOfTen = [] {
    std::array<std::uint64_t, kLargestShortPowerOfTen + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

static_assert(kLargestShortDivisionPower <= kLargestReciprocalExponent &&
              kLargestShortDivisionPower < kPowerOfFiveStep);

// A non-zero integer below 2^64 is an extended value as it is: its bits,
// shifted up until the top one is the integer bit.
BinaryValue ExactInteger(std::uint64_t value) {
    assert(value != 0);
    const int shift = std::countl_zero(value);
    BinaryValue result;
    result.Mantissa = value << shift;
    result.Exponent = -shift;
    return result;
}

// Rounds (quotient + f) * 2^exponent = w / 10^j (see DivideByPowerOfTen) to
// 64 bits, ties to even, where 0 <= f < 1, f > 0 exactly when fractionBelow
// is set, and the quotient has 66 to 128 bits, two or more beyond the
// mantissa's 64. Such values lie between 10^-26 and 2^64, far from the
// subnormals and from infinity, so only the mantissa rounds.
BinaryValue RoundLongQuotient(const UInt128& quotient, bool fractionBelow, int exponent) {
    const int dropped = BitWidth(quotient) - 64;
    assert(dropped >= 2 && dropped <= 64);
    std::uint64_t mantissa = ShiftRight(quotient, dropped).Low;
    // The first dropped bit is the half; anything below it, in the quotient
    // or in the fraction, puts the value above the half.
    const bool half = (ShiftRight(quotient, dropped - 1).Low & 1u) != 0;
    const bool aboveHalf = AnyLowBit(quotient, dropped - 1) || fractionBelow;
    BinaryValue result;
    result.Exponent = exponent + dropped;
    if (half && (aboveHalf || (mantissa & 1u) != 0)) {
        // No carry out of the top bit: that needs a value within 2^-65 of
        // it below a power of two 2^k, but w / 10^j differs from 2^k by at
        // least 2^k / (w + 1) > 2^k * 2^-64 where 2^k * 10^j is an integer,
        // and by at least 2^k * 5^-j > 2^k * 2^-61 where it is not.
        assert(mantissa != ~std::uint64_t{0});
        ++mantissa;
    }
    result.Mantissa = mantissa;
    return result;
}

// significand / 10^j for 1 <= j <= 26, exactly rounded.
BinaryValue DivideByPowerOfTen(std::uint64_t significand, int j) {
    assert(significand != 0 && j >= 1 && j <= kLargestShortDivisionPower);
    // significand / 10^j = (N / 5^j) * 2^(-64 - shift - j) with
    // N = m * 2^64, m = significand * 2^shift normalized to [2^63, 2^64).
    const int shift = std::countl_zero(significand);
    const std::uint64_t m = significand << shift;
    const int b = PowerOfFiveBitLength(j);  // 2^(b - 1) <= 5^j < 2^b
    const std::uint64_t divisor = kSmallPowersOfFive[static_cast<std::size_t>(j)];  // 5^j < 2^61

    // Q = floor(N / 5^j) from the reciprocal R = ceil(2^(b + 127) / 5^j)
    // = 2^(b + 127) / 5^j + e, 0 <= e < 1, without a division:
    //   m * R / 2^(b + 63) = N / 5^j + m * e / 2^(b + 63),
    // and m * e / 2^(b + 63) < 2^(1 - b) <= 1/4 as b >= 3, so
    // Q' = floor(m * R / 2^(b + 63)) is Q or Q + 1.
    const UInt192 product =
        MultiplyWide(m, kReciprocalPowersOfFive[static_cast<std::size_t>(j)]);
    // The shift of b + 63 >= 66 bits leaves the lowest word out.
    UInt128 quotient = ShiftRight(UInt128{product.High, product.Middle}, b - 1);

    // N - Q' * 5^j is the remainder r = N - Q * 5^j in [0, 5^j) when Q' = Q,
    // and r - 5^j in [-5^j, 0) when Q' = Q + 1. Either lies within 2^61 of
    // zero, so its value mod 2^64 tells it apart, and N = 0 mod 2^64.
    // (Rounding Q + 1 with the fraction set would round alike for every
    // j <= 26: Q + 1 comes only with r = 5^j - 1, and Q's dropped bits are
    // then never 01...1. The step back keeps the quotient exact without
    // leaning on that.)
    std::uint64_t remainder = 0 - quotient.Low * divisor;
    if (remainder >= divisor) {
        // Q' = Q + 1: step back one, and the remainder up by 5^j.
        if (quotient.Low == 0) --quotient.High;
        --quotient.Low;
        remainder += divisor;
    }
    assert(remainder < divisor);
    // N >= 2^127 and 5^j < 2^61 give Q > 2^66; N < 2^128 gives Q < 2^128.
    return RoundLongQuotient(quotient, remainder != 0, -64 - shift - j);
}

}  // namespace

std::optional<BinaryValue> ShortDecimalToExtended(std::uint64_t significand, int decimalExponent) {
    assert(significand != 0);
    if (decimalExponent >= 0) {
        if (decimalExponent > kLargestShortPowerOfTen) return std::nullopt;
        const std::uint64_t power = kPowersOfTen[static_cast<std::size_t>(decimalExponent)];
        // A product below 2^64 is exact; above, it has at most 128 bits.
        const UInt128 product = MultiplyWide(significand, power);
        if (product.High == 0) return ExactInteger(product.Low);
        return RoundToFormat(product, false, 0, kExtendedFormat);
    }
    if (decimalExponent < -kLargestShortDivisionPower) return std::nullopt;
    return DivideByPowerOfTen(significand, -decimalExponent);
}

}  // namespace kalkulacka
