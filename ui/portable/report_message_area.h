// SPDX-License-Identifier: MIT
#pragma once
// How much of the screen the error report's message may take, so that the
// rest of the box (the two "Press ..." lines and the buttons) is always
// shown whole, and whether the message needs a scroll bar to be read whole.

#include <functional>

namespace kalkulacka {

// What the window toolkit measures, in pixels.
struct ReportBoxMeasures {
    int AvailableWidth = 0;  // the screen's area for windows
    int AvailableHeight = 0;
    int FrameWidth = 0;  // the window frame, both sides together
    int FrameHeight = 0;
    int OtherWidth = 0;  // everything in the box beside the message (margins, icon)
    int OtherHeight = 0;  // everything above and below it ("Press ..." lines, buttons)
};

struct ReportMessageArea {
    int Width = 0;
    int Height = 0;
    bool Scrolled = false;  // the message is taller than the area: it scrolls
};

// naturalWidth: the widest line of the message, unwrapped.
// wrappedHeight(width): the message's height with its lines wrapped to at
// most width pixels (between words, or inside a word longer than a line).
// A line is at most half the screen wide, for easy reading; a message taller
// than the room left on the screen gets an area exactly that room's size.
ReportMessageArea PlaceReportMessage(const ReportBoxMeasures& measures, int naturalWidth,
                                     const std::function<int(int width)>& wrappedHeight);

}  // namespace kalkulacka
