// SPDX-License-Identifier: MIT
#pragma once

#include "form_description.h"

class QWidget;

namespace kalkulacka {

// Makes the window what the description says: its caption, place and colour,
// and its components as Qt widgets in stored order with their boxes, texts,
// fonts, colours, pictures and accessible names, stacked with the picture
// and the labels beneath the controls, in the stored tab order.
void BuildFromDescription(const FormDescription& description, QWidget* window);

}  // namespace kalkulacka
