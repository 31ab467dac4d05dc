// SPDX-License-Identifier: MIT
// Where the window opens, counting the frame around its client area, and
// where a report box opens over it.

#include "window_on_screen.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kalkulacka;

namespace {

struct Placement {
    const char* What;
    int StoredLeft, StoredTop;  // the frame's stored top-left corner
    FrameMargins Frame;
    Box Area;
    int ExpectedLeft, ExpectedTop;
};

// The calculator's client area, 622 × 441, stored at 1107, 126. A frame of
// 30 pixels of title bar and 4 of border on the other sides makes the
// window 630 × 475.
constexpr FrameMargins kTitled{4, 30, 4, 4};
constexpr FrameMargins kNoFrame{};
constexpr Placement kPlacements[] = {
    {"fits, with its frame", 1107, 126, kTitled, {0, 0, 1920, 1080}, 1107, 126},
    {"frame touches right and bottom", 1290, 605, kTitled, {0, 0, 1920, 1080}, 1290, 605},
    // 1290 + 630 = 1920: one more pixel and the right border would be off.
    {"right border one pixel off", 1291, 126, kTitled, {0, 0, 1920, 1080}, 1290, 126},
    {"bottom border one pixel off", 100, 606, kTitled, {0, 0, 1920, 1080}, 100, 605},
    // 1366 - 630 = 736, not the 744 the client area alone would give.
    {"laptop: out on the right", 1107, 126, kTitled, {0, 0, 1366, 768}, 736, 126},
    // 768 - 475 = 293, not the 327 the client area alone would give.
    {"laptop: out right and below", 1107, 500, kTitled, {0, 0, 1366, 768}, 736, 293},
    {"small screen", 1107, 126, kTitled, {0, 0, 800, 500}, 170, 25},
    {"small screen, no frame", 1107, 126, kNoFrame, {0, 0, 800, 500}, 178, 59},
    {"out left and above: the title bar comes back", -50, -10, kTitled, {0, 0, 1366, 768}, 0, 0},
    {"area below a panel, not at the origin", 1107, 10, kTitled, {1366, 30, 800, 570}, 1366, 30},
    {"uneven frame", 1107, 126, {10, 20, 30, 40}, {0, 0, 1366, 768}, 704, 126},
    {"larger than the area: top-left kept inside", 1107, 126, kTitled, {0, 0, 600, 400}, 0, 0},
};

TEST(WindowOnScreen, TheWholeFrameIsMovedOntoTheArea) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.What);
        const Box frame =
            FrameAround(placement.StoredLeft, placement.StoredTop, {622, 441}, placement.Frame);
        const Box placed = PlacedInside(frame, placement.Area);
        EXPECT_EQ(placed, (Box{placement.ExpectedLeft, placement.ExpectedTop, frame.Width,
                               frame.Height}));
    }
}

struct BoxPlacement {
    const char* What;
    std::optional<Box> Owner;  // the owner's frame
    Box Area;
    int ExpectedLeft, ExpectedTop;
};

// A report box whose frame is 300 × 151, over the calculator's frame of
// 630 × 475 at 1107, 126.
constexpr Extent kReportFrame{300, 151};
const BoxPlacement kBoxPlacements[] = {
    // 1107 + (630 - 300) / 2 = 1272; 126 + (475 - 151) / 2 = 288.
    {"centred on its window", Box{1107, 126, 630, 475}, {0, 0, 1920, 1080}, 1272, 288},
    // (631 - 300) / 2 = 165.5: the odd pixel goes right, 1107 + 165.
    {"odd difference", Box{1107, 126, 631, 476}, {0, 0, 1920, 1080}, 1272, 288},
    // Centred at 1272 its frame would end at 1572, past 1366: 1366 - 300.
    {"window partly off the screen", Box{1107, 126, 630, 475}, {0, 0, 1366, 768}, 1066, 288},
    {"no window: centred on the area", std::nullopt, {0, 30, 1366, 738}, 533, 323},
    {"window far above and left", Box{-2000, -2000, 630, 475}, {0, 0, 1366, 768}, 0, 0},
    {"box larger than the area", Box{0, 0, 630, 475}, {0, 0, 200, 100}, 0, 0},
};

TEST(WindowOnScreen, AReportBoxIsCentredOnItsWindowAndKeptOnTheArea) {
    for (const BoxPlacement& placement : kBoxPlacements) {
        SCOPED_TRACE(placement.What);
        EXPECT_EQ(PlacedOverOwner(kReportFrame, placement.Owner, placement.Area),
                  (Box{placement.ExpectedLeft, placement.ExpectedTop, 300, 151}));
    }
}

}  // namespace
