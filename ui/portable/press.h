// SPDX-License-Identifier: MIT
#pragma once
// One press of Prepocitaj on the calculator window.

#include "conversion.h"
#include "number_text.h"
#include "window_view.h"

namespace kalkulacka {

// Converts the amount in Edit1 to the checked currency and shows the new
// captions of Label2 and Label3, setting only a caption that changes, so that
// screen readers announce real changes only. Throws the conversion's error;
// a caption set before it stays shown, and the window is otherwise as it was.
void Press(WindowView& view, const FormatSettings& settings);

}  // namespace kalkulacka
