// SPDX-License-Identifier: MIT
#include "press.h"

#include <utility>

namespace kalkulacka {

PressOutcome Press(std::string_view entryText, int checkedRow, Captions current,
                   const FormatSettings& settings) {
    PressOutcome outcome{std::move(current), nullptr};
    try {
        Convert(entryText, checkedRow, settings, outcome.NewCaptions);
    } catch (...) {
        outcome.Error = std::current_exception();
    }
    return outcome;
}

}  // namespace kalkulacka
