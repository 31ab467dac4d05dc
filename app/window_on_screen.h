#pragma once
// Where a window opens: where it is stored when that fits the available area,
// otherwise moved by the least amount that brings it wholly inside; a window
// larger than the area keeps its top-left corner inside it.

#include <algorithm>

// The window's start along one axis (left or top).
constexpr int PlacedAlong(int start, int length, int areaStart, int areaLength) {
    const int latestStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, latestStart));
}
