// SPDX-License-Identifier: MIT
#include "big_integer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "big_powers_of_five.h"

namespace kalkulacka {

namespace {

// The largest power of five that fits in one 32-bit limb (5^14 would not), so
// MultiplyByPowerOfFive can take 13 fives per limb product.
constexpr std::uint32_t kLargestPowerOfFiveInLimb = 1'220'703'125;  // 5^13
constexpr int kLargestPowerOfFiveExponent = 13;
// Ten to the ninth is below 2^32, so ToDecimalDigits gets nine decimal digits out of each
// single-limb division.
constexpr std::uint32_t kBillion = 1'000'000'000;  // 10^9, the decimal chunk

}  // namespace

// Limbs run from least to most significant; Trim then drops empty top limbs, so a value of 5 has
// size 1 and 0 has size 0.
BigInteger::BigInteger(std::uint64_t value) : BigInteger() {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = 2;
    Trim();
}

// Limbs at and above size_ keep whatever they held before, so code that reads or widens past size_
// must clear or overwrite them first.
BigInteger& BigInteger::operator=(const BigInteger& other) {
    // Only the limbs in use are copied: the array is large, the values mostly small.
    std::copy_n(other.limbs_.begin(), other.size_, limbs_.begin());
    size_ = other.size_;
    return *this;
}

// The first chunk takes the leftover length so that every later chunk is exactly nine digits; for
// 13 digits that is 4, then 9: result = first * 10^9 + second. Digits must be '0' to '9'; an empty
// view gives zero.
BigInteger BigInteger::FromDecimalDigits(std::string_view digits) {
    BigInteger result;
    std::size_t chunkLength = digits.size() % 9;
    if (chunkLength == 0) chunkLength = 9;
    std::size_t position = 0;
    while (position < digits.size()) {
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t i = 0; i < chunkLength; ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[position + i] - '0');
            scale *= 10;
        }
        result.MultiplyBy(scale);
        result.Add(chunk);
        position += chunkLength;
        chunkLength = 9;
    }
    return result;
}

// For example, size 2 with a top limb of 1 gives 32 + 1 = 33.
int BigInteger::BitLength() const {
    if (size_ == 0) return 0;
    return (size_ - 1) * 32 + std::bit_width(limbs_[size_ - 1]);
}

// Returns bits position .. position + count - 1 as an integer, with count at most 64; limbs past
// size_ read as zero. For position 40: limbs 1 and 2 form low, limb 3 is high, and low is shifted
// right by 8.
std::uint64_t BigInteger::BitsAt(int position, int count) const {
    std::uint64_t result = 0;
    // Three limbs cover any 64-bit window; gather them, then shift into place.
    const int firstLimb = position / 32;
    const int offset = position % 32;
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    auto limbAt = [this](int index) -> std::uint64_t {
        return index >= 0 && index < size_ ? limbs_[index] : 0;
    };
    low = limbAt(firstLimb) | (limbAt(firstLimb + 1) << 32);
    high = limbAt(firstLimb + 2);
    result = low >> offset;
    if (offset != 0) result |= high << (64 - offset);
    if (count < 64) result &= (std::uint64_t{1} << count) - 1;
    return result;
}

// Tells whether any bit with an index below position is set. When position reaches past the top
// limb, fullLimbs is capped at size_ and every limb has already been checked.
bool BigInteger::AnyBitBelow(int position) const {
    if (position <= 0) return false;
    const int fullLimbs = std::min(position / 32, size_);
    for (int i = 0; i < fullLimbs; ++i) {
        if (limbs_[i] != 0) return true;
    }
    const int rest = position % 32;
    if (rest == 0 || fullLimbs >= size_ || fullLimbs < position / 32) return false;
    return (limbs_[fullLimbs] & ((1u << rest) - 1)) != 0;
}

