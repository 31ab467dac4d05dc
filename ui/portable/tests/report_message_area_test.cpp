// SPDX-License-Identifier: MIT
// The room the error report's box gives its message on the screen.

#include "report_message_area.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kalkulacka;

namespace {

// A font of 8-pixel letters on 16-pixel lines, wrapped anywhere.
int MessageHeight(int letters, int width) {
    const int perLine = std::max(1, width / 8);
    return std::max(1, (letters + perLine - 1) / perLine) * 16;
}

// A frame of 10 × 40 pixels, and 100 × 150 of the box beside and around the
// message.
ReportBoxMeasures OnScreen(int width, int height) { return {width, height, 10, 40, 100, 150}; }

struct Case {
    const char* What;
    ReportBoxMeasures Measures;
    int Letters;
    ReportMessageArea Expected;
};

// Room on 1920 × 1080: min(1920 / 2, 1920 - 10 - 100) = 960 wide,
// 1080 - 40 - 150 = 890 high. On 800 × 500: 400 × 310. On 1366 × 768:
// 683 × 578.
const Case kCases[] = {
    {"one letter", OnScreen(1920, 1080), 1, {8, 16, false}},
    {"a short message is as wide as it is", OnScreen(1920, 1080), 40, {320, 16, false}},
    // 1200 pixels of letters, 120 to a line of 960.
    {"150 letters wrap in two lines", OnScreen(1920, 1080), 150, {960, 32, false}},
    {"150 letters on the small screen", OnScreen(800, 500), 150, {400, 48, false}},
    // 32767 letters: 274 lines of 120 on 1920 (4384 pixels), 656 lines of 50
    // on 800; more than the room: the area fills it and scrolls.
    {"longest entry", OnScreen(1920, 1080), 32767, {960, 890, true}},
    {"longest entry, laptop", OnScreen(1366, 768), 32767, {683, 578, true}},
    {"longest entry, small screen", OnScreen(800, 500), 32767, {400, 310, true}},
    // 19 lines of 50 = 304 pixels fit the 310; 20 lines (320) do not.
    {"just fits", OnScreen(800, 500), 19 * 50, {400, 304, false}},
    {"one line more scrolls", OnScreen(800, 500), 19 * 50 + 1, {400, 310, true}},
    // Beside a wide icon column the room is what the screen leaves:
    // 800 - 10 - 500 = 290, narrower than half the screen.
    {"wide parts beside the message", {800, 500, 10, 40, 500, 150}, 100, {290, 48, false}},
};

TEST(ReportMessageArea, FitsTheMessageOrScrollsItInTheRoomLeft) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.What);
        const ReportMessageArea area =
            PlaceReportMessage(each.Measures, each.Letters * 8,
                               [&](int width) { return MessageHeight(each.Letters, width); });
        EXPECT_EQ(area.Width, each.Expected.Width);
        EXPECT_EQ(area.Height, each.Expected.Height);
        EXPECT_EQ(area.Scrolled, each.Expected.Scrolled);
    }
}

TEST(ReportMessageArea, MeasuresTheMessageAtTheWidthItIsGiven) {
    int measuredAt = 0;
    PlaceReportMessage(OnScreen(1366, 768), 5000, [&](int width) {
        measuredAt = width;
        return 16;
    });
    EXPECT_EQ(measuredAt, 683);
}

}  // namespace
