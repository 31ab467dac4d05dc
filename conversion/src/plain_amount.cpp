// SPDX-License-Identifier: MIT
#include "plain_amount.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "decimal_to_extended.h"
#include "numeral.h"
#include "short_decimal_to_extended.h"

namespace kalkulacka {

namespace {

// 19 digits are below 10^19 < 2^64, so they accumulate in one word.
constexpr std::size_t kLongestPlainDigitRun = 19;

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The characters of the numeral grammar besides its point.
bool IsNumeralCharacter(char character) {
    return IsDigit(character) || character == '+' || character == '-' || character == 'e' ||
           character == 'E';
}

}  // namespace

std::optional<BinaryValue> ReadPlainAmount(std::string_view text, char decimalSeparator,
                                           char thousandSeparator) {
    // The full reading turns only the first decimal separator into the
    // point, rejects any thousand separator, and trims the ends. A separator
    // that is also a character of the grammar makes that order matter, so
    // such settings take the full reading. Otherwise the point is read only
    // as the decimal separator, and a text of grammar characters and one
    // separator has nothing to trim: any other character (a space, a thousand
    // separator, a second separator, a "." beside a "," point) ends this
    // reading.
    if (IsNumeralCharacter(decimalSeparator) ||
        (thousandSeparator != decimalSeparator && IsNumeralCharacter(thousandSeparator))) {
        return std::nullopt;
    }
    if (text.size() > kLongestNumeral) return std::nullopt;
    const char* position = text.data();
    const char* const end = position + text.size();

    BinaryValue result;
    if (position != end && (*position == '+' || *position == '-')) {
        result.Negative = *position == '-';
        ++position;
    }
    // A sign alone is no number.
    if (position == end) return std::nullopt;

    // digits [point digits]; both runs may be empty. The first 19 digits
    // are also joined into one integer as they pass.
    std::uint64_t significand = 0;
    const char* const integerDigits = position;
    for (; position != end && IsDigit(*position); ++position)
        significand = significand * 10 + static_cast<std::uint64_t>(*position - '0');
    const auto integerCount = static_cast<std::size_t>(position - integerDigits);
    const char* fractionDigits = position;
    if (position != end && *position == decimalSeparator) {
        fractionDigits = ++position;
        for (; position != end && IsDigit(*position); ++position)
            significand = significand * 10 + static_cast<std::uint64_t>(*position - '0');
    }
    const auto fractionCount = static_cast<std::size_t>(position - fractionDigits);

    // E or e, then a sign and any digits, or at least one digit.
    int exponent = 0;
    if (position != end && (*position == 'e' || *position == 'E')) {
        ++position;
        if (position == end) return std::nullopt;
        bool exponentNegative = false;
        if (*position == '+' || *position == '-') {
            exponentNegative = *position == '-';
            ++position;
        } else if (!IsDigit(*position)) {
            return std::nullopt;
        }
        for (; position != end && IsDigit(*position); ++position) {
            if (exponent < kExponentLimit) exponent = exponent * 10 + (*position - '0');
        }
        if (exponentNegative) exponent = -exponent;
    }
    if (position != end) return std::nullopt;

    const int decimalExponent = exponent - static_cast<int>(fractionCount);
    // Up to 19 digits are below 10^19 < 2^64 and joined exactly; beyond,
    // the integer wrapped and is not used.
    if (integerCount + fractionCount <= kLongestPlainDigitRun) {
        if (significand == 0) return result;  // a zero of the sign, at any exponent
        if (std::optional<BinaryValue> rounded =
                ShortDecimalToExtended(significand, decimalExponent)) {
            rounded->Negative = result.Negative;
            return rounded;
        }
    }
    // Longer digits, or a magnitude beyond the short path: the digits as one
    // run, without the point, as the full reading passes them on.
    if (fractionCount == 0) {
        return DecimalToExtended(result.Negative, {integerDigits, integerCount}, decimalExponent);
    }
    if (integerCount == 0) {
        return DecimalToExtended(result.Negative, {fractionDigits, fractionCount}, decimalExponent);
    }
    std::array<char, kLongestNumeral> digits;
    std::copy_n(integerDigits, integerCount, digits.begin());
    std::copy_n(fractionDigits, fractionCount,
                digits.begin() + static_cast<std::ptrdiff_t>(integerCount));
    return DecimalToExtended(result.Negative, {digits.data(), integerCount + fractionCount},
                             decimalExponent);
}

}  // namespace kalkulacka