// The loop stops as soon as the carry is spent, and a new limb is added only when the carry leaves
// the top one.
void BigInteger::Add(std::uint32_t value) {
    std::uint64_t carry = value;
    for (int i = 0; carry != 0 && i < size_; ++i) {
        carry += limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0) {
        CheckCapacity(size_ + 1);
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
}

// A zero factor gives size 0, which is how zero is held. limb * factor + carry stays below 2^64.
void BigInteger::MultiplyBy(std::uint32_t factor) {
    if (factor == 0) {
        size_ = 0;
        return;
    }
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
        carry += std::uint64_t{limbs_[i]} * factor;
        limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0) {
        CheckCapacity(size_ + 1);
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
}

// Capacity is checked up front so the whole product fits. It is built in a separate integer
// because both operands are still read while it is written.
void BigInteger::MultiplyByLimbs(std::span<const std::uint32_t> factor) {
    const int factorSize = static_cast<int>(factor.size());
    if (IsZero() || factorSize == 0) {
        size_ = 0;
        return;
    }
    CheckCapacity(size_ + factorSize);
    // Schoolbook, the longer operand in the inner loop: each limb of the
    // shorter times the whole longer, added in at its place. A limb product
    // plus two limbs, (2^32 - 1)^2 + 2 (2^32 - 1), is 2^64 - 1 at most, so
    // the 64-bit sum never overflows.
    std::span<const std::uint32_t> shorter(limbs_.data(), static_cast<std::size_t>(size_));
    std::span<const std::uint32_t> longer = factor;
    if (shorter.size() > longer.size()) std::swap(shorter, longer);
    BigInteger product;
    std::fill_n(product.limbs_.begin(), size_ + factorSize, 0u);
    for (std::size_t i = 0; i < shorter.size(); ++i) {
        const std::uint64_t digit = shorter[i];
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < longer.size(); ++j) {
            carry += digit * longer[j] + product.limbs_[i + j];
            product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        // This is a plain store and not an addition: earlier rows reached only up to index i - 1 +
        // longer.size().
        product.limbs_[i + longer.size()] = static_cast<std::uint32_t>(carry);
    }
    product.size_ = size_ + factorSize;
    product.Trim();
    *this = product;
}

// The small factors are applied first, then at most one multiplication by a stored power. For
// example, 30 with nothing stored is 5^13 twice, then 5^4 = 625.
void BigInteger::MultiplyByPowerOfFive(int exponent) {
    // One 32-bit factor at a time costs about the square of the result's
    // length over 2 limb products; a stored 5^(256 i) leaves only the rest,
    // below 5^256, to go that way, and then one product by the stored power.
    const int stored = std::min(exponent / kBigPowerOfFiveStep, kBigPowersOfFiveCount);
    exponent -= stored * kBigPowerOfFiveStep;
    while (exponent >= kLargestPowerOfFiveExponent) {
        MultiplyBy(kLargestPowerOfFiveInLimb);
        exponent -= kLargestPowerOfFiveExponent;
    }
    // Below 5^13 here, so it fits in 32 bits.
    std::uint32_t rest = 1;
    for (int i = 0; i < exponent; ++i) rest *= 5;
    MultiplyBy(rest);
    if (stored > 0) {
        const auto limbs = kBigPowersOfFiveLimbs.begin();
        MultiplyByLimbs(
            {limbs + kBigPowersOfFiveOffsets[stored - 1], limbs + kBigPowersOfFiveOffsets[stored]});
    }
}

// Runs from the top limb down, so each source limb is read before its slot is written. The extra
// top limb is cleared first because the loop ORs into it. For 40 bits: one limb shift and eight
// bits within each limb.
void BigInteger::ShiftLeft(int bits) {
    if (size_ == 0 || bits == 0) return;
    const int limbShift = bits / 32;
    const int bitShift = bits % 32;
    CheckCapacity(size_ + limbShift + 1);
    limbs_[size_ + limbShift] = 0;
    for (int i = size_ - 1; i >= 0; --i) {
        const std::uint64_t shifted = std::uint64_t{limbs_[i]} << bitShift;
        limbs_[i + limbShift + 1] |= static_cast<std::uint32_t>(shifted >> 32);
        limbs_[i + limbShift] = static_cast<std::uint32_t>(shifted);
    }
    std::fill_n(limbs_.begin(), limbShift, 0u);
    size_ += limbShift + 1;
    Trim();
}

// Working from the top limb down, the remainder stays below divisor, so each quotient limb fits in
// 32 bits.
std::uint32_t BigInteger::DivideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
        const std::uint64_t current = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

// Each chunk gives exactly nine digits, leading zeros included, in reverse order; the number's
// leading zeros are removed at the end. For example, 10^9 + 5 gives "1000000005".
std::string BigInteger::ToDecimalDigits() const {
    if (size_ == 0) return "0";
    BigInteger rest = *this;
    std::string reversed;
    while (!rest.IsZero()) {
        std::uint32_t chunk = rest.DivideBy(kBillion);
        for (int i = 0; i < 9; ++i) {
            reversed.push_back(static_cast<char>('0' + chunk % 10));
            chunk /= 10;
        }
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
}

// Relies on Trim leaving no zero top limb, so a larger size means a larger value. Returns -1, 0 or
// 1.
int Compare(const BigInteger& left, const BigInteger& right) {
    if (left.size_ != right.size_) return left.size_ < right.size_ ? -1 : 1;
    for (int i = left.size_ - 1; i >= 0; --i) {
        if (left.limbs_[i] != right.limbs_[i]) return left.limbs_[i] < right.limbs_[i] ? -1 : 1;
    }
    return 0;
}

void BigInteger::Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

// Called before any write past size_; asking for more than kCapacityLimbs throws
// std::length_error.
void BigInteger::CheckCapacity(int limbs) const {
    if (limbs > kCapacityLimbs) throw std::length_error("BigInteger capacity exceeded");
}

}  // namespace kalkulacka
