// SPDX-License-Identifier: MIT
// Which part of a picture a window shows, at its size and at any size.

#include "picture_part.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kalkulacka;

namespace {

struct Shown {
    const char* What;
    Box PictureBox;  // in the client area
    Extent Picture;
    std::optional<Extent> ClientArea;  // none: a client area of any size
    Box Expected;                      // in the picture's own pixels
};

// The calculator's picture, 1382 × 877, in a box of 1376 × 992 at -744, 0:
// its columns 744 to 1375 and rows 0 to 876 can ever be seen; a client area
// of 622 × 441 shows columns 744 to 1365 and rows 0 to 440.
constexpr Box kCalculatorBox{-744, 0, 1376, 992};
constexpr Extent kCalculatorPicture{1382, 877};
constexpr Shown kShown[] = {
    {"the calculator as it opens",
     kCalculatorBox,
     kCalculatorPicture,
     Extent{622, 441},
     {744, 0, 622, 441}},
    {"enlarged past the box and the picture",
     kCalculatorBox,
     kCalculatorPicture,
     Extent{1000, 1000},
     {744, 0, 632, 877}},
    {"any size", kCalculatorBox, kCalculatorPicture, std::nullopt, {744, 0, 632, 877}},
    // 744 + 700 = 1444 lies past the box's right edge at 1376.
    {"wider and a little taller",
     kCalculatorBox,
     kCalculatorPicture,
     Extent{700, 500},
     {744, 0, 632, 500}},
    {"narrower", kCalculatorBox, kCalculatorPicture, Extent{300, 441}, {744, 0, 300, 441}},
    {"minimized", kCalculatorBox, kCalculatorPicture, Extent{0, 0}, {}},
    // Client area from the picture's corner: -10, -20, 60 × 40, so columns
    // 0 to 49 and rows 0 to 19; the box (100 wide) and the picture (30
    // high) reach further.
    {"box inside the client area", {10, 20, 100, 50}, {200, 30}, Extent{60, 40}, {0, 0, 50, 20}},
    {"box inside, any size: the box and the picture limit",
     {10, 20, 100, 50},
     {200, 30},
     std::nullopt,
     {0, 0, 100, 30}},
    {"box right of the client area", {700, 0, 100, 100}, {100, 100}, Extent{622, 441}, {}},
    // Boxes that meet at an edge share no pixel: nothing of the picture shows.
    {"box touching the client area's right edge",
     {622, 0, 100, 100},
     {100, 100},
     Extent{622, 441},
     {}},
    {"box touching the client area's bottom edge",
     {0, 441, 100, 100},
     {100, 100},
     Extent{622, 441},
     {}},
    {"box above the client area", {0, -200, 100, 100}, {100, 100}, std::nullopt, {}},
    {"picture smaller than the part of the box shown",
     {-5, -5, 100, 100},
     {20, 10},
     Extent{622, 441},
     {5, 5, 15, 5}},
};

TEST(PicturePart, ThePartAClientAreaShows) {
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.What);
        EXPECT_EQ(PicturePartShown(shown.PictureBox, shown.Picture, shown.ClientArea),
                  shown.Expected);
    }
}

// What the calculator decodes at first covers what it shows until the window
// grows past it; then the part for any size covers every size.
TEST(PicturePart, ARestIsNeededOnlyWhereTheWindowGrowsPastThePart) {
    const Box first = PicturePartShown(kCalculatorBox, kCalculatorPicture, Extent{622, 441});
    const Box any = PicturePartShown(kCalculatorBox, kCalculatorPicture, std::nullopt);
    const struct {
        Extent ClientArea;
        bool Covered;
    } sizes[] = {{{622, 441}, true},   {{300, 200}, true},  {{0, 0}, true},
                 {{623, 441}, false},  {{622, 442}, false}, {{1000, 1000}, false},
                 {{5000, 5000}, false}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message()
                     << size.ClientArea.Width << " x " << size.ClientArea.Height);
        const Box shown = PicturePartShown(kCalculatorBox, kCalculatorPicture, size.ClientArea);
        EXPECT_EQ(Covers(first, shown), size.Covered);
        EXPECT_TRUE(Covers(any, shown));
    }
}

}  // namespace
