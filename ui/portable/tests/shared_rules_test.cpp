// SPDX-License-Identifier: MIT
// The rules both windows share: named colours, faces, which components the
// window paints itself, the radio group's tab stop and the place on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "component_layout.h"
#include "font_faces.h"
#include "named_colours.h"
#include "radio_group.h"
#include "window_on_screen.h"

using namespace kalkulacka;

namespace {

// Names resolve only when spelled exactly, so "clred" and the empty name give no colour. Only the
// primaries have a fixed value; the system colours clWindow and clDefault have none and must be
// asked for.
TEST(NamedColours, FixedOnesAreThePrimariesSystemOnesAreAskedFor) {
    struct Case {
        const char* Name;
        std::optional<NamedColour> Colour;
        std::optional<RgbColour> Value;
    };
    const Case cases[] = {
        {"clRed", NamedColour::clRed, RgbColour{255, 0, 0}},
        {"clLime", NamedColour::clLime, RgbColour{0, 255, 0}},
        {"clBlue", NamedColour::clBlue, RgbColour{0, 0, 255}},
        {"clWindow", NamedColour::clWindow, std::nullopt},
        {"clDefault", NamedColour::clDefault, std::nullopt},
        {"clred", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        EXPECT_EQ(NamedColourCalled(each.Name), each.Colour);
        if (each.Colour) {
            EXPECT_EQ(FixedValueOf(*each.Colour), each.Value);
        }
    }
}

// Whatever the desktop's colours: white window, black text, as on the system
// the window was designed on.
TEST(NamedColours, TheWindowIsDrawnInItsDesignedColours) {
    // Unlike FixedValueOf, DesignedValueOf also gives a value for the system colours, and for a
    // primary it agrees with the fixed value.
    EXPECT_EQ(DesignedValueOf(NamedColour::clWindow), (RgbColour{255, 255, 255}));
    EXPECT_EQ(DesignedValueOf(NamedColour::clDefault), (RgbColour{0, 0, 0}));
    EXPECT_EQ(DesignedValueOf(NamedColour::clLime), (RgbColour{0, 255, 0}));
}

TEST(FontFaces, StoredFaceElseWithoutTheMarkElseItsStandIn) {
    struct Case {
        const char* What;
        const char* Stored;
        std::vector<std::string> Installed;
        const char* Asked;
        bool AskedIsStored;  // the stored face with or without its mark, not a stand-in
    };
    const std::vector<std::string> debian{"DejaVu Sans", "URW Gothic", "Nimbus Sans"};
    const Case cases[] = {
        {"A missing", "Bauhaus 93", debian, "URW Gothic", false},
        {"A installed", "Bauhaus 93", {"URW Gothic", "Bauhaus 93"}, "Bauhaus 93", true},
        {"B missing, vertical mark dropped", "@Adobe Gothic Std B", debian, "DejaVu Sans", false},
        {"B installed without the mark", "@Adobe Gothic Std B", {"Adobe Gothic Std B", "DejaVu Sans"},
         "Adobe Gothic Std B", true},
        {"B's vertical form installed", "@Adobe Gothic Std B",
         {"@Adobe Gothic Std B", "Adobe Gothic Std B"}, "@Adobe Gothic Std B", true},
        {"stand-in missing too: left to the system", "Bauhaus 93", {"Nimbus Sans"}, "Bauhaus 93",
         true},
        {"B and its stand-in missing", "@Adobe Gothic Std B", {}, "Adobe Gothic Std B", true},
        {"a longer name is another face", "Bauhaus 93 Extra", debian, "Bauhaus 93 Extra", true},
        {"unknown face left to the system", "Tahoma", debian, "Tahoma", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        // A face counts as installed only if its whole name appears in this case's list; an empty
        // list means nothing is installed.
        const auto installed = [&](std::string_view face) {
            return std::find(each.Installed.begin(), each.Installed.end(), face) !=
                   each.Installed.end();
        };
        EXPECT_EQ(FaceToAskFor(each.Stored, installed), each.Asked);
        EXPECT_EQ(IsStoredFace(each.Stored, each.Asked), each.AskedIsStored);
    }
    // A mark on the asked face but not on the stored one makes another face.
    EXPECT_FALSE(IsStoredFace("Bauhaus 93", "@Bauhaus 93"));
}

// With natural size 55 x 17, a self-sizing label takes the natural size at its own corner unless
// its caption is empty or it does not self-size. A radio button takes it even with AutoSize off
// and an empty caption. An edit keeps its width and takes the natural height. A self-sizing button
// grows to max(30, 55) = 55 wide but keeps 40 high. A picture keeps its box. Only labels and
// pictures are painted beneath the controls.
TEST(ComponentLayout, EachKindSizedAndFilledByItsRule) {
    struct Case {
        ComponentKind Kind;
        bool AutoSize;
        bool Transparent;
        const char* Caption;
        Box Expected;  // from the box {10, 20, 30, 40}, natural size 55 x 17
        ComponentFill Fill;
        bool PaintedBeneath;
    };
    using enum ComponentKind;
    using enum ComponentFill;
    const Case cases[] = {
        {Label, true, true, "Zadaj kladne", {10, 20, 55, 17}, Nothing, true},
        {Label, true, false, "Na", {10, 20, 55, 17}, WindowColour, true},
        {Label, true, true, "", {10, 20, 30, 40}, Nothing, true},  // empty: the box kept
        {Label, false, true, "Na", {10, 20, 30, 40}, Nothing, true},
        {RadioButton, false, false, "Zlote", {10, 20, 55, 17}, WindowColour, false},
        {RadioButton, false, false, "", {10, 20, 55, 17}, WindowColour, false},
        {Edit, false, false, "100", {10, 20, 30, 17}, WindowColour, false},
        {Button, true, false, "Prepocitaj", {10, 20, 55, 40}, ButtonFace, false},  // grown across
        {Picture, true, false, "x", {10, 20, 30, 40}, PictureItShows, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.Kind) << " autosize " << each.AutoSize
                                        << " transparent " << each.Transparent << " [" << each.Caption
                                        << "]");
        ComponentDescription component;
        component.Kind = each.Kind;
        component.AutoSize = each.AutoSize;
        component.Transparent = each.Transparent;
        // The measure ignores the caption and always answers 55 x 17, so an empty caption matters
        // only through SizedBox's own handling of it.
        EXPECT_EQ(SizedBox(component, {10, 20, 30, 40}, each.Caption, [] { return Extent{55, 17}; }),
                  each.Expected);
        EXPECT_EQ(FillOf(component), each.Fill);
        EXPECT_EQ(IsPaintedBeneathControls(each.Kind), each.PaintedBeneath);
    }
}

// The stored box is widened to the needed width and heightened to the needed height, each only
// when larger, with the corner at 72,298 fixed. For example, {96, 22} gives max(75, 96) = 96 wide
// by max(25, 22) = 25 high.
TEST(ComponentLayout, PushButtonGrowsFromItsCornerOnlyWhereItsCaptionNeedsIt) {
    struct Case {
        const char* What;
        Extent Needs;
        Box Expected;  // from the stored {72, 298, 75, 25}
    };
    const Case cases[] = {
        {"the designed font: as stored", {60, 20}, {72, 298, 75, 25}},
        {"exactly the stored box", {75, 25}, {72, 298, 75, 25}},
        {"a wider caption", {96, 22}, {72, 298, 96, 25}},
        {"a larger font", {110, 31}, {72, 298, 110, 31}},
    };
    ComponentDescription button;
    button.Kind = ComponentKind::Button;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        EXPECT_EQ(SizedBox(button, {72, 298, 75, 25}, "Prepocitaj", [&] { return each.Needs; }),
                  each.Expected);
    }
}

// The room of the window's two self-sizing labels among its controls as
// designed (and with the button grown by a larger font): the result's
// stops at CZK and at the button, the warning's at the window's edge and
// at Libra.
TEST(ComponentLayout, CaptionRoomEndsAtTheNearestControlOrTheEdge) {
    // The boxes of the four radio buttons, Edit1 and Prepocitaj, as CalculatorDescription stores
    // them.
    const std::vector<Box> designed{{392, 160, 90, 37}, {396, 294, 96, 37}, {396, 100, 86, 37},
                                    {396, 224, 79, 37}, {72, 160, 80, 23},  {72, 298, 75, 25}};
    std::vector<Box> largerFont = designed;
    largerFont.back() = {72, 298, 110, 31};
    const Extent client{622, 441};
    // For Label3 at 76,213, the room ends at CZK's left edge, 396 − 76 = 320, and at the button's
    // top, 298 − 213 = 85. The edit, Zlote and Libra lie above it and do not bound it.
    EXPECT_EQ(CaptionRoom({76, 213, 1, 1}, 36, designed, client), (Box{76, 213, 320, 85}));
    // The grown button still starts at 298, and its right edge at 72 + 110 = 182 stays left of
    // 396, so the room is unchanged.
    EXPECT_EQ(CaptionRoom({76, 213, 1, 1}, 36, largerFont, client), (Box{76, 213, 320, 85}));
    // For Label2 at 415,56, no control starts to its right, so the width runs to the client edge:
    // 622 − 415 = 207. Libra's top at 100 gives 100 − 56 = 44.
    EXPECT_EQ(CaptionRoom({415, 56, 37, 36}, 36, designed, client), (Box{415, 56, 207, 44}));
    // A line level with Zlote stops four pixels left of CZK; the edit below
    // ends the room.
    EXPECT_EQ(CaptionRoom({76, 150, 1, 1}, 36, designed, client), (Box{76, 150, 316, 10}));
    // With no controls, the room is the whole client area from the origin: 622 x 441 at 0,0.
    EXPECT_EQ(CaptionRoom({0, 0, 1, 1}, 36, {}, client), (Box{0, 0, 622, 441}));
}

// A stand-in face: each letter (size + 1) / 2 wide, each line size + 4 high.
Extent MeasureStandIn(std::string_view text, int pixelSize) {
    int longest = 0;
    int lines = 1;
    int letters = 0;
    for (const char each : text) {
        if (each == '\n') {
            ++lines;
            letters = 0;
        } else if ((static_cast<unsigned char>(each) & 0xC0) != 0x80) {
            // the first byte of a UTF-8 character
            longest = std::max(longest, ++letters);
        }
    }
    return {longest * ((pixelSize + 1) / 2), lines * (pixelSize + 4)};
}

// FitCaption tries the caption whole at the designed size, then broken at spaces into lines, then
// smaller on one line. If nothing fits, it keeps the designed size and lets the bounds run past
// the room. The bounds start at the origin's corner 5,7 and take the measured size, not the
// room's.
TEST(ComponentLayout, CaptionFitsItsRoomWholeAsDesignedElseBrokenElseSmaller) {
    struct Case {
        const char* What;
        const char* Caption;
        Box Room;
        FittedCaption Expected;  // at 20 pixels designed: letters 10 wide, lines 24 high
    };
    // In the third case, two lines at 20 need 48 > 30 high. At 15, one line is 14 × 8 = 112 > 100
    // wide. At 14 it is 14 × 7 = 98 wide and 18 high, which fits.
    const Case cases[] = {
        {"fits: as designed", "100 € su 431.8 Zlote", {5, 7, 200, 24},
         {{5, 7, 200, 24}, 20, {"100 € su 431.8 Zlote"}}},
        {"too wide: broken at spaces", "abcd efgh ijkl", {5, 7, 100, 60},
         {{5, 7, 90, 48}, 20, {"abcd efgh", "ijkl"}}},
        {"too wide, and two lines too high: smaller, on one line", "abcd efgh ijkl",
         {5, 7, 100, 30}, {{5, 7, 98, 18}, 14, {"abcd efgh ijkl"}}},
        {"a word as wide as the room", "abcdefghij klm", {5, 7, 100, 48},
         {{5, 7, 100, 48}, 20, {"abcdefghij", "klm"}}},
        {"fits at no size: as designed", "abcdefghijklmnop", {5, 7, 10, 5},
         {{5, 7, 160, 24}, 20, {"abcdefghijklmnop"}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        const FittedCaption fitted =
            FitCaption({5, 7, 1, 1}, each.Caption, 20, each.Room, MeasureStandIn);
        EXPECT_EQ(fitted.Bounds, each.Expected.Bounds);
        EXPECT_EQ(fitted.PixelSize, each.Expected.PixelSize);
        EXPECT_EQ(fitted.Lines, each.Expected.Lines);
    }
}

TEST(FontFaces, TheStoredCharacterSetOnlyWithTheStoredFace) {
    struct Case {
        const char* What;
        const char* Stored;
        const char* Asked;
        bool AskedInstalled;
        FontCharset Expected;
    };
    using enum FontCharset;
    const Case cases[] = {
        {"stored face installed", "@Adobe Gothic Std B", "@Adobe Gothic Std B", true, ShiftJis},
        {"without its mark, installed", "@Adobe Gothic Std B", "Adobe Gothic Std B", true, ShiftJis},
        {"a stand-in", "@Adobe Gothic Std B", "DejaVu Sans", true, Default},
        {"left to the system's substitution", "@Adobe Gothic Std B", "Adobe Gothic Std B", false,
         Default},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        FontDescription font;
        font.Face = each.Stored;
        font.Charset = ShiftJis;
        EXPECT_EQ(CharsetToAskFor(font, each.Asked, each.AskedInstalled), each.Expected);
    }
}

// The tab stop is the checked button's index, else 0 when none is checked; an empty group has no
// tab stop.
TEST(RadioGroup, TheCheckedOneElseTheFirstIsTheTabStop) {
    struct Case {
        std::vector<bool> Checked;
        std::optional<std::size_t> TabStop;
    };
    const Case cases[] = {
        {{false, false, false, false}, 0},
        {{false, false, true, false}, 2},
        {{false, false, false, true}, 3},
        {{true}, 0},
        {{}, std::nullopt},
    };
    for (const Case& each : cases) {
        // A plain bool array is used because std::vector<bool> is packed and has no data() pointer
        // to pass.
        const std::unique_ptr<bool[]> flags(new bool[each.Checked.size() + 1]);
        std::copy(each.Checked.begin(), each.Checked.end(), flags.get());
        EXPECT_EQ(RadioGroupTabStop({flags.get(), each.Checked.size()}), each.TabStop);
    }
}

// A window that fits moves only as far as needed on each axis. On the 1366 x 728 area, x becomes
// 1366 − 638 = 728, while y stays 126 because 126 + 480 ≤ 728. A window larger than the area goes
// to the area's top-left. The area's own origin counts, as the second screen at 1920 shows.
TEST(WindowOnScreen, MovesTheWindowTheLeastAmountIntoTheArea) {
    struct Case {
        const char* What;
        Box Window, Area, Expected;
    };
    // A 638 x 480 frame stored at 1107,126.
    const Case cases[] = {
        {"fits: stays", {1107, 126, 638, 480}, {0, 0, 1920, 1040}, {1107, 126, 638, 480}},
        {"laptop: left only", {1107, 126, 638, 480}, {0, 0, 1366, 728}, {728, 126, 638, 480}},
        {"both ways", {1107, 126, 638, 480}, {0, 0, 1024, 560}, {386, 80, 638, 480}},
        {"too large: top-left inside", {1107, 126, 638, 480}, {0, 0, 600, 400}, {0, 0, 638, 480}},
        {"off the top-left", {-50, -20, 638, 480}, {0, 30, 1920, 1040}, {0, 30, 638, 480}},
        {"second screen", {1107, 126, 638, 480}, {1920, 0, 1920, 1080}, {1920, 126, 638, 480}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        EXPECT_EQ(PlacedInside(each.Window, each.Area), each.Expected);
    }
}

}  // namespace
