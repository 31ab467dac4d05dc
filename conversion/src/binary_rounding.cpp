// SPDX-License-Identifier: MIT
#include "binary_rounding.h"

#include <algorithm>

namespace kalkulacka {

BinaryValue RoundToFormat(const UInt128& significand, bool fractionBelow, int exponent,
                          const BinaryFormat& format) {
    BinaryValue result;
    const int length = BitWidth(significand);
    if (length == 0) return result;  // callers never pass a fraction alone

    // Keep the top MantissaBits bits, or fewer where the exponent would fall
    // below the subnormal range.
    const int targetExponent =
        std::max(exponent + length - format.MantissaBits, format.MinExponent);
    const int dropped = targetExponent - exponent;
    const std::uint64_t largestMantissa = format.MantissaBits == 64
                                              ? ~std::uint64_t{0}
                                              : (std::uint64_t{1} << format.MantissaBits) - 1;
    std::uint64_t mantissa = 0;
    int resultExponent = targetExponent;
    if (dropped <= 0) {
        // Everything fits: the value is exact.
        mantissa = significand.Low << -dropped;  // length <= MantissaBits <= 64
    } else {
        const int kept = std::max(0, length - dropped);
        mantissa = kept == 0 ? 0 : ShiftRight(significand, dropped).Low;
        // Round half to even: the first dropped bit is the half; anything
        // below it, in the integer or in the fraction, puts us above the half.
        const bool half = dropped <= 128 && (ShiftRight(significand, dropped - 1).Low & 1u) != 0;
        const bool aboveHalf = AnyLowBit(significand, dropped - 1) || fractionBelow;
        if (half && (aboveHalf || (mantissa & 1u) != 0)) {
            if (mantissa == largestMantissa) {
                // Carry out of the top bit: 0b11...1 + 1 = 2^MantissaBits.
                mantissa = std::uint64_t{1} << (format.MantissaBits - 1);
                ++resultExponent;
            } else {
                ++mantissa;
            }
        }
    }
    if (resultExponent > format.MaxExponent) {
        result.Kind = BinaryValueKind::Infinity;
        return result;
    }
    result.Mantissa = mantissa;
    result.Exponent = mantissa == 0 ? 0 : resultExponent;
    return result;
}

BinaryValue RoundToFormat(const BinaryValue& value, const BinaryFormat& format) {
    if (value.Kind != BinaryValueKind::Finite || value.Mantissa == 0) return value;
    BinaryValue result = RoundToFormat(UInt128{0, value.Mantissa}, false, value.Exponent, format);
    result.Negative = value.Negative;
    return result;
}

}  // namespace kalkulacka
