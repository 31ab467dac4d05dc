// SPDX-License-Identifier: MIT
#pragma once
// Unsigned integers of 128, 192 and 256 bits from 64-bit words: the products,
// shifts and comparisons every stage of the number conversions uses, and the
// logarithm estimates that size them. 32-bit Windows has no 128-bit integer
// type, so the one product that needs it has a portable form too.

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace kalkulacka {

struct UInt128 {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
};

// left * right from four 32-bit products: what compilers without a 128-bit
// type run. Defined everywhere, so that it is tested against the native one.
constexpr UInt128 MultiplyWidePortable(std::uint64_t left, std::uint64_t right) {
    const std::uint64_t leftLow = left & 0xFFFFFFFFu, leftHigh = left >> 32;
    const std::uint64_t rightLow = right & 0xFFFFFFFFu, rightHigh = right >> 32;
    const std::uint64_t lowLow = leftLow * rightLow;
    const std::uint64_t lowHigh = leftLow * rightHigh;
    const std::uint64_t highLow = leftHigh * rightLow;
    const std::uint64_t highHigh = leftHigh * rightHigh;
    // The middle column: three values below 2^32 each, so no overflow.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

inline UInt128 MultiplyWide(std::uint64_t left, std::uint64_t right) {
#if defined(__SIZEOF_INT128__)
    __extension__ using Product = unsigned __int128;
    const Product product = static_cast<Product>(left) * right;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    return MultiplyWidePortable(left, right);
#endif
}

// Adds value to sum; returns the carry out of the top bit.
inline bool AddWide(UInt128& sum, const UInt128& value) {
    sum.Low += value.Low;
    const std::uint64_t lowCarry = sum.Low < value.Low ? 1 : 0;
    sum.High += value.High;
    const bool highCarry = sum.High < value.High;
    sum.High += lowCarry;
    return highCarry || sum.High < lowCarry;
}

inline int BitWidth(const UInt128& value) {
    return value.High != 0 ? 64 + std::bit_width(value.High) : std::bit_width(value.Low);
}

// value >> shift for 0 <= shift < 128.
inline UInt128 ShiftRight(const UInt128& value, int shift) {
    if (shift == 0) return value;
    if (shift >= 64) return {0, value.High >> (shift - 64)};
    return {value.High >> shift, (value.Low >> shift) | (value.High << (64 - shift))};
}

// value << shift for 0 <= shift < 128, where the result fits.
inline UInt128 ShiftLeft(const UInt128& value, int shift) {
    if (shift == 0) return value;
    if (shift >= 64) return {value.Low << (shift - 64), 0};
    return {(value.High << shift) | (value.Low >> (64 - shift)), value.Low << shift};
}

// Whether any of the lowest count bits is set, for 0 <= count <= 128.
inline bool AnyLowBit(const UInt128& value, int count) {
    if (count <= 0) return false;
    if (count >= 128) return value.High != 0 || value.Low != 0;
    if (count >= 64) {
        return value.Low != 0 || (count > 64 && (value.High << (128 - count)) != 0);
    }
    return (value.Low << (64 - count)) != 0;
}

// A 64 by 128-bit product.
struct UInt192 {
    std::uint64_t High = 0;
    std::uint64_t Middle = 0;
    std::uint64_t Low = 0;
};

inline UInt192 MultiplyWide(std::uint64_t left, const UInt128& right) {
    const UInt128 low = MultiplyWide(left, right.Low);
    const UInt128 high = MultiplyWide(left, right.High);
    const std::uint64_t middle = low.High + high.Low;
    return {high.High + (middle < low.High ? 1 : 0), middle, low.Low};
}

// The 64 bits of value from position up (zeros above the top), for
// 0 <= position < 192.
inline std::uint64_t BitsFrom(const UInt192& value, int position) {
    const std::uint64_t words[] = {value.Low, value.Middle, value.High};
    const int word = position / 64;
    const int offset = position % 64;
    std::uint64_t bits = words[word] >> offset;
    if (offset != 0 && word + 1 < 3) bits |= words[word + 1] << (64 - offset);
    return bits;
}

// A 128 by 128-bit product.
struct UInt256 {
    UInt128 High;
    UInt128 Low;
};

inline UInt256 MultiplyWide(const UInt128& left, const UInt128& right) {
    const UInt128 lowLow = MultiplyWide(left.Low, right.Low);
    const UInt128 lowHigh = MultiplyWide(left.Low, right.High);
    const UInt128 highLow = MultiplyWide(left.High, right.Low);
    UInt256 product{MultiplyWide(left.High, right.High), lowLow};
    // The two cross products straddle the middle: their low words add to the
    // product's second word, their high words (and the carries) to the top half.
    for (const UInt128& cross : {lowHigh, highLow}) {
        const UInt128 shifted{cross.Low, 0};
        if (AddWide(product.Low, shifted)) AddWide(product.High, {0, 1});
        AddWide(product.High, {0, cross.High});
    }
    return product;
}

// sum += value over 256 bits; the caller knows it does not overflow.
inline void AddWide(UInt256& sum, const UInt256& value) {
    const bool carry = AddWide(sum.Low, value.Low);
    AddWide(sum.High, value.High);
    if (carry) AddWide(sum.High, {0, 1});
}

inline int BitWidth(const UInt256& value) {
    return value.High.High != 0 || value.High.Low != 0 ? 128 + BitWidth(value.High)
                                                       : BitWidth(value.Low);
}

// value << shift for 0 <= shift < 256, where the result fits.
inline UInt256 ShiftLeft(const UInt256& value, int shift) {
    if (shift == 0) return value;
    if (shift >= 128) return {ShiftLeft(value.Low, shift - 128), {}};
    const UInt128 high = ShiftLeft(value.High, shift);
    const UInt128 carried = ShiftRight(value.Low, 128 - shift);  // the bits leaving the low half
    return {{high.High | carried.High, high.Low | carried.Low}, ShiftLeft(value.Low, shift)};
}

// The sign of left - right.
inline int Compare(const UInt256& left, const UInt256& right) {
    const std::uint64_t leftWords[] = {left.High.High, left.High.Low, left.Low.High, left.Low.Low};
    const std::uint64_t rightWords[] = {right.High.High, right.High.Low, right.Low.High,
                                        right.Low.Low};
    for (int i = 0; i < 4; ++i) {
        if (leftWords[i] != rightWords[i]) return leftWords[i] < rightWords[i] ? -1 : 1;
    }
    return 0;
}

// floor(log10(2^e)) = floor(e * log10(2)), by the fixed-point log10(2) ~
// 78913 / 2^18, exact for |e| < 1650 (checked in the tests): the decimal
// exponent of the leading digit of a value of e + 1 bits, or one less.
constexpr int FloorLog10OfPowerOfTwo(int e) { return (e * 78913) >> 18; }

// The bit length of 5^k: floor(k * log2(5)) + 1, by the fixed-point log2(5)
// ~ 1217359 / 2^19, exact for 0 <= k <= 3528 (checked in the tests).
constexpr int PowerOfFiveBitLength(int k) {
    return static_cast<int>((std::int64_t{k} * 1217359) >> 19) + 1;
}

}  // namespace kalkulacka
