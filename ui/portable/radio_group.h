// SPDX-License-Identifier: MIT
#pragma once
// The keyboard rule of a group of radio buttons.

#include <cstddef>
#include <optional>
#include <span>

namespace kalkulacka {

// Which radio button of a group is its only tab stop, given whether each is
// checked, in tab order: the checked one, or the first while none is
// checked. Nothing for an empty group.
std::optional<std::size_t> RadioGroupTabStop(std::span<const bool> checkedInTabOrder);

}  // namespace kalkulacka
