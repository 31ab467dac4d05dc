// SPDX-License-Identifier: MIT
#pragma once
// Where a window opens: where it is stored when that fits the available area,
// otherwise moved by the least amount that brings it wholly inside; a window
// larger than the area keeps its top-left corner inside it. What must fit is
// the whole window as the user sees it: the client area with the frame the
// window system draws around it (title bar and borders).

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

// The widths of the frame on each side of the client area; all zero where
// the window system draws none or does not tell.
struct FrameMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct ScreenPoint {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(ScreenPoint, ScreenPoint) = default;
};

struct ScreenArea {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// Where the frame's top-left corner goes, for a window whose frame is stored
// at framePosition around a client area of clientWidth × clientHeight.
constexpr ScreenPoint FramePlacedOnto(ScreenPoint framePosition, int clientWidth, int clientHeight,
                                      FrameMargins frame, ScreenArea area) {
    return {PlacedAlong(framePosition.X, frame.Left + clientWidth + frame.Right, area.X, area.Width),
            PlacedAlong(framePosition.Y, frame.Top + clientHeight + frame.Bottom, area.Y,
                        area.Height)};
}

}  // namespace kalkulacka
