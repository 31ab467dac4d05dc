#pragma once
// Where a window opens: where it is stored when that fits the available area,
// otherwise moved by the least amount that brings it wholly inside; a window
// larger than the area keeps its top-left corner inside it.

#include <algorithm>

#include "box.h"

namespace kalkulacka {

// The window's start along one axis (left or top).
constexpr int PlacedAlong(int start, int length, int areaStart, int areaLength) {
    const int latestStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, latestStart));
}

// The window's frame moved into the available area; its size is kept.
constexpr Box PlacedInside(Box window, const Box& area) {
    window.Left = PlacedAlong(window.Left, window.Width, area.Left, area.Width);
    window.Top = PlacedAlong(window.Top, window.Height, area.Top, area.Height);
    return window;
}

}  // namespace kalkulacka
