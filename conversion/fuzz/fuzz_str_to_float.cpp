// SPDX-License-Identifier: MIT
// libFuzzer target: the first two bytes are the decimal and thousands
// separators, the rest is the amount text. Whatever StrToFloat accepts must
// print with FloatToStr and read back to a number that prints the same;
// whatever it rejects must be reported with the text whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "float_layout.h"
#include "number_text.h"

using namespace kalkulacka;

namespace {

// A decimal separator that is itself part of the numeral's grammar cannot
// be read back unambiguously, so the round trip is checked only for others.
bool CanRoundTrip(char separator) {
    const std::string_view grammar = "0123456789+-EeIiNnFfAa";
    return grammar.find(separator) == std::string_view::npos;
}

// The parsed value rounded to double as the press rounds it (beyond the
// double range, to infinity).
double RoundedToDouble(const Extended& value) {
    return ToDouble(RoundToFormat(FromExtended(value), kDoubleFormat));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const FormatSettings settings{static_cast<char>(data[0]), static_cast<char>(data[1])};
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    Extended value;
    try {
        value = StrToFloat(text, settings);
    } catch (const EConvertError& error) {
        const std::string expected = "\"" + std::string(text) + "\" is an invalid float";
        if (error.Message() != expected) std::abort();
        return 0;
    }
    if (!CanRoundTrip(settings.DecimalSeparator)) return 0;
    // Read back with the decimal separator only: the thousands separator may
    // be any byte, one the number text uses included.
    const FormatSettings readBack{settings.DecimalSeparator, settings.DecimalSeparator};
    const std::string shown = FloatToStr(RoundedToDouble(value), readBack);
    const Extended again = StrToFloat(shown, readBack);  // throws (and so fails) on error
    if (FloatToStr(RoundedToDouble(again), readBack) != shown) std::abort();
    return 0;
}
