// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kalkulacka {

// Keeps the window's radio buttons reachable from the keyboard: the checked
// one is the group's only tab stop; while none is checked the first in tab
// order is. Arrow keys on a radio button choose the next (Down, Right) or
// previous (Up, Left) one in tab order, wrapping round.
void KeepRadioGroupKeyboardReachable(QWidget* window);

}  // namespace kalkulacka
