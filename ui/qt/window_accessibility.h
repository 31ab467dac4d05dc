// SPDX-License-Identifier: MIT
#pragma once

namespace kalkulacka {

// Screen readers are told that each window made from a stored description is
// a window (a frame), not a pane inside one.
void PresentFormsAsWindows();

}  // namespace kalkulacka
