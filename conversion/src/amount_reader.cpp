// SPDX-License-Identifier: MIT
#include "amount_reader.h"

#include <cstddef>
#include <cstdint>

#include "decimal_to_extended.h"

namespace kalkulacka {

namespace {

// Longest amount once its ends are trimmed; longer ones are not numbers.
constexpr std::size_t kLongestAmount = 255;

// Exponents beyond this many decimal places give zero or infinity whatever
// the digits are, so larger ones are held at it.
constexpr int kExponentLimit = 100'000;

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

// Reads the amount's grammar over the text that is left after the separator
// tests and the trimming, in one pass.
class Reader {
public:
    explicit Reader(std::string_view text)
        : begin_(text.data()), end_(text.data() + text.size()), position_(begin_) {}

    bool Trim(const FormatSettings& settings);
    std::optional<BinaryValue> Read();

private:
    bool AtEnd() const { return position_ == end_; }
    // The symbol at the position; only call when not at the end.
    int Symbol() const {
        const int byte = static_cast<unsigned char>(*position_);
        return position_ == point_ || byte == pointByte_ ? kPoint : byte;
    }
    bool Accept(int symbol) {
        if (AtEnd() || Symbol() != symbol) return false;
        ++position_;
        return true;
    }
    bool RestEqualsIgnoringCase(std::string_view word) const;
    std::optional<BinaryValue> ReadWord(bool negative) const;
    std::string_view ReadDigits(std::uint64_t& joinedDigits);
    bool ReadExponent(int& exponent);

    const char* begin_;
    const char* end_;
    const char* position_;
    const char* point_ = nullptr;  // the decimal separator that is the point, when found by place
    int pointByte_ = kNoSeparator;  // a byte that is the point wherever it stands
};

// How the text is seen: the first decimal separator is the point, and the
// text is invalid when it holds a thousands separator (one other than the
// decimal separator) or, where the point is not ".", a ".". With the usual
// separators, neither a grammar character nor trimmed, every decimal
// separator can be seen as the point (any after the first is misplaced
// either way), a "." or thousands separator within the trimmed text is no
// grammar character, and only the trimmed ends need looking at. Other
// separators are found by searching the whole text first. False when the
// text is invalid.
bool Reader::Trim(const FormatSettings& settings) {
    const char decimal = settings.DecimalSeparator;
    const char thousands = settings.ThousandSeparator;
    const bool checkThousands = thousands != decimal;
    const std::string_view text(begin_, static_cast<std::size_t>(end_ - begin_));
    if (!IsNumeralCharacter(decimal) && !IsTrimmed(decimal) &&
        !(checkThousands && IsGrammarCharacter(thousands))) {
        pointByte_ = static_cast<unsigned char>(decimal);
    } else {
        if (checkThousands && text.find(thousands) != std::string_view::npos) return false;
        if (decimal != '.' && text.find('.') != std::string_view::npos) return false;
        const std::size_t point = text.find(decimal);
        if (point != std::string_view::npos) point_ = begin_ + point;
    }
    // The ends are trimmed after the point is placed: the point stays.
    const auto trimmed = [&](const char* position) {
        return position != point_ && IsTrimmed(*position);
    };
    for (; begin_ != end_ && trimmed(begin_); ++begin_) {
        if (checkThousands && *begin_ == thousands) return false;
    }
    for (; end_ != begin_ && trimmed(end_ - 1); --end_) {
        if (checkThousands && end_[-1] == thousands) return false;
    }
    position_ = begin_;
    return static_cast<std::size_t>(end_ - begin_) <= kLongestAmount;
}

bool Reader::RestEqualsIgnoringCase(std::string_view word) const {
    if (static_cast<std::size_t>(end_ - position_) != word.size()) return false;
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

// A run of digits, possibly empty, also joined into one word as they pass
// (which wraps beyond 19 digits, and is then not used).
std::string_view Reader::ReadDigits(std::uint64_t& joinedDigits) {
    const char* const begin = position_;
    for (; !AtEnd(); ++position_) {
        const int symbol = Symbol();
        if (!IsDigit(symbol)) break;
        joinedDigits = joinedDigits * 10 + static_cast<std::uint64_t>(symbol - '0');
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
    std::uint64_t joinedDigits = 0;
    const std::string_view integer = ReadDigits(joinedDigits);
    std::string_view fraction;
    if (Accept(kPoint)) fraction = ReadDigits(joinedDigits);
    int exponent = 0;
    if ((Accept('e') || Accept('E')) && !ReadExponent(exponent)) return std::nullopt;
    if (!AtEnd()) return std::nullopt;

    BinaryValue value = DecimalToExtended(joinedDigits, integer, fraction,
                                          exponent - static_cast<int>(fraction.size()));
    value.Negative = negative;
    return value;
}

}  // namespace

std::optional<BinaryValue> ReadAmount(std::string_view text, const FormatSettings& settings) {
    Reader reader(text);
    if (!reader.Trim(settings)) return std::nullopt;
    return reader.Read();
}

}  // namespace kalkulacka
