// SPDX-License-Identifier: MIT
#include "numeral.h"

#include <array>

#include "decimal_to_extended.h"

namespace kalkulacka {

namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Only text is folded to lower case, so word must be given in lower case. Inf, INF and inf all
// match inf.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char letter = text[i];
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        if (letter != word[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<BinaryValue> ReadNumeral(std::string_view text) {
    // This limit also keeps every digit within the fixed digits buffer below.
    if (text.size() > kLongestNumeral) return std::nullopt;
    std::size_t position = 0;
    const auto atEnd = [&] { return position >= text.size(); };

    // The ends are already trimmed; one sign may lead.
    bool negative = false;
    if (!atEnd() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }

    // A first character that cannot begin a numeral leaves only the words inf and nan, in any
    // case, with the sign kept. An empty rest, as after a lone sign, matches neither and is
    // rejected.
    if (atEnd() || !(IsDigit(text[position]) || text[position] == '.' || text[position] == 'E' ||
                     text[position] == 'e')) {
        const std::string_view rest = text.substr(position);
        BinaryValue special;
        special.Negative = negative;
        if (EqualsIgnoringCase(rest, "inf")) {
            special.Kind = BinaryValueKind::Infinity;
            return special;
        }
        if (EqualsIgnoringCase(rest, "nan")) {
            special.Kind = BinaryValueKind::NotANumber;
            return special;
        }
        return std::nullopt;
    }

    // digits [. digits]: both runs may be empty. They are joined without the
    // point; an amount is at most 255 bytes long, so they fit.
    std::array<char, kLongestNumeral> digits;
    std::size_t digitCount = 0;
    while (!atEnd() && IsDigit(text[position])) digits[digitCount++] = text[position++];
    // Counting fraction digits moves the point into the exponent: 12.5E3 becomes digits 125 with
    // exponent 3 - 1 = 2.
    int fractionDigits = 0;
    if (!atEnd() && text[position] == '.') {
        ++position;
        while (!atEnd() && IsDigit(text[position])) {
            digits[digitCount++] = text[position++];
            ++fractionDigits;
        }
    }

    // E or e, then a sign and any digits, or at least one digit.
    int exponent = 0;
    if (!atEnd() && (text[position] == 'E' || text[position] == 'e')) {
        ++position;
        // An E with nothing after it is rejected, while a sign with no digits, as in 1E+, leaves
        // the exponent at 0.
        if (atEnd()) return std::nullopt;
        bool exponentNegative = false;
        if (text[position] == '+' || text[position] == '-') {
            exponentNegative = text[position] == '-';
            ++position;
        } else if (!IsDigit(text[position])) {
            return std::nullopt;
        }
        while (!atEnd() && IsDigit(text[position])) {
            // Once the exponent reaches the limit, further digits are consumed but not added, so
            // it stays at most 999999 and cannot overflow int.
            if (exponent < kExponentLimit) exponent = exponent * 10 + (text[position] - '0');
            ++position;
        }
        if (exponentNegative) exponent = -exponent;
    }

    // Any character left over, such as a second point or sign, makes the text not a number.
    if (!atEnd()) return std::nullopt;
    return DecimalToExtended(negative, std::string_view(digits.data(), digitCount),
                             exponent - fractionDigits);
}

}  // namespace kalkulacka
