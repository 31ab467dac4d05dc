// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
class QWidget;

namespace kalkulacka {

// Where a window goes so that its frame, the client area grown by the given
// margins, lies wholly in the available area, moved by the least amount; a
// window larger than the area keeps its top-left corner in it. framePosition
// is the frame's top-left corner, clientSize the size inside the frame.
QPoint LeastMoveOnto(const QPoint& framePosition, const QSize& clientSize, const QMargins& frame,
                     const QRect& available);

// Moves the window onto the available area of the screen at its stored place
// (or of the primary screen when no screen is there). The frame counts as
// soon as the window system tells its size: until the window is shown that
// is often not yet known, so the window is placed again, once, when it is.
void PlaceOnScreen(QWidget* window);

}  // namespace kalkulacka
