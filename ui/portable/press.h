// SPDX-License-Identifier: MIT
#pragma once
// One press of Prepocitaj as a window runs it: what the window shows before,
// what it shows after, and the error to report.

#include <exception>
#include <string_view>

#include "conversion.h"
#include "number_text.h"

namespace kalkulacka {

struct PressOutcome {
    Captions NewCaptions;  // captions set before a failure stay set
    std::exception_ptr Error;  // null when the press went through
};

// entryText is Edit1's text; checkedRow the Order of the checked choice (0 for
// none, see CheckedRow); current the captions of Label2 and Label3 now.
PressOutcome Press(std::string_view entryText, int checkedRow, Captions current,
                   const FormatSettings& settings);

}  // namespace kalkulacka
