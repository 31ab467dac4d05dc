// SPDX-License-Identifier: MIT
#pragma once

namespace kalkulacka {

// A rectangle in pixels: its top-left corner and its size.
struct Box {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const Box&, const Box&) = default;
};

// The size of a picture, a client area or a window, in pixels.
struct Extent {
    int Width = 0;
    int Height = 0;

    friend bool operator==(const Extent&, const Extent&) = default;
};

}  // namespace kalkulacka
