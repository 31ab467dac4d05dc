#include "binary_rounding.h"

#include <algorithm>

BinaryValue RoundToFormat(const BigInteger& significand, bool fractionBelow, int exponent,
                          const BinaryFormat& format) {
    BinaryValue result;
    const int length = significand.BitLength();
    if (length == 0) return result;  // below 2^exponent: callers never pass a non-zero fraction alone

    // Keep the top MantissaBits bits, or fewer where the exponent would fall
    // below the subnormal range.
    const int targetExponent = std::max(exponent + length - format.MantissaBits, format.MinExponent);
    const int dropped = targetExponent - exponent;
    const std::uint64_t largestMantissa =
        format.MantissaBits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << format.MantissaBits) - 1;
    std::uint64_t mantissa = 0;
    int resultExponent = targetExponent;
    if (dropped <= 0) {
        // Everything fits: the value is exact.
        mantissa = significand.BitsAt(0, length) << -dropped;
    } else {
        const int kept = std::max(0, length - dropped);
        mantissa = kept == 0 ? 0 : significand.BitsAt(dropped, kept);
        // Round half to even: the first dropped bit is the half; anything
        // below it, in the integer or in the fraction, puts us above the half.
        const bool half = significand.Bit(dropped - 1);
        const bool aboveHalf = significand.AnyBitBelow(dropped - 1) || fractionBelow;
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
        result.kind = BinaryValue::Kind::Infinity;
        return result;
    }
    result.Mantissa = mantissa;
    result.Exponent = mantissa == 0 ? 0 : resultExponent;
    return result;
}

BinaryValue RoundToFormat(const BinaryValue& value, const BinaryFormat& format) {
    if (value.kind != BinaryValue::Kind::Finite || value.Mantissa == 0) return value;
    BinaryValue result = RoundToFormat(BigInteger(value.Mantissa), false, value.Exponent, format);
    result.Negative = value.Negative;
    return result;
}
