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
        {Button, true, false, "Prepocitaj", {10, 20, 30, 40}, ButtonFace, false},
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
        EXPECT_EQ(SizedBox(component, {10, 20, 30, 40}, each.Caption, [] { return Extent{55, 17}; }),
                  each.Expected);
        EXPECT_EQ(FillOf(component), each.Fill);
        EXPECT_EQ(IsPaintedBeneathControls(each.Kind), each.PaintedBeneath);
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
        const std::unique_ptr<bool[]> flags(new bool[each.Checked.size() + 1]);
        std::copy(each.Checked.begin(), each.Checked.end(), flags.get());
        EXPECT_EQ(RadioGroupTabStop({flags.get(), each.Checked.size()}), each.TabStop);
    }
}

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
