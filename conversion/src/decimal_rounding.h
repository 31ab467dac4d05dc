// SPDX-License-Identifier: MIT
#pragma once
// Rounding a run of ASCII decimal digits to fewer digits.

#include <cstddef>
#include <span>

namespace kalkulacka {

// Round to nearest, ties to even: whether the kept digits go up by one unit,
// given the first dropped digit, whether any later dropped digit is non-zero,
// and the last kept digit.
inline bool RoundsUpToNearestEven(char next, bool laterNonZero, char last) {
    return next > '5' || (next == '5' && (laterNonZero || (last - '0') % 2 != 0));
}

// Adds one unit in the last place; returns whether it carried out of the
// first digit (all digits are then zeros, and the value is 1 followed by them).
inline bool IncrementLastDigit(std::span<char> digits) {
    for (std::size_t position = digits.size(); position-- > 0;) {
        if (digits[position] != '9') {
            ++digits[position];
            return false;
        }
        digits[position] = '0';
    }
    return true;
}

}  // namespace kalkulacka
