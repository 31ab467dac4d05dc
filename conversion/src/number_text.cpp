// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "number_text_digits.h"
#include "float_layout.h"
#include "numeral.h"
#include "plain_amount.h"

namespace kalkulacka {

namespace {

// Plain notation is used for decimal exponents in this range.
constexpr int kSmallestPlainExponent = -5;
constexpr int kLargestPlainExponent = 14;

bool IsTrimmed(char character) { return static_cast<unsigned char>(character) <= 32; }

[[noreturn]] void ThrowInvalid(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 22);
    message += '"';
    message += text;
    message += "\" is an invalid float";
    throw EConvertError(std::move(message));
}

// Digits without their trailing zeros.
std::string_view WithoutTrailingZeros(std::string_view digits) {
    const std::size_t last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view{} : digits.substr(0, last + 1);
}

}  // namespace

long double StrToFloat(std::string_view text, const FormatSettings& settings) {
    // Most amounts are short and plainly typed, and read in one pass.
    if (const std::optional<BinaryValue> plain =
            ReadPlainAmount(text, settings.DecimalSeparator, settings.ThousandSeparator)) {
        return ToLongDouble(*plain);
    }

    // The separator tests look at the text as typed, before trimming.
    if (settings.ThousandSeparator != settings.DecimalSeparator &&
        text.find(settings.ThousandSeparator) != std::string_view::npos) {
        ThrowInvalid(text);
    }
    if (settings.DecimalSeparator != '.' && text.find('.') != std::string_view::npos) {
        ThrowInvalid(text);
    }

    // The first decimal separator becomes the point before the ends are
    // trimmed, so a separator that is a space or control character stays.
    const std::size_t point = text.find(settings.DecimalSeparator);
    const auto trimmed = [&](std::size_t position) {
        return position != point && IsTrimmed(text[position]);
    };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && trimmed(begin)) ++begin;
    while (end > begin && trimmed(end - 1)) --end;
    if (end - begin > kLongestNumeral) ThrowInvalid(text);

    std::array<char, kLongestNumeral> amount;
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(begin),
              text.begin() + static_cast<std::ptrdiff_t>(end), amount.begin());
    if (point != std::string_view::npos) amount[point - begin] = '.';

    const std::optional<BinaryValue> value = ReadNumeral({amount.data(), end - begin});
    if (!value) ThrowInvalid(text);
    return ToLongDouble(*value);
}

std::string FloatToStr(double value, const FormatSettings& settings) {
    const BinaryValue binary = FromDouble(value);
    if (binary.Kind == BinaryValueKind::Infinity) return binary.Negative ? "-Inf" : "+Inf";
    // Not produced by the conversion; written the way the parse reads it back.
    if (binary.Kind == BinaryValueKind::NotANumber) return "Nan";

    const ScientificDigits scientific = NumberTextDigits(binary);
    const std::string_view digits = scientific.Digits;
    const int exponent = scientific.Exponent;
    std::string text;
    // Zero, and so negative zero, carries no sign.
    if (binary.Negative && binary.Mantissa != 0) text += '-';

    if (exponent >= kSmallestPlainExponent && exponent <= kLargestPlainExponent) {
        std::string_view fraction;
        if (exponent >= 0) {
            text += digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            fraction = WithoutTrailingZeros(digits.substr(static_cast<std::size_t>(exponent) + 1));
        } else {
            text += '0';
            fraction = WithoutTrailingZeros(digits);
        }
        if (!fraction.empty()) {
            text += settings.DecimalSeparator;
            if (exponent < 0) text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += fraction;
        }
        return text;
    }

    text += digits[0];
    const std::string_view fraction = WithoutTrailingZeros(digits.substr(1));
    if (!fraction.empty()) {
        text += settings.DecimalSeparator;
        text += fraction;
    }
    text += 'E';
    if (exponent < 0) text += '-';
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

}  // namespace kalkulacka
