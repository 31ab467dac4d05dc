/*
 * Places the window's box inside the work area, fitting each axis separately through PlacedAlong.
 */
#include "window_placement.h"

#include "window_on_screen.h"

Box PlacedInside(Box window, Box workArea) {
    window.Left = PlacedAlong(window.Left, window.Width, workArea.Left, workArea.Width);
    window.Top = PlacedAlong(window.Top, window.Height, workArea.Top, workArea.Height);
    return window;
}
