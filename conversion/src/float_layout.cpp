// SPDX-License-Identifier: MIT
#include "float_layout.h"

#include <bit>
#include <cstring>
#include <limits>

namespace kalkulacka {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "Kalkulacka needs long double to be the x87 80-bit extended format (64-bit "
              "mantissa), as on x86 and x86-64 with GCC, Clang and mingw-w64; amounts would "
              "round differently with any other long double");
static_assert(std::endian::native == std::endian::little,
              "the 80-bit extended layout below is the little-endian x87 one");
static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");

namespace {

// x87 extended in memory: 8 bytes of mantissa with an explicit integer bit,
// then 2 bytes of sign and 15-bit biased exponent.
constexpr int kExtendedBias = 16383;
constexpr int kExtendedMaxBiased = 0x7FFF;
constexpr std::uint64_t kExtendedIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kExtendedQuietNan = std::uint64_t{3} << 62;

constexpr int kDoubleBias = 1023;
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
constexpr std::uint64_t kDoubleImplicitBit = std::uint64_t{1} << kDoubleFractionBits;

}  // namespace

long double ToLongDouble(const BinaryValue& value) {
    std::uint64_t mantissa = 0;
    int biasedExponent = 0;
    switch (value.Kind) {
        case BinaryValueKind::Infinity:
            mantissa = kExtendedIntegerBit;
            biasedExponent = kExtendedMaxBiased;
            break;
        case BinaryValueKind::NotANumber:
            mantissa = kExtendedQuietNan;
            biasedExponent = kExtendedMaxBiased;
            break;
        case BinaryValueKind::Finite:
            mantissa = value.Mantissa;
            // Subnormals and zero have the integer bit clear and exponent field 0.
            if ((mantissa & kExtendedIntegerBit) != 0) {
                biasedExponent = value.Exponent + 63 + kExtendedBias;
            }
            break;
    }
    const auto signAndExponent =
        static_cast<std::uint16_t>((value.Negative ? 0x8000 : 0) | biasedExponent);
    long double result = 0.0L;  // padding bytes beyond the 10 stay zero
    std::memcpy(&result, &mantissa, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&result) + 8, &signAndExponent, 2);
    return result;
}

BinaryValue FromLongDouble(long double value) {
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, &value, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    BinaryValue result;
    result.Negative = (signAndExponent & 0x8000) != 0;
    const int biasedExponent = signAndExponent & 0x7FFF;
    if (biasedExponent == kExtendedMaxBiased) {
        result.Kind =
            (mantissa << 1) == 0 ? BinaryValueKind::Infinity : BinaryValueKind::NotANumber;
        return result;
    }
    result.Mantissa = mantissa;
    if (mantissa != 0) {
        // The exponent field 0 means the same scale as field 1 (subnormals).
        result.Exponent = (biasedExponent == 0 ? 1 : biasedExponent) - kExtendedBias - 63;
    }
    return result;
}

double ToDouble(const BinaryValue& value) {
    std::uint64_t bits = value.Negative ? std::uint64_t{1} << 63 : 0;
    switch (value.Kind) {
        case BinaryValueKind::Infinity:
            bits |= std::uint64_t{0x7FF} << kDoubleFractionBits;
            break;
        case BinaryValueKind::NotANumber:
            bits |= (std::uint64_t{0x7FF} << kDoubleFractionBits) | (kDoubleImplicitBit >> 1);
            break;
        case BinaryValueKind::Finite:
            if ((value.Mantissa & kDoubleImplicitBit) != 0) {
                const auto biased =
                    static_cast<std::uint64_t>(value.Exponent + kDoubleFractionBits + kDoubleBias);
                bits |= (biased << kDoubleFractionBits) | (value.Mantissa & kDoubleFractionMask);
            } else {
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
        result.Exponent = fraction == 0 ? 0 : kDoubleFormat.MinExponent;
    } else {
        result.Mantissa = fraction | kDoubleImplicitBit;
        result.Exponent = biasedExponent - kDoubleBias - kDoubleFractionBits;
    }
    return result;
}

}  // namespace kalkulacka
