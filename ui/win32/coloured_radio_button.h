// SPDX-License-Identifier: MIT
#pragma once
// A radio button in the system's themed look with its caption in a colour of
// its own. A themed button draws its caption in the theme's text colour,
// whatever colour its parent names for it; so once the button has drawn
// itself (NM_CUSTOMDRAW), the parent draws the caption again in its colour.

#include <windows.h>
#include <commctrl.h>

namespace kalkulacka {

// The answer to NM_CUSTOMDRAW from the radio button. When it is themed, its
// caption is drawn again after it: the area beside the mark filled with the
// given brush, the caption in the given colour, the focus rectangle. An
// unthemed button takes the colour from WM_CTLCOLORSTATIC itself.
LRESULT DrawThemedRadioButtonInColour(const NMCUSTOMDRAW& draw, COLORREF captionColour,
                                     HBRUSH background);

}  // namespace kalkulacka
