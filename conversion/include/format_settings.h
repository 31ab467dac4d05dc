// SPDX-License-Identifier: MIT
#pragma once
// The two separators numbers are read and written with.

namespace kalkulacka {

struct FormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
};

}  // namespace kalkulacka
