// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <optional>
#include <string>
#include <utility>

#include "amount_reader.h"
#include "float_layout.h"
#include "number_text_digits.h"

namespace kalkulacka {

namespace {

// Plain notation is used for decimal exponents in this range.
constexpr int kSmallestPlainExponent = -5;
constexpr int kLargestPlainExponent = 14;

[[noreturn]] void ThrowInvalid(std::string_view text) {
    std::string message;
    // The 22 reserved bytes cover the two quotes and the 20 characters of the suffix.
    message.reserve(text.size() + 22);
    message += '"';
    message += text;
    message += "\" is an invalid float";
    throw EConvertError(std::move(message));
}

// Digits without their trailing zeros.
std::string_view WithoutTrailingZeros(std::string_view digits) {
    // All zeros or no digits give an empty view, so the caller writes no separator.
    const std::size_t last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view{} : digits.substr(0, last + 1);
}

}  // namespace

// ReadAmount yields nothing for text that is not a number, and that becomes an EConvertError
// quoting the text. Infinities and Nan are values and pass through ToExtended.
Extended StrToFloat(std::string_view text, const FormatSettings& settings) {
    const std::optional<BinaryValue> value = ReadAmount(text, settings);
    if (!value) ThrowInvalid(text);
    return ToExtended(*value);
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

    // Plain notation example: 1.5e-5 has digits 150000000000000 and exponent -5, so it is written
    // as 0, the separator, four zeros and 15, giving 0.000015.
    if (exponent >= kSmallestPlainExponent && exponent <= kLargestPlainExponent) {
        std::string_view fraction;
        if (exponent >= 0) {
            // The first exponent + 1 digits form the integer part. The exponent is at most 14, so
            // they stay within the 15 digits. For 123.45 (exponent 2) that is 123, leaving 45 as
            // the fraction.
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

    // Outside the range the text is one leading digit, the fraction and E with the exponent, with
    // no plus sign or padding: 1.5e20 gives 1.5E20 and 2.5e-7 gives 2.5E-7.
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
