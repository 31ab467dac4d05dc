// SPDX-License-Identifier: MIT
#pragma once
// Unsigned integers of a few thousand bits for exact decimal <-> binary
// rounding. Limbs are 32 bits wide so that every product fits in a uint64_t
// on both 64-bit Linux and 32-bit Windows.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kalkulacka {

class BigInteger {
public:
    // Enough for the largest value the conversions form: a 94-bit decimal
    // significand times 10^4933 (about 16,480 bits).
    static constexpr int kCapacityBits = 16'640;

    // The limbs beyond the ones in use are left uninitialised: zeroing
    // kilobytes on every construction would dominate the short numbers.
    BigInteger() noexcept {}
    explicit BigInteger(std::uint64_t value);
    BigInteger(const BigInteger& other) { *this = other; }
    BigInteger& operator=(const BigInteger& other);

    // A run of ASCII digits, most significant first.
    static BigInteger FromDecimalDigits(std::string_view digits);

    bool IsZero() const { return size_ == 0; }
    int BitLength() const;
    // count (at most 64) bits starting at position, as an integer.
    std::uint64_t BitsAt(int position, int count) const;
    bool AnyBitBelow(int position) const;

    void Add(std::uint32_t value);
    void MultiplyBy(std::uint32_t factor);
    void MultiplyByPowerOfFive(int exponent);
    void ShiftLeft(int bits);

    // Decimal digits without leading zeros ("0" for zero).
    std::string ToDecimalDigits() const;

    friend int Compare(const BigInteger& left, const BigInteger& right);

private:
    static constexpr int kCapacityLimbs = kCapacityBits / 32;

    void Trim();
    // Replaces the value by the quotient and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor);
    // Limbs least significant first.
    void MultiplyByLimbs(std::span<const std::uint32_t> factor);
    void CheckCapacity(int limbs) const;

    std::array<std::uint32_t, kCapacityLimbs>
        limbs_;     // least significant first; only size_ are valid
    int size_ = 0;  // limbs in use; the top one is non-zero
};

}  // namespace kalkulacka
