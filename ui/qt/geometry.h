// SPDX-License-Identifier: MIT
#pragma once
// Qt's rectangles and sizes as the portable code's boxes and extents.

#include <QRect>
#include <QSize>

#include "box.h"

namespace kalkulacka {

inline Box BoxOf(const QRect& rectangle) {
    return {rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()};
}

inline QRect RectOf(const Box& box) { return {box.Left, box.Top, box.Width, box.Height}; }

inline Extent ExtentOf(const QSize& size) { return {size.width(), size.height()}; }

}  // namespace kalkulacka
