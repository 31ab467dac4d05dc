// SPDX-License-Identifier: MIT
#pragma once
// Text to number and number to text, following the two separators of the
// user's locale.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "extended.h"
#include "format_settings.h"

namespace kalkulacka {

// Raised for a text that is not a number; what() is the text between double
// quotes followed by " is an invalid float".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string message)
        : std::runtime_error(std::string()),
          message_(std::make_shared<const std::string>(std::move(message))) {}

    const char* what() const noexcept override { return message_->c_str(); }

    // The whole message: what() ends at the first NUL byte, and the text of
    // the entry field may hold one.
    const std::string& Message() const noexcept { return *message_; }

private:
    // Held once and shared by copies: the entry text can be megabytes long.
    std::shared_ptr<const std::string> message_;
};

// Reads an amount as an extended-precision value (64-bit mantissa).
Extended StrToFloat(std::string_view text, const FormatSettings& settings);

// Writes a double in the general format with up to 15 significant digits.
std::string FloatToStr(double value, const FormatSettings& settings);

}  // namespace kalkulacka
