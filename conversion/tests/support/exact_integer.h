// SPDX-License-Identifier: MIT
#pragma once
// Unsigned integers of any size, written plainly for checking the stored
// tables and the program's arithmetic against: none of the program's code is
// used, so a fault there cannot hide in the check.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalkulacka::testing {

class ExactInteger {
public:
    explicit ExactInteger(std::uint64_t value = 0);

    static ExactInteger FromDecimal(std::string_view digits);
    static ExactInteger PowerOfFive(int exponent);
    static ExactInteger PowerOfTwo(int exponent);

    int BitLength() const;
    // The 64 bits from position up (zeros beyond the top).
    std::uint64_t BitsAt(int position) const;
    bool IsZero() const { return limbs_.empty(); }
    std::string ToDecimal() const;

    ExactInteger& ShiftLeft(int bits);
    ExactInteger& MultiplyBy(std::uint32_t factor);
    ExactInteger& MultiplyBy(const ExactInteger& factor);
    ExactInteger& Add(const ExactInteger& value);
    // smaller must not exceed this value.
    ExactInteger& Subtract(const ExactInteger& smaller);

    friend int Compare(const ExactInteger& left, const ExactInteger& right);
    // dividend = quotient * divisor + remainder, divisor not zero; returns
    // whether the remainder is non-zero.
    friend bool Divide(const ExactInteger& dividend, const ExactInteger& divisor,
                       ExactInteger& quotient);

private:
    void Trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, top one non-zero
};

}  // namespace kalkulacka::testing
