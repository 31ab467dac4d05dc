// SPDX-License-Identifier: MIT
#include "button_keyboard.h"

#include <QPushButton>

namespace kalkulacka {

void PressFocusedButtonWithEnter(QWidget* window) {
    // Outside a dialog an auto-default button takes Return and Enter only
    // while it has the focus; it never becomes a default for other widgets.
    for (QPushButton* button : window->findChildren<QPushButton*>()) button->setAutoDefault(true);
}

}  // namespace kalkulacka
