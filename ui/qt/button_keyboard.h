// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kalkulacka {

// Return and keypad Enter press the window's push button that has the
// focus, as Space does. No button is the window's default button: Enter
// elsewhere (in the entry) presses nothing.
void PressFocusedButtonWithEnter(QWidget* window);

}  // namespace kalkulacka
