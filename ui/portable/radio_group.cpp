// SPDX-License-Identifier: MIT
#include "radio_group.h"

namespace kalkulacka {

std::optional<std::size_t> RadioGroupTabStop(std::span<const bool> checkedInTabOrder) {
    if (checkedInTabOrder.empty()) return std::nullopt;
    for (std::size_t index = 0; index < checkedInTabOrder.size(); ++index)
        if (checkedInTabOrder[index]) return index;
    // When none is checked, the first in tab order is the stop: {false, true} gives 1 from the
    // loop, and {false, false} gives 0 here.
    return 0;
}

}  // namespace kalkulacka
