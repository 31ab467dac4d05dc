// SPDX-License-Identifier: MIT
#pragma once
// 128-bit unsigned arithmetic from 32-bit pieces, for the fast paths of the
// number conversions (32-bit Windows has no 128-bit integer type).

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace kalkulacka {

struct UInt128 {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
};

inline UInt128 MultiplyWide(std::uint64_t left, std::uint64_t right) {
#if defined(__SIZEOF_INT128__)
    // One machine multiplication where the compiler has a 128-bit type (the
    // 64-bit targets); the same product from 32-bit pieces elsewhere.
    __extension__ using Product = unsigned __int128;
    const Product product = static_cast<Product>(left) * right;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    const std::uint64_t leftLow = left & 0xFFFFFFFFu, leftHigh = left >> 32;
    const std::uint64_t rightLow = right & 0xFFFFFFFFu, rightHigh = right >> 32;
    const std::uint64_t lowLow = leftLow * rightLow;
    const std::uint64_t lowHigh = leftLow * rightHigh;
    const std::uint64_t highLow = leftHigh * rightLow;
    const std::uint64_t highHigh = leftHigh * rightHigh;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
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

// A 256-bit product of two UInt128.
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

inline int BitWidth(const UInt128& value) {
    return value.High != 0 ? 64 + std::bit_width(value.High) : std::bit_width(value.Low);
}

// value >> shift for 0 <= shift < 128.
inline UInt128 ShiftRight(const UInt128& value, int shift) {
    if (shift == 0) return value;
    if (shift >= 64) return {0, value.High >> (shift - 64)};
    return {value.High >> shift, (value.Low >> shift) | (value.High << (64 - shift))};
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

// value << shift for 0 <= shift < 128, where the result fits.
inline UInt128 ShiftLeft(std::uint64_t value, int shift) {
    if (shift == 0) return {0, value};
    if (shift >= 64) return {value << (shift - 64), 0};
    return {value >> (64 - shift), value << shift};
}

}  // namespace kalkulacka
