#pragma once
// A radio button in the system's themed look with its caption in a colour of
// its own. A themed button draws its caption in the theme's text colour,
// whatever colour its parent names for it; so the parent draws such a button
// itself when it is asked to (NM_CUSTOMDRAW), with the theme's own parts.

#include <windows.h>
#include <commctrl.h>

// The answer to NM_CUSTOMDRAW from the radio button: drawn here (the
// background in the given brush, the theme's radio mark, the caption in the
// given colour, the focus rectangle) when the button is themed; otherwise
// left to the button, which takes its colour from WM_CTLCOLORSTATIC.
LRESULT DrawThemedRadioButtonInColor(const NMCUSTOMDRAW& draw, COLORREF captionColor,
                                     HBRUSH background);
