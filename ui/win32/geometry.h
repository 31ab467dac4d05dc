// SPDX-License-Identifier: MIT
#pragma once
// Win32's rectangles as the portable code's boxes.

#include <windows.h>

#include "box.h"

namespace kalkulacka {

inline RECT RectOf(const Box& box) {
    return {box.Left, box.Top, box.Left + box.Width, box.Top + box.Height};
}

inline Box BoxOf(const RECT& rectangle) {
    return {rectangle.left, rectangle.top, rectangle.right - rectangle.left,
            rectangle.bottom - rectangle.top};
}

}  // namespace kalkulacka
