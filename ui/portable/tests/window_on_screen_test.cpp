// SPDX-License-Identifier: MIT
// Where the window opens, counting the frame around its client area.

#include "window_on_screen.h"

#include <gtest/gtest.h>

using namespace kalkulacka;

namespace {

struct Placement {
    const char* What;
    ScreenPoint Stored;  // the frame's stored top-left corner
    FrameMargins Frame;
    ScreenArea Area;
    ScreenPoint Expected;
};

// The calculator's client area, 622 × 441, stored at 1107, 126. A frame of
// 30 pixels of title bar and 4 of border on the other sides makes the
// window 630 × 475.
constexpr FrameMargins kTitled{4, 30, 4, 4};
constexpr FrameMargins kNoFrame{};
constexpr Placement kPlacements[] = {
    {"fits, with its frame", {1107, 126}, kTitled, {0, 0, 1920, 1080}, {1107, 126}},
    {"frame touches right and bottom", {1290, 605}, kTitled, {0, 0, 1920, 1080}, {1290, 605}},
    // 1290 + 630 = 1920: one more pixel and the right border would be off.
    {"right border one pixel off", {1291, 126}, kTitled, {0, 0, 1920, 1080}, {1290, 126}},
    {"bottom border one pixel off", {100, 606}, kTitled, {0, 0, 1920, 1080}, {100, 605}},
    // 1366 - 630 = 736, not the 744 the client area alone would give.
    {"laptop: out on the right", {1107, 126}, kTitled, {0, 0, 1366, 768}, {736, 126}},
    // 768 - 475 = 293, not the 327 the client area alone would give.
    {"laptop: out right and below", {1107, 500}, kTitled, {0, 0, 1366, 768}, {736, 293}},
    {"small screen", {1107, 126}, kTitled, {0, 0, 800, 500}, {170, 25}},
    {"small screen, no frame", {1107, 126}, kNoFrame, {0, 0, 800, 500}, {178, 59}},
    {"out left and above: the title bar comes back", {-50, -10}, kTitled, {0, 0, 1366, 768}, {0, 0}},
    {"area below a panel, not at the origin", {1107, 10}, kTitled, {1366, 30, 800, 570}, {1366, 30}},
    {"uneven frame", {1107, 126}, {10, 20, 30, 40}, {0, 0, 1366, 768}, {704, 126}},
    {"larger than the area: top-left kept inside", {1107, 126}, kTitled, {0, 0, 600, 400}, {0, 0}},
};

TEST(WindowOnScreen, TheWholeFrameIsMovedOntoTheArea) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.What);
        const ScreenPoint placed =
            FramePlacedOnto(placement.Stored, 622, 441, placement.Frame, placement.Area);
        EXPECT_EQ(placed.X, placement.Expected.X);
        EXPECT_EQ(placed.Y, placement.Expected.Y);
    }
}

}  // namespace
