// SPDX-License-Identifier: MIT
#include "decimal_to_extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <optional>

#include "decimal_rounding.h"
#include "round_by_enclosure.h"
#include "round_at_halfway.h"
#include "short_decimal_to_extended.h"

namespace kalkulacka {

namespace {

// Only this many significant digits of a numeral count; the next one rounds
// the last of them and any further non-zero digit only breaks a tie.
constexpr int kSignificantDecimalDigits = 28;

// Outside these decimal magnitudes of the leading digit no exact arithmetic
// is needed: 10^4933 is beyond the largest extended value (about 1.19E4932)
// and 10^-4951 is below half the smallest subnormal (about 1.82E-4951).
constexpr int kLargestFiniteLeadingPower = 4932;
constexpr int kSmallestNonZeroLeadingPower = -4952;
// The reduced exponent lies within leadingPower - 27 .. leadingPower.
static_assert(kSmallestNonZeroLeadingPower - (kSignificantDecimalDigits - 1) >=
                  kSmallestEnclosedPowerOfFive &&
              kLargestFiniteLeadingPower <= kLargestEnclosedPowerOfFive);

struct ReducedDecimal {
    std::array<char, kSignificantDecimalDigits> Buffer;
    std::size_t Length = 0;  // 1 to 28 digits, the first non-zero
    int Exponent = 0;        // value = Digits() * 10^Exponent

    std::string_view Digits() const { return {Buffer.data(), Length}; }
};

// Whether any digit of run from position on is non-zero.
bool AnyNonZeroFrom(std::string_view run, std::size_t position) {
    return position < run.size() && run.find_first_not_of('0', position) != std::string_view::npos;
}

// The reduction to 28 significant digits: the 29th digit rounds the 28th,
// later digits only decide a 29th digit of exactly 5 (ties to even).
// The first digit of the runs is not zero.
ReducedDecimal ReduceSignificantDigits(std::string_view integer, std::string_view fraction,
                                       int decimalExponent) {
    const std::size_t integerLength = integer.size();
    const std::size_t length = integerLength + fraction.size();
    const auto at = [&](std::size_t i) {
        return i < integerLength ? integer[i] : fraction[i - integerLength];
    };
    ReducedDecimal reduced;
    reduced.Length = std::min(length, std::size_t{kSignificantDecimalDigits});
    const std::size_t fromInteger = std::min(integerLength, reduced.Length);
    std::copy_n(integer.begin(), fromInteger, reduced.Buffer.begin());
    std::copy_n(fraction.begin(), reduced.Length - fromInteger,
                reduced.Buffer.begin() + static_cast<std::ptrdiff_t>(fromInteger));
    reduced.Exponent = decimalExponent + static_cast<int>(length - reduced.Length);
    if (length > kSignificantDecimalDigits) {
        constexpr std::size_t kLater = kSignificantDecimalDigits + 1;
        const bool laterNonZero =
            AnyNonZeroFrom(integer, kLater) ||
            AnyNonZeroFrom(fraction, integerLength >= kLater ? 0 : kLater - integerLength);
        if (RoundsUpToNearestEven(at(kSignificantDecimalDigits), laterNonZero,
                                  reduced.Buffer[kSignificantDecimalDigits - 1]) &&
            IncrementLastDigit(reduced.Buffer)) {
            // 99...9 + 1 = 100...0: a 1 and zeros, one place up.
            reduced.Buffer[0] = '1';
            ++reduced.Exponent;
        }
    }
    // Trailing zeros only make the integers larger.
    while (reduced.Buffer[reduced.Length - 1] == '0') {
        --reduced.Length;
        ++reduced.Exponent;
    }
    return reduced;
}

// The runs without their leading zeros; false when every digit is zero.
bool SkipLeadingZeros(std::string_view& integer, std::string_view& fraction) {
    const std::size_t first = integer.find_first_not_of('0');
    if (first != std::string_view::npos) {
        integer.remove_prefix(first);
        return true;
    }
    integer = {};
    const std::size_t firstInFraction = fraction.find_first_not_of('0');
    if (firstInFraction == std::string_view::npos) return false;
    fraction.remove_prefix(firstInFraction);
    return true;
}

// The reduced digits, at most 28 of them (below 2^94), as one integer.
UInt128 DigitsValue(std::string_view digits) {
    assert(digits.size() <= kSignificantDecimalDigits);
    // Up to 19 digits fit in a word; the rest, at most 9, scale it.
    const std::size_t headLength = std::min(digits.size(), kLongestWordDigitRun);
    std::uint64_t head = 0;
    for (const char digit : digits.substr(0, headLength))
        head = head * 10 + static_cast<std::uint64_t>(digit - '0');
    std::uint64_t tail = 0;
    std::uint64_t scale = 1;
    for (const char digit : digits.substr(headLength)) {
        tail = tail * 10 + static_cast<std::uint64_t>(digit - '0');
        scale *= 10;
    }
    UInt128 value = MultiplyWide(head, scale);
    AddWide(value, UInt128{0, tail});
    return value;
}

}  // namespace

BinaryValue DecimalToExtended(std::uint64_t joinedDigits, std::string_view integer,
                              std::string_view fraction, int decimalExponent) {
    const BinaryValue zero;
    // Up to 19 digits were joined exactly as they were read; with a small
    // exponent the word path rounds them.
    if (integer.size() + fraction.size() <= kLongestWordDigitRun) {
        if (joinedDigits == 0) return zero;  // at any exponent
        if (const std::optional<BinaryValue> rounded =
                ShortDecimalToExtended(joinedDigits, decimalExponent)) {
            return *rounded;
        }
    }

    if (!SkipLeadingZeros(integer, fraction)) return zero;
    const ReducedDecimal reduced = ReduceSignificantDigits(integer, fraction, decimalExponent);
    const long long leadingPower =
        static_cast<long long>(reduced.Exponent) + static_cast<long long>(reduced.Length) - 1;
    if (leadingPower > kLargestFiniteLeadingPower) {
        BinaryValue infinity;
        infinity.Kind = BinaryValueKind::Infinity;
        return infinity;
    }
    if (leadingPower < kSmallestNonZeroLeadingPower) return zero;

    // Without their leading and trailing zeros, or once reduced, the digits
    // may fit in the word after all.
    const UInt128 digitsValue = DigitsValue(reduced.Digits());
    if (reduced.Length <= kLongestWordDigitRun) {
        if (const std::optional<BinaryValue> rounded =
                ShortDecimalToExtended(digitsValue.Low, reduced.Exponent)) {
            return *rounded;
        }
    }
    // Otherwise an enclosure of the value decides, unless the value lies
    // within the enclosure's width of a rounding boundary; only then does
    // exact arithmetic run.
    const EnclosedRounding enclosed = RoundByEnclosure(digitsValue, reduced.Exponent);
    if (enclosed.Decided()) return enclosed.FromBelow;
    return RoundAtHalfway(reduced.Digits(), digitsValue, reduced.Exponent, enclosed.FromBelow,
                          enclosed.FromAbove);
}

}  // namespace kalkulacka
