// SPDX-License-Identifier: MIT
#include "amount_reader.h"

#include <cstdint>

#include "decimal_to_extended.h"
#include "short_decimal_to_extended.h"

namespace kalkulacka {

namespace {

// Up to 19 digits are below 10^19 < 2^64: they accumulate in one word.
constexpr std::size_t kLongestWordDigitRun = 19;

// The symbol the reader sees for the decimal separator that stands for the
// point; every other byte is seen as itself.
constexpr int kPoint = 256;
constexpr int kNoSeparator = -1;

bool IsDigit(int symbol) { return symbol >= '0' && symbol <= '9'; }
bool IsTrimmed(char character) { return static_cast<unsigned char>(character) <= 32; }

// A separator can stand where the grammar reads a character of its own.
bool IsNumeralCharacter(char character) {
    return IsDigit(character) || character == '+' || character == '-' || character == 'e' ||
           character == 'E';
}
bool IsGrammarCharacter(char character) {
    const std::string_view letters = "iInNfFaA.";  // of "Inf", "Nan" and the point
    return IsNumeralCharacter(character) || letters.find(character) != std::string_view::npos;
}

// The amount after the separator tests and the trimming: the bytes left and
// how the decimal separator among them is recognised.
struct Amount {
    const char* Begin;
    const char* End;
    const char* Point;  // the decimal separator that is the point, when found by place
    int PointByte;      // a byte that is the point wherever it stands, or kNoSeparator
};

// How the text is seen: the first decimal separator is the point, and the
// text is invalid when it holds a thousands separator (one other than the
// decimal separator) or, where the point is not ".", a ".". With the usual
// separators, neither a grammar character nor trimmed, every decimal
// separator can be seen as the point (any after the first is misplaced
// either way), a "." or thousands separator within the trimmed text is no
// grammar character, and only the trimmed ends need looking at. Other
// separators are found by searching the whole text first.
std::optional<Amount> Trim(std::string_view text, const FormatSettings& settings) {
    const char decimal = settings.DecimalSeparator;
    const char thousands = settings.ThousandSeparator;
    const bool checkThousands = thousands != decimal;
    Amount amount{text.data(), text.data() + text.size(), nullptr, kNoSeparator};
    if (!IsNumeralCharacter(decimal) && !IsTrimmed(decimal) &&
        !(checkThousands && IsGrammarCharacter(thousands))) {
        amount.PointByte = static_cast<unsigned char>(decimal);
    } else {
        if (checkThousands && text.find(thousands) != std::string_view::npos) return std::nullopt;
        if (decimal != '.' && text.find('.') != std::string_view::npos) return std::nullopt;
        const std::size_t point = text.find(decimal);
        if (point != std::string_view::npos) amount.Point = text.data() + point;
    }
    // The ends are trimmed after the point is placed: the point stays.
    const auto trimmed = [&](const char* position) {
        return position != amount.Point && IsTrimmed(*position);
    };
    for (; amount.Begin != amount.End && trimmed(amount.Begin); ++amount.Begin) {
        if (checkThousands && *amount.Begin == thousands) return std::nullopt;
    }
    for (; amount.End != amount.Begin && trimmed(amount.End - 1); --amount.End) {
        if (checkThousands && amount.End[-1] == thousands) return std::nullopt;
    }
    if (static_cast<std::size_t>(amount.End - amount.Begin) > kLongestAmount) return std::nullopt;
    return amount;
}

class Reader {
public:
    explicit Reader(const Amount& amount) : amount_(amount), position_(amount.Begin) {}

    std::optional<BinaryValue> Read();

private:
    bool AtEnd() const { return position_ == amount_.End; }
    // The symbol at the position; only call when not at the end.
    int Symbol() const {
        const int byte = static_cast<unsigned char>(*position_);
        return position_ == amount_.Point || byte == amount_.PointByte ? kPoint : byte;
    }
    bool Accept(int symbol) {
        if (AtEnd() || Symbol() != symbol) return false;
        ++position_;
        return true;
    }
    bool RestEqualsIgnoringCase(std::string_view word) const;
    std::optional<BinaryValue> ReadWord(bool negative) const;
    std::string_view ReadDigits(std::uint64_t& significand);
    bool ReadExponent(int& exponent);

