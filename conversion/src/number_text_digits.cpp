// SPDX-License-Identifier: MIT
#include "number_text_digits.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "big_integer.h"
#include "decimal_rounding.h"
#include "reciprocal_powers_of_five.h"
#include "wide_integer.h"

namespace kalkulacka {

namespace {

constexpr std::size_t kFirstStageDigits = 17;
constexpr std::size_t kShownDigits = 15;

// The decimal exponent of the leading digit of a value of b bits, or one
// less: floor(log10(2^(b - 1))).
int LeadingPowerOfTen(const BinaryValue& value) {
    return FloorLog10OfPowerOfTwo(std::bit_width(value.Mantissa) + value.Exponent - 1);
}

// Shortens digits (value = digits * 10^exponent) to count digits, adjusting
// the exponent; roundUp decides from the digit after the kept ones and
// whether anything non-zero follows it.
template <typename RoundUp>
void Shorten(std::string& digits, int& exponent, std::size_t count, RoundUp roundUp) {
    if (digits.size() <= count) return;
    const char next = digits[count];
    const bool laterNonZero = digits.find_first_not_of('0', count + 1) != std::string::npos;
    exponent += static_cast<int>(digits.size() - count);
    digits.resize(count);
    if (roundUp(next, laterNonZero, digits.back()) && IncrementLastDigit(digits)) {
        // 99..9 + 1 = 100..0: a 1 and zeros, one place up.
        digits.front() = '1';
        ++exponent;
    }
}

// The first 18 or 19 decimal digits of a value below about 10^18, with a
// final "1" standing for any non-zero digits after them, so that digits *
// 10^exponent rounds like the exact value: m * 2^e * 10^scale =
// m * 5^scale * 2^(e + scale), a product and a shift whose lost bits say
// whether the value is inexact. The big integer holds m * 5^scale, about 800
// bits at most, where writing the whole expansion of m * 2^e would take
// hundreds of digits. False for larger values.
bool ScaledValueDigits(const BinaryValue& value, std::string& digits, int& exponent) {
    const int scale = 17 - LeadingPowerOfTen(value);
    if (scale < 0) return false;
    BigInteger scaled(value.Mantissa);
    scaled.MultiplyByPowerOfFive(scale);
    const int shift = -value.Exponent - scale;
    if (shift < 0) scaled.ShiftLeft(-shift);
    const int dropped = shift < 0 ? 0 : shift;
    // By the choice of scale the integer part has 18 or 19 digits: below 2^64.
    assert(scaled.BitLength() - dropped <= 64);
    digits = std::to_string(scaled.BitsAt(dropped, 64));
    exponent = -scale;
    if (scaled.AnyBitBelow(dropped)) {
        digits += '1';
        --exponent;
    }
    return true;
}

// The same 18 or 19 leading digits and sticky "1" for a value too large for
// 128 bits. With k = lowerPowerOfTen - 17, the digits are those of the
// quotient V = m * 2^e / 10^k = m * 2^(e - k) / 5^k, which has 18 or 19
// integer digits. The table's R = ceil(2^(b + 127) / 5^k), b the bit length
// of 5^k, turns the division into one wide multiplication:
// A = m * R / 2^s with s = k + b + 127 - e. Since R exceeds 2^(b + 127) / 5^k
// by less than 1, A exceeds V by less than m / 2^s, and 5^k < 2^b makes that
// less than V / 2^127 < 2^-63 (V < 2^64). So when A's fraction is at least
// 2^-63, V lies strictly between floor(A) and floor(A) + 1: its digits are
// floor(A) and it is inexact. Otherwise V may be an integer (10^22 is), and
// the exact path decides.
bool LargeValueDigits(const BinaryValue& value, std::string& digits, int& exponent) {
    const int lowerPowerOfTen = LeadingPowerOfTen(value);
    const int k = lowerPowerOfTen - 17;
    if (value.Exponent <= 0 || k < 1 || k > kLargestReciprocalExponent) return false;
    const int shift = k + PowerOfFiveBitLength(k) + 127 - value.Exponent;
    // 10^17 <= A < 2^64 and m * R < 2^192 bound the shift.
    assert(shift >= 64 && shift < 192);
    const UInt192 product = MultiplyWide(value.Mantissa, kReciprocalPowersOfFive[k]);
    const std::uint64_t fractionTop63 = BitsFrom(product, shift - 63) & ~(std::uint64_t{1} << 63);
    if (fractionTop63 == 0) return false;
    digits = std::to_string(BitsFrom(product, shift));
    digits += '1';
    exponent = k - 1;
    return true;
}

}  // namespace

ScientificDigits NumberTextDigits(const BinaryValue& value) {
    ScientificDigits result;
    if (value.Mantissa == 0) {
        result.Digits.assign(kShownDigits, '0');
        return result;
    }

    std::string digits;
    int exponent = 0;
    if (!ScaledValueDigits(value, digits, exponent) && !LargeValueDigits(value, digits, exponent)) {
        // The exact decimal expansion: m * 2^e is an integer times 2^e for
        // e >= 0, and m * 5^-e * 10^e otherwise.
        BigInteger exact(value.Mantissa);
        if (value.Exponent >= 0) {
            exact.ShiftLeft(value.Exponent);
        } else {
            exact.MultiplyByPowerOfFive(-value.Exponent);
            exponent = value.Exponent;
        }
        digits = exact.ToDecimalDigits();
    }

    // First stage: the nearest 17-digit value, ties to even (a double can lie
    // exactly halfway, e.g. 1125899906842623.75). How such a tie goes never
    // shows in the 15 digits: only an odd 17th digit can carry into the 16th.
    Shorten(digits, exponent, kFirstStageDigits, RoundsUpToNearestEven);
    // Second stage: from those 17 digits to 15 by the 16th digit alone. So a
    // tie at the 15th digit goes away from zero, and a value just below a
    // half at the 16th rounds up when the first stage lifted it to the half.
    Shorten(digits, exponent, kShownDigits, [](char next, bool, char) { return next >= '5'; });

    result.Exponent = exponent + static_cast<int>(digits.size()) - 1;
    digits.resize(kShownDigits, '0');
    result.Digits = std::move(digits);
    return result;
}

}  // namespace kalkulacka
