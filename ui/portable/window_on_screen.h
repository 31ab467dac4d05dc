// SPDX-License-Identifier: MIT
#pragma once
// Where a window opens: where it is stored when that fits the available area,
// otherwise moved by the least amount that brings it wholly inside; a window
// larger than the area keeps its top-left corner inside it. What must fit is
// the whole window as the user sees it: the client area with the frame the
// window system draws around it (title bar and borders). A report box opens
// centred on the window it reports for, by the same rule.

#include <algorithm>
#include <optional>

#include "box.h"

namespace kalkulacka {

// The window's start along one axis (left or top).
constexpr int PlacedAlong(int start, int length, int areaStart, int areaLength) {
    const int latestStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, latestStart));
}

// The window's frame moved into the available area; its size is kept.
constexpr Box PlacedInside(Box frame, const Box& area) {
    frame.Left = PlacedAlong(frame.Left, frame.Width, area.Left, area.Width);
    frame.Top = PlacedAlong(frame.Top, frame.Height, area.Top, area.Height);
    return frame;
}

// The widths of the frame on each side of the client area; all zero where
// the window system draws none or does not tell.
struct FrameMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The frame of a window whose frame's top-left corner is at left, top, around
// a client area of that size.
constexpr Box FrameAround(int left, int top, Extent client, FrameMargins frame) {
    return {left, top, frame.Left + client.Width + frame.Right,
            frame.Top + client.Height + frame.Bottom};
}

// A box's frame of that size centred on the owner's frame (on the area where
// it has none; the extra pixel of an odd difference goes right and down),
// then moved onto the area as a window is.
constexpr Box PlacedOverOwner(Extent frame, const std::optional<Box>& owner, const Box& area) {
    const Box over = owner.value_or(area);
    return PlacedInside({over.Left + (over.Width - frame.Width) / 2,
                         over.Top + (over.Height - frame.Height) / 2, frame.Width, frame.Height},
                        area);
}

}  // namespace kalkulacka
