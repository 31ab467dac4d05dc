// SPDX-License-Identifier: MIT
#pragma once
// The significant digits the number text shows for a double.

#include <string>

#include "binary_rounding.h"

namespace kalkulacka {

struct ScientificDigits {
    std::string Digits;  // 15 digits, the first non-zero unless the value is zero
    int Exponent = 0;    // value = Digits[0].Digits[1..14] * 10^Exponent
};

// |value| (a finite double) rounded first to 17 significant digits (ties to
// even) and then to 15, where a 16th digit of 5 or more rounds up. Zero gives
// fifteen zeros with exponent 0.
ScientificDigits NumberTextDigits(const BinaryValue& value);

}  // namespace kalkulacka
