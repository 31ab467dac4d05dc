// SPDX-License-Identifier: MIT
#include "float_layout.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace kalkulacka {

// A double's bits are its 64-bit pattern: std::bit_cast between the two
// is the same in either byte order.
static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");

namespace {

constexpr int kExtendedBias = 16383;
constexpr int kExtendedMaxBiased = 0x7FFF;
constexpr std::uint16_t kExtendedSignBit = 0x8000;
constexpr std::uint64_t kExtendedIntegerBit = std::uint64_t{1} << 63;
// The integer bit and the quiet bit: the one not-a-number the parse writes.
constexpr std::uint64_t kExtendedQuietNan = std::uint64_t{3} << 62;

constexpr int kDoubleBias = 1023;
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
constexpr std::uint64_t kDoubleImplicitBit = std::uint64_t{1} << kDoubleFractionBits;

}  // namespace

// Builds the 16-bit sign-and-exponent field and the 64-bit mantissa. Since the integer bit is
// explicit, a finite mantissa is stored unchanged, and only the exponent field needs working out.
Extended ToExtended(const BinaryValue& value) {
    std::uint64_t mantissa = 0;
    int biasedExponent = 0;
    switch (value.Kind) {
        case BinaryValueKind::Infinity:
            mantissa = kExtendedIntegerBit;
            biasedExponent = kExtendedMaxBiased;
            break;
        case BinaryValueKind::NotANumber:
            // Both the integer bit and the quiet bit are set, with the exponent field all ones;
            // any payload the value might have had is not kept.
            mantissa = kExtendedQuietNan;
            biasedExponent = kExtendedMaxBiased;
            break;
        case BinaryValueKind::Finite:
            mantissa = value.Mantissa;
            // Subnormals and zero have the integer bit clear and exponent field 0.
            if ((mantissa & kExtendedIntegerBit) != 0) {
                // The +63 turns the mantissa back into a 1.xxx fraction. For example, 1.0 is
                // Mantissa 2^63 with Exponent -63, which gives the field 16383.
                biasedExponent = value.Exponent + 63 + kExtendedBias;
            }
            break;
    }
    // A biased exponent stays within 15 bits, so it never touches the sign bit that is OR'ed in
    // next to it.
    return {static_cast<std::uint16_t>((value.Negative ? kExtendedSignBit : 0) | biasedExponent),
            mantissa};
}

BinaryValue FromExtended(const Extended& value) {
    BinaryValue result;
    result.Negative = (value.SignAndExponent & kExtendedSignBit) != 0;
    const int biasedExponent = value.SignAndExponent & kExtendedMaxBiased;
    if (biasedExponent == kExtendedMaxBiased) {
        // Shifting left by one drops the integer bit. So infinity is any mantissa whose lower 63
        // bits are zero, whatever its integer bit holds.
        result.Kind = (value.Mantissa << 1) == 0 ? BinaryValueKind::Infinity
                                                 : BinaryValueKind::NotANumber;
        return result;
    }
    result.Mantissa = value.Mantissa;
    // A zero mantissa keeps Exponent 0, which matches the zero BinaryValue elsewhere.
    if (value.Mantissa != 0) {
        // The exponent field 0 means the same scale as field 1 (subnormals).
        result.Exponent = (biasedExponent == 0 ? 1 : biasedExponent) - kExtendedBias - 63;
    }
    return result;
}

// A normal mantissa has bit 52 set. That bit is removed when packing, and the exponent becomes
// Exponent + 52 + 1023. For example, 1.0 is Mantissa 2^52 with Exponent -52, which gives the field
// 1023 and an empty fraction.
double ToDouble(const BinaryValue& value) {
    std::uint64_t bits = value.Negative ? std::uint64_t{1} << 63 : 0;
    switch (value.Kind) {
        case BinaryValueKind::Infinity:
            bits |= std::uint64_t{0x7FF} << kDoubleFractionBits;
            break;
        case BinaryValueKind::NotANumber:
            // The quiet bit is the top fraction bit, bit 51.
            bits |= (std::uint64_t{0x7FF} << kDoubleFractionBits) | (kDoubleImplicitBit >> 1);
            break;
        case BinaryValueKind::Finite:
            if ((value.Mantissa & kDoubleImplicitBit) != 0) {
                const auto biased =
                    static_cast<std::uint64_t>(value.Exponent + kDoubleFractionBits + kDoubleBias);
                bits |= (biased << kDoubleFractionBits) | (value.Mantissa & kDoubleFractionMask);
            } else {
                // With bit 52 clear, the exponent field stays 0. Field 0 already implies the scale
                // 2^-1074.
                bits |= value.Mantissa;  // subnormal or zero
            }
            break;
    }
    return std::bit_cast<double>(bits);
}

BinaryValue FromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    BinaryValue result;
    result.Negative = (bits >> 63) != 0;
    const int biasedExponent = static_cast<int>((bits >> kDoubleFractionBits) & 0x7FF);
    const std::uint64_t fraction = bits & kDoubleFractionMask;
    if (biasedExponent == 0x7FF) {
        result.Kind = fraction == 0 ? BinaryValueKind::Infinity : BinaryValueKind::NotANumber;
        return result;
    }
    if (biasedExponent == 0) {
        result.Mantissa = fraction;
        // A subnormal's scale is kDoubleFormat.MinExponent, which is -1074. A zero gets Exponent
        // 0.
        result.Exponent = fraction == 0 ? 0 : kDoubleFormat.MinExponent;
    } else {
        result.Mantissa = fraction | kDoubleImplicitBit;
        // For example, the field 1023 gives Exponent -52, so the mantissa 2^52 stands for 1.0.
        result.Exponent = biasedExponent - kDoubleBias - kDoubleFractionBits;
    }
    return result;
}

}  // namespace kalkulacka
