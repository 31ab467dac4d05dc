#include "decimal_to_extended.h"

#include <algorithm>
#include <string>

namespace {

// Outside these decimal magnitudes of the leading digit no exact arithmetic
// is needed: 10^4933 is beyond the largest extended value (about 1.19E4932)
// and 10^-4951 is below half the smallest subnormal (about 1.82E-4951).
constexpr int kLargestFiniteLeadingPower = 4932;
constexpr int kSmallestNonZeroLeadingPower = -4952;

struct ReducedDecimal {
    std::string Digits;  // 1 to 28 digits, the first non-zero
    int Exponent = 0;    // value = Digits * 10^Exponent
};

// The reduction to 28 significant digits: the 29th digit rounds the 28th,
// later digits only decide a 29th digit of exactly 5 (ties to even).
ReducedDecimal ReduceSignificantDigits(std::string_view digits, int decimalExponent) {
    ReducedDecimal reduced;
    if (digits.size() <= kSignificantDecimalDigits) {
        reduced.Digits = std::string(digits);
        reduced.Exponent = decimalExponent;
        return reduced;
    }
    reduced.Digits = std::string(digits.substr(0, kSignificantDecimalDigits));
    reduced.Exponent = decimalExponent + static_cast<int>(digits.size()) - kSignificantDecimalDigits;
    const char roundingDigit = digits[kSignificantDecimalDigits];
    const bool laterNonZero = digits.find_first_not_of('0', kSignificantDecimalDigits + 1) !=
                              std::string_view::npos;
    const bool lastIsOdd = (reduced.Digits.back() - '0') % 2 != 0;
    const bool roundUp = roundingDigit > '5' || (roundingDigit == '5' && (laterNonZero || lastIsOdd));
    if (roundUp) {
        int position = kSignificantDecimalDigits - 1;
        while (position >= 0 && reduced.Digits[position] == '9') reduced.Digits[position--] = '0';
        if (position < 0) {
            // 99...9 + 1: one digit more, which is a 1 followed by zeros.
            reduced.Digits.resize(1);
            reduced.Digits[0] = '1';
            reduced.Exponent += kSignificantDecimalDigits;
        } else {
            ++reduced.Digits[position];
        }
    }
    return reduced;
}

}  // namespace

BinaryValue DecimalToExtended(bool negative, std::string_view digits, int decimalExponent) {
    BinaryValue result;
    result.Negative = negative;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string_view::npos) return result;  // a zero of the sign
    digits.remove_prefix(firstNonZero);

    ReducedDecimal reduced = ReduceSignificantDigits(digits, decimalExponent);
    // Trailing zeros only make the integers larger.
    const std::size_t lastNonZero = reduced.Digits.find_last_not_of('0');
    reduced.Exponent += static_cast<int>(reduced.Digits.size() - 1 - lastNonZero);
    reduced.Digits.resize(lastNonZero + 1);

    const long long leadingPower =
        static_cast<long long>(reduced.Exponent) + static_cast<long long>(reduced.Digits.size()) - 1;
    if (leadingPower > kLargestFiniteLeadingPower) {
        result.kind = BinaryValue::Kind::Infinity;
        return result;
    }
    if (leadingPower < kSmallestNonZeroLeadingPower) return result;

    BigInteger significand = BigInteger::FromDecimalDigits(reduced.Digits);
    BinaryValue rounded;
    if (reduced.Exponent >= 0) {
        // An integer: exact, so only the final rounding is inexact.
        significand.MultiplyByPowerOfTen(reduced.Exponent);
        rounded = RoundToFormat(significand, false, 0, ExtendedFormat);
    } else {
        // digits / 10^j = (digits / 5^j) * 2^-j. Scale the numerator so that
        // the quotient has at least 66 bits: 64 for the mantissa, one for the
        // half and one spare, with the remainder standing for everything below.
        const int j = -reduced.Exponent;
        const BigInteger divisor = BigInteger::PowerOfFive(j);
        const int scale = std::max(0, divisor.BitLength() - significand.BitLength() + 66);
        significand.ShiftLeft(scale);
        BigInteger quotient;
        const bool remainderNonZero = Divide(significand, divisor, quotient);
        rounded = RoundToFormat(quotient, remainderNonZero, -j - scale, ExtendedFormat);
    }
    rounded.Negative = negative;
    return rounded;
}
