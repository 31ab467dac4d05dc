// SPDX-License-Identifier: MIT
#include "round_at_halfway.h"

#include <cassert>
#include <optional>

#include "big_integer.h"
#include "powers_of_five.h"
#include "wide_integer.h"

namespace kalkulacka {

namespace {

constexpr int kLargestWordPowerOfFive = kPowerOfFiveStep - 1;  // 5^26

// Whether above is the extended value next above below.
[[maybe_unused]] bool AreNeighbours(const BinaryValue& below, const BinaryValue& above) {
    if (below.Kind != BinaryValueKind::Finite) return false;
    const int exponent = below.Mantissa == 0 ? kExtendedFormat.MinExponent : below.Exponent;
    if (below.Mantissa == ~std::uint64_t{0}) {
        // The top of a binade: the next value is 2^63 * 2^(exponent + 1).
        if (exponent == kExtendedFormat.MaxExponent)
            return above.Kind == BinaryValueKind::Infinity;
        return above.Kind == BinaryValueKind::Finite &&
               above.Mantissa == std::uint64_t{1} << 63 && above.Exponent == exponent + 1;
    }
    return above.Kind == BinaryValueKind::Finite && above.Mantissa == below.Mantissa + 1 &&
           above.Exponent == exponent;
}

// The comparison below in 256 bits, where 5^|exponent| is one of the stored
// word-sized powers (|exponent| <= 26, where all exact ties but those of
// 10^27 and 10^-27 .. 10^-41 lie); nothing where the sides cannot be brought
// to one power of two within 256 bits.
std::optional<int> CompareWithHalfwayWide(const UInt128& digits, int exponent,
                                          std::uint64_t mantissa, int binaryExponent) {
    if (exponent < -kLargestWordPowerOfFive || exponent > kLargestWordPowerOfFive) {
        return std::nullopt;
    }
    UInt128 halfwayOdd = ShiftLeft(UInt128{0, mantissa}, 1);
    halfwayOdd.Low |= 1;
    const UInt128 power{0, kSmallPowersOfFive[exponent < 0 ? -exponent : exponent]};
    // As in the big-integer comparison: the power of five joins the numeral
    // or, for a negative exponent, the halfway point.
    UInt256 value = exponent >= 0 ? MultiplyWide(digits, power) : UInt256{{0, 0}, digits};
    UInt256 halfway = exponent >= 0 ? UInt256{{0, 0}, halfwayOdd} : MultiplyWide(halfwayOdd, power);
    const int halfwayTwos = binaryExponent - 1;
    // The side with the larger power of two is shifted to the other's.
    const long long shift = static_cast<long long>(exponent) - halfwayTwos;
    UInt256& shifted = shift >= 0 ? value : halfway;
    const long long distance = shift >= 0 ? shift : -shift;
    if (distance + BitWidth(shifted) > 256) return std::nullopt;
    shifted = ShiftLeft(shifted, static_cast<int>(distance));
    return Compare(value, halfway);
}

// The sign of digits * 10^exponent - (2 mantissa + 1) * 2^(binaryExponent - 1).
int CompareWithHalfway(std::string_view digits, int exponent, std::uint64_t mantissa,
                       int binaryExponent) {
    // value = digits * 5^exponent * 2^exponent; when exponent < 0 the 5^-j
    // moves to the other side as a factor of the halfway point. Both sides
    // are then integers times powers of two, brought to the smaller power.
    BigInteger value = BigInteger::FromDecimalDigits(digits);
    BigInteger halfway(mantissa);
    halfway.ShiftLeft(1);
    halfway.Add(1);
    if (exponent >= 0) {
        value.MultiplyByPowerOfFive(exponent);
    } else {
        halfway.MultiplyByPowerOfFive(-exponent);
    }
    const int halfwayTwos = binaryExponent - 1;
    if (exponent > halfwayTwos) {
        value.ShiftLeft(exponent - halfwayTwos);
    } else {
        halfway.ShiftLeft(halfwayTwos - exponent);
    }
    return Compare(value, halfway);
}

}  // namespace

BinaryValue RoundAtHalfway(std::string_view digits, const UInt128& digitsValue, int exponent,
                           const BinaryValue& below, const BinaryValue& above) {
    assert(AreNeighbours(below, above));
    // A zero below has exponent 0; the halfway point to the smallest
    // subnormal is at the subnormals' scale.
    const int binaryExponent = below.Mantissa == 0 ? kExtendedFormat.MinExponent : below.Exponent;
    std::optional<int> side =
        CompareWithHalfwayWide(digitsValue, exponent, below.Mantissa, binaryExponent);
    if (!side) side = CompareWithHalfway(digits, exponent, below.Mantissa, binaryExponent);
    if (*side < 0) return below;
    if (*side > 0) return above;
    // A tie goes to the even mantissa. The top of a binade is odd, so the tie
    // goes up there, to infinity beyond the largest value as well.
    return below.Mantissa % 2 == 0 ? below : above;
}

}  // namespace kalkulacka