    Amount amount_;
    const char* position_;
};

bool Reader::RestEqualsIgnoringCase(std::string_view word) const {
    if (static_cast<std::size_t>(amount_.End - position_) != word.size()) return false;
    Reader rest = *this;
    for (const char letter : word) {
        const int symbol = rest.Symbol();
        if (symbol != letter && symbol != letter - 'a' + 'A') return false;
        ++rest.position_;
    }
    return true;
}

// What follows the sign when it is no numeral: "Inf" or "Nan", in any case.
std::optional<BinaryValue> Reader::ReadWord(bool negative) const {
    BinaryValue special;
    special.Negative = negative;
    if (RestEqualsIgnoringCase("inf")) {
        special.Kind = BinaryValueKind::Infinity;
        return special;
    }
    if (RestEqualsIgnoringCase("nan")) {
        special.Kind = BinaryValueKind::NotANumber;
        return special;
    }
    return std::nullopt;
}

// A run of digits, possibly empty, also joined into significand as they pass
// (which wraps beyond 19 digits, and is then not used).
std::string_view Reader::ReadDigits(std::uint64_t& significand) {
    const char* const begin = position_;
    for (; !AtEnd(); ++position_) {
        const int symbol = Symbol();
        if (!IsDigit(symbol)) break;
        significand = significand * 10 + static_cast<std::uint64_t>(symbol - '0');
    }
    return {begin, static_cast<std::size_t>(position_ - begin)};
}

// After "E" or "e": a sign and any digits, or at least one digit.
bool Reader::ReadExponent(int& exponent) {
    bool negative = false;
    if (Accept('-')) {
        negative = true;
    } else if (!Accept('+') && (AtEnd() || !IsDigit(Symbol()))) {
        return false;
    }
    for (; !AtEnd() && IsDigit(Symbol()); ++position_) {
        if (exponent < kExponentLimit) exponent = exponent * 10 + (*position_ - '0');
    }
    if (negative) exponent = -exponent;
    return true;
}

std::optional<BinaryValue> Reader::Read() {
    const bool negative = Accept('-');
    if (!negative) Accept('+');
    if (AtEnd() || !(IsDigit(Symbol()) || Symbol() == kPoint || Symbol() == 'e' ||
                     Symbol() == 'E')) {
        return ReadWord(negative);
    }
    // digits [point digits] [exponent]; both runs may be empty.
    std::uint64_t significand = 0;
    DecimalDigits digits{ReadDigits(significand), {}};
    if (Accept(kPoint)) digits.Fraction = ReadDigits(significand);
    int exponent = 0;
    if ((Accept('e') || Accept('E')) && !ReadExponent(exponent)) return std::nullopt;
    if (!AtEnd()) return std::nullopt;

    const int decimalExponent = exponent - static_cast<int>(digits.Fraction.size());
    // Up to 19 digits were joined exactly; with a small exponent the word
    // path rounds them.
    if (digits.Integer.size() + digits.Fraction.size() <= kLongestWordDigitRun) {
        BinaryValue zero;
        zero.Negative = negative;
        if (significand == 0) return zero;  // at any exponent
        if (std::optional<BinaryValue> rounded = ShortDecimalToExtended(significand, decimalExponent)) {
            rounded->Negative = negative;
            return rounded;
        }
    }
    return DecimalToExtended(negative, digits, decimalExponent);
}

}  // namespace

std::optional<BinaryValue> ReadAmount(std::string_view text, const FormatSettings& settings) {
    const std::optional<Amount> amount = Trim(text, settings);
    if (!amount) return std::nullopt;
    return Reader(*amount).Read();
}

}  // namespace kalkulacka
