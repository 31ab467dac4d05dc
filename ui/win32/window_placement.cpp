#include "window_placement.h"

#include <algorithm>

namespace {

int PlacedAlong(int start, int length, int areaStart, int areaLength) {
    const int latestStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, latestStart));
}

}  // namespace

Box PlacedInside(Box window, Box workArea) {
    window.Left = PlacedAlong(window.Left, window.Width, workArea.Left, workArea.Width);
    window.Top = PlacedAlong(window.Top, window.Height, workArea.Top, workArea.Height);
    return window;
}
