// SPDX-License-Identifier: MIT
#pragma once
// Qt's rectangles as the portable code's boxes.

#include <QRect>

#include "box.h"

namespace kalkulacka {

inline Box BoxOf(const QRect& rectangle) {
    return {rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()};
}

}  // namespace kalkulacka
