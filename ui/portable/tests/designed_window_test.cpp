// SPDX-License-Identifier: MIT
// The calculator window as designed, held against its stored description:
// this table is the one place that says what the description must hold.
// Every other test takes its expectations from the description itself.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "form_description.h"
#include "unit1_declaration.h"

using namespace kalkulacka;

namespace {

// Reads the whole file named by STORED_DESCRIPTION in binary mode, so line endings reach the
// parser unchanged, and parses it against the TKalkulacka declaration. Each test reads it afresh.
// If the file cannot be opened, the iterator range is empty and ReadFormDescription receives an
// empty document.
FormDescription StoredWindow() {
    std::ifstream file(STORED_DESCRIPTION, std::ios::binary);
    const std::string document{std::istreambuf_iterator<char>(file), {}};
    return ReadFormDescription(document, kTKalkulackaDeclaration);
}

// Holds only what differs between the designed fonts; height, pitch and quality are the same for
// every stored font and are checked as constants in the loop below.
struct DesignedFont {
    const char* Face;
    FontCharset Charset;
    bool Bold;
    bool Italic;
};
// All three at 29 pixels (stored as -29), variable pitch, draft quality.
constexpr DesignedFont A{"Bauhaus 93", FontCharset::Ansi, true, false};
constexpr DesignedFont B{"@Adobe Gothic Std B", FontCharset::ShiftJis, true, false};
constexpr DesignedFont C{"Bauhaus 93", FontCharset::Ansi, false, true};
// A null Face marks a component that stores no font of its own; the loop requires the stored font
// to be absent exactly when Face is null.
constexpr DesignedFont kToolkitDefault{nullptr, FontCharset::Default, false, false};

// One row of expectations per component. A Colour of nullopt means no colour is stored, OnClick is
// an empty string where no handler is named, and TabOrder is -1 in the rows for the picture and
// the labels.
struct Designed {
    const char* Name;
    ComponentKind Kind;
    Box Bounds;
    const char* Text;
    DesignedFont Font;
    std::optional<NamedColour> Colour;
    int TabOrder;
    const char* OnClick;
};

using enum ComponentKind;
using enum NamedColour;
// In stored order, which is the order of creation and of painting.
const Designed kDesignedComponents[] = {
    {"RadioButton5", RadioButton, {392, 160, 90, 37}, "Zlote", A, clDefault, 0, ""},
    {"RadioButton6", RadioButton, {396, 294, 96, 37}, "Dolar", A, clDefault, 1, ""},
    {"RadioButton7", RadioButton, {396, 100, 86, 37}, "Libra", A, clLime, 2, ""},
    {"RadioButton8", RadioButton, {396, 224, 79, 37}, "CZK", A, clDefault, 3, ""},
    {"Edit1", Edit, {72, 160, 80, 23}, "", kToolkitDefault, std::nullopt, 4, ""},
    {"Prepocitaj", Button, {72, 298, 75, 25}, "Prepocitaj", kToolkitDefault, std::nullopt, 5,
     "PrepocitajClick"},
    {"Image1", Picture, {-744, 0, 1376, 992}, "", kToolkitDefault, std::nullopt, -1, ""},
    {"Label1", Label, {72, 48, 17, 36}, "Z", B, clRed, -1, ""},
    {"Label4", Label, {72, 96, 74, 33}, "EURO", A, clDefault, -1, ""},
    {"Label2", Label, {415, 56, 37, 36}, "Na", B, clRed, -1, ""},
    {"Label3", Label, {76, 213, 1, 1}, "", C, clBlue, -1, ""},
};

// Only the window's own properties; its components are checked row by row in the next test.
TEST(DesignedWindow, Window) {
    const FormDescription window = StoredWindow();
    EXPECT_EQ(window.ClassName, "TKalkulacka");
    EXPECT_EQ(window.Name, "Kalkulacka");
    EXPECT_EQ(window.Caption, "Kalkulacka");
    EXPECT_EQ(window.Bounds, (Box{1107, 126, 622, 441}));
    EXPECT_EQ(window.Colour, clWindow);
}

TEST(DesignedWindow, ComponentsInStoredOrder) {
    const FormDescription window = StoredWindow();
    // ASSERT stops the test on a count mismatch, so the indexed loop never reads past the end of
    // Components.
    ASSERT_EQ(window.Components.size(), std::size(kDesignedComponents));
    for (std::size_t index = 0; index < std::size(kDesignedComponents); ++index) {
        const Designed& designed = kDesignedComponents[index];
        const ComponentDescription& stored = window.Components[index];
        // Puts the component's name on every failure reported in this iteration.
        SCOPED_TRACE(designed.Name);
        EXPECT_EQ(stored.Name, designed.Name);
        EXPECT_EQ(stored.Kind, designed.Kind);
        EXPECT_EQ(stored.Bounds, designed.Bounds);
        EXPECT_EQ(stored.Text, designed.Text);
        EXPECT_EQ(stored.TabOrder, designed.TabOrder);
        EXPECT_EQ(stored.OnClick, designed.OnClick);
        // Must hold before the font is dereferenced; an ASSERT here ends the whole test, not just
        // this row.
        ASSERT_EQ(stored.Font.has_value(), designed.Font.Face != nullptr);
        if (stored.Font) {
            EXPECT_EQ(stored.Font->Face, designed.Font.Face);
            EXPECT_EQ(stored.Font->Height, -29);
            EXPECT_EQ(stored.Font->Charset, designed.Font.Charset);
            EXPECT_EQ(stored.Font->Pitch, FontPitch::Variable);
            EXPECT_EQ(stored.Font->Quality, FontQuality::Draft);
            EXPECT_EQ(stored.Font->Bold, designed.Font.Bold);
            EXPECT_EQ(stored.Font->Italic, designed.Font.Italic);
        }
        EXPECT_EQ(stored.Colour, designed.Colour);
        // Labels size themselves and paint only their letters.
        EXPECT_EQ(stored.AutoSize, designed.Kind == Label);
        EXPECT_EQ(stored.Transparent, designed.Kind == Label);
    }
    // Only Image1 carries a picture reference, so the table has no column for it and it is checked
    // once here.
    EXPECT_EQ(window.Find("Image1")->Picture, ":/images/background.jpg");
}

}  // namespace
