// SPDX-License-Identifier: MIT
#include "exact_integer.h"

#include <algorithm>
#include <bit>

namespace kalkulacka::testing {

// Splits the value into two 32-bit limbs, low limb first; Trim then drops zero high limbs, so 0
// ends with no limbs and 5 with one.
ExactInteger::ExactInteger(std::uint64_t value) {
    limbs_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    Trim();
}

// Horner's rule: each character multiplies the total by ten and adds its digit, so "42" goes 0, 4,
// 42. Characters are taken as '0'..'9' without a check, and an empty view gives zero.
ExactInteger ExactInteger::FromDecimal(std::string_view digits) {
    ExactInteger result;
    for (const char digit : digits) {
        result.MultiplyBy(10);
        result.Add(ExactInteger(static_cast<std::uint64_t>(digit - '0')));
    }
    return result;
}

// An exponent of zero or below leaves the result at 1.
ExactInteger ExactInteger::PowerOfFive(int exponent) {
    ExactInteger result(1);
    for (int i = 0; i < exponent; ++i) result.MultiplyBy(5);
    return result;
}

ExactInteger ExactInteger::PowerOfTwo(int exponent) { return ExactInteger(1).ShiftLeft(exponent); }

// The lower limbs count 32 bits each, and the top limb counts its own width, which Trim keeps
// non-zero. For example, limbs {0, 1} give 32 + 1 = 33.
int ExactInteger::BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
}

// Builds the window from its highest bit down, shifting each bit in at the bottom. Positions past
// the last limb read as zero.
std::uint64_t ExactInteger::BitsAt(int position) const {
    std::uint64_t bits = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const auto index = static_cast<std::size_t>((position + bit) / 32);
        const bool set =
            index < limbs_.size() && ((limbs_[index] >> ((position + bit) % 32)) & 1u) != 0;
        bits = (bits << 1) | (set ? 1u : 0u);
    }
    return bits;
}

// Short division by ten runs from the top limb down, leaving the quotient in rest and the lowest
// remaining digit in remainder. Digits therefore arrive least significant first and are reversed
// at the end.
std::string ExactInteger::ToDecimal() const {
    if (limbs_.empty()) return "0";
    std::string reversed;
    ExactInteger rest = *this;
    while (!rest.IsZero()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = rest.limbs_.size(); i-- > 0;) {
            // The remainder is below ten, so current fits in 64 bits.
            const std::uint64_t current = (remainder << 32) | rest.limbs_[i];
            rest.limbs_[i] = static_cast<std::uint32_t>(current / 10);
            remainder = current % 10;
        }
        rest.Trim();
        reversed.push_back(static_cast<char>('0' + remainder));
    }
    return {reversed.rbegin(), reversed.rend()};
}

// Zero stays zero without gaining limbs. Whole zero limbs are inserted at the bottom, then the
// remaining 0..31 bits pass through every limb with a carry. Shift 33, for example, inserts one
// limb and then shifts by 1.
ExactInteger& ExactInteger::ShiftLeft(int bits) {
    if (limbs_.empty()) return *this;
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0u);
    const int rest = bits % 32;
    // This guard avoids limb >> 32 when rest is zero, which is undefined for a 32-bit value.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    return *this;
}

ExactInteger& ExactInteger::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        carry += std::uint64_t{limb} * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
    return *this;
}

// The product buffer holds both lengths summed, which fits any product. Each row's last carry
// lands in the slot just above the row, still zero at that point.
ExactInteger& ExactInteger::MultiplyBy(const ExactInteger& factor) {
    ExactInteger product;
    product.limbs_.assign(limbs_.size() + factor.limbs_.size(), 0u);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
            carry += std::uint64_t{limbs_[i]} * factor.limbs_[j] + product.limbs_[i + j];
            product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        product.limbs_[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return *this = product;
}

ExactInteger& ExactInteger::Add(const ExactInteger& value) {
    // One extra limb takes the final carry, and Trim removes it when unused.
    limbs_.resize(std::max(limbs_.size(), value.limbs_.size()) + 1, 0u);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        carry += limbs_[i];
        if (i < value.limbs_.size()) carry += value.limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    Trim();
    return *this;
}

ExactInteger& ExactInteger::Subtract(const ExactInteger& smaller) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
        if (i < smaller.limbs_.size()) difference -= smaller.limbs_[i];
        borrow = difference < 0 ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(difference + borrow * (std::int64_t{1} << 32));
    }
    Trim();
    return *this;
}

// With trimmed limbs, the longer vector is the larger number, so only equal lengths are compared
// limb by limb from the top.
int Compare(const ExactInteger& left, const ExactInteger& right) {
    if (left.limbs_.size() != right.limbs_.size())
        return left.limbs_.size() < right.limbs_.size() ? -1 : 1;
    for (std::size_t i = left.limbs_.size(); i-- > 0;) {
        if (left.limbs_[i] != right.limbs_[i]) return left.limbs_[i] < right.limbs_[i] ? -1 : 1;
    }
    return 0;
}

// Binary long division, one quotient bit at a time: slow, and plainly right.
bool Divide(const ExactInteger& dividend, const ExactInteger& divisor, ExactInteger& quotient) {
    // Tries the divisor at each shift, from aligned top bits down to zero, subtracting and setting
    // that quotient bit where it fits. For 13 / 3: 12 fits at position 2, while 6 and 3 exceed the
    // remainder 1, so the quotient is 4 and the result is true.
    quotient = ExactInteger();
    ExactInteger remainder = dividend;
    for (int position = dividend.BitLength() - divisor.BitLength(); position >= 0; --position) {
        ExactInteger shifted = divisor;
        shifted.ShiftLeft(position);
        if (Compare(remainder, shifted) >= 0) {
            remainder.Subtract(shifted);
            quotient.Add(ExactInteger::PowerOfTwo(position));
        }
    }
    return !remainder.IsZero();
}

// Keeps the top limb non-zero, which BitLength, IsZero and Compare rely on.
void ExactInteger::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace kalkulacka::testing
