// SPDX-License-Identifier: MIT
#pragma once
// Which part of a picture a window shows. The picture is drawn at its natural
// size from its box's top-left corner and clipped to its box; the window's
// client area clips it again. The first frame needs only the part the window
// shows at first; an enlarged window can show more, up to all of the picture
// that lies in its box right of and below the client area's corner.

#include <algorithm>
#include <optional>

#include "box.h"

namespace kalkulacka {

constexpr bool IsEmpty(const Box& box) { return box.Width <= 0 || box.Height <= 0; }

// The pixels two boxes share; the all-zero box when they share none. Worked
// in long long: a box may reach to the end of int's range.
constexpr Box Intersection(const Box& a, const Box& b) {
    const long long left = std::max(a.Left, b.Left);
    const long long top = std::max(a.Top, b.Top);
    const long long right = std::min<long long>(1LL * a.Left + a.Width, 1LL * b.Left + b.Width);
    const long long bottom = std::min<long long>(1LL * a.Top + a.Height, 1LL * b.Top + b.Height);
    if (right <= left || bottom <= top) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// Whether every pixel of inner is in outer. An empty box has no pixel, so
// any box covers it: a window shrunk to nothing shows nothing new.
constexpr bool Covers(const Box& outer, const Box& inner) {
    return IsEmpty(inner) || Intersection(outer, inner) == inner;
}

// The part of the picture, in the picture's own pixels (its top-left pixel at
// 0, 0), that a client area of the given size shows when the picture's box
// lies at pictureBox in it; with no size, the part a client area of any size
// can show.
constexpr Box PicturePartShown(const Box& pictureBox, Extent picture,
                               std::optional<Extent> clientArea) {
    const Box drawn = Intersection({0, 0, pictureBox.Width, pictureBox.Height},
                                   {0, 0, picture.Width, picture.Height});
    // The client area's top-left corner, seen from the picture's.
    const int clientLeft = -pictureBox.Left;
    const int clientTop = -pictureBox.Top;
    if (clientArea)
        return Intersection(drawn, {clientLeft, clientTop, clientArea->Width, clientArea->Height});
    // Any size: only the corner limits what can be seen.
    return Intersection(drawn, {clientLeft, clientTop, drawn.Left + drawn.Width - clientLeft,
                                drawn.Top + drawn.Height - clientTop});
}

}  // namespace kalkulacka
