// The stored description as the Win32 window reads it from its resources,
// the small XML reader under it, and where the window opens.

#include <gtest/gtest.h>
#include <windows.h>

#include <string_view>

#include "form_description.h"
#include "graphics.h"
#include "window_placement.h"
#include "xml_element.h"

namespace {

// Finds the resource named TKALKULACKA of type 10 (RT_RCDATA) in the test executable and returns
// its bytes as a view sized by SizeofResource, so the text needs no terminating NUL; the view
// points into the loaded module and stays valid while the module is loaded.
std::string_view StoredDescription() {
    HRSRC found = FindResourceW(nullptr, L"TKALKULACKA", MAKEINTRESOURCEW(10));
    // A missing resource gives an empty view instead of failing here, so the reading tests below
    // receive empty text.
    if (found == nullptr) return {};
    return {static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
            SizeofResource(nullptr, found)};
}

// One row of designed values per component. An empty Family means the component stores no font of
// its own, and then Bold, Italic, Charset and Color are not compared.
struct ExpectedComponent {
    const char* Name;
    ComponentKind Kind;
    Box Bounds;
    const char* Text;
    const char* Family;  // "" for the toolkit's default font
    bool Bold;
    bool Italic;
    const char* Charset;
    const char* Color;
};

// The window's components in stored order, with their designed values.
constexpr ExpectedComponent ExpectedComponents[] = {
    {"RadioButton5", ComponentKind::RadioButton, {392, 160, 90, 37}, "Zlote", "Bauhaus 93", true, false, "ANSI_CHARSET", "clDefault"},
    {"RadioButton6", ComponentKind::RadioButton, {396, 294, 96, 37}, "Dolar", "Bauhaus 93", true, false, "ANSI_CHARSET", "clDefault"},
    {"RadioButton7", ComponentKind::RadioButton, {396, 100, 86, 37}, "Libra", "Bauhaus 93", true, false, "ANSI_CHARSET", "clLime"},
    {"RadioButton8", ComponentKind::RadioButton, {396, 224, 79, 37}, "CZK", "Bauhaus 93", true, false, "ANSI_CHARSET", "clDefault"},
    {"Edit1", ComponentKind::Edit, {72, 160, 80, 23}, "", "", false, false, "", ""},
    {"Prepocitaj", ComponentKind::Button, {72, 298, 75, 25}, "Prepocitaj", "", false, false, "", ""},
    {"Image1", ComponentKind::Picture, {-744, 0, 1376, 992}, "", "", false, false, "", ""},
    {"Label1", ComponentKind::Label, {72, 48, 17, 36}, "Z", "@Adobe Gothic Std B", true, false, "SHIFTJIS_CHARSET", "clRed"},
    {"Label4", ComponentKind::Label, {72, 96, 74, 33}, "EURO", "Bauhaus 93", true, false, "ANSI_CHARSET", "clDefault"},
    {"Label2", ComponentKind::Label, {415, 56, 37, 36}, "Na", "@Adobe Gothic Std B", true, false, "SHIFTJIS_CHARSET", "clRed"},
    {"Label3", ComponentKind::Label, {76, 213, 1, 1}, "", "Bauhaus 93", false, true, "ANSI_CHARSET", "clBlue"},
};

// Checks the window's own stored fields. The tab order holds only the six controls that take
// focus; Image1 and the labels are left out.
TEST(StoredDescription, HoldsTheWindowAsDesigned) {
    const FormDescription form = ReadFormDescription(StoredDescription());
    EXPECT_EQ(form.ClassName, "TKalkulacka");
    EXPECT_EQ(form.Name, "Kalkulacka");
    EXPECT_EQ(form.Caption, "Kalkulacka");
    EXPECT_EQ(form.Color, "clWindow");
    EXPECT_EQ(form.Bounds.Left, 1107);
    EXPECT_EQ(form.Bounds.Top, 126);
    EXPECT_EQ(form.Bounds.Width, 622);
    EXPECT_EQ(form.Bounds.Height, 441);
    EXPECT_EQ(form.TabOrder, (std::vector<std::string>{"RadioButton5", "RadioButton6", "RadioButton7",
                                                      "RadioButton8", "Edit1", "Prepocitaj"}));
    EXPECT_EQ(form.Find("Prepocitaj")->OnClick, "PrepocitajClick");
    EXPECT_EQ(form.Find("Image1")->Picture, ":/images/background.jpg");
}

// Compares the components by position, so the table must follow the stored order. The size check
// uses ASSERT so that a count mismatch stops before the loop indexes past ExpectedComponents.
TEST(StoredDescription, HoldsEachComponentInStoredOrder) {
    const FormDescription form = ReadFormDescription(StoredDescription());
    ASSERT_EQ(form.Components.size(), std::size(ExpectedComponents));
    for (std::size_t index = 0; index < form.Components.size(); ++index) {
        const ComponentDescription& component = form.Components[index];
        const ExpectedComponent& expected = ExpectedComponents[index];
        SCOPED_TRACE(expected.Name);
        EXPECT_EQ(component.Name, expected.Name);
        EXPECT_EQ(component.Kind, expected.Kind);
        EXPECT_EQ(component.Bounds.Left, expected.Bounds.Left);
        EXPECT_EQ(component.Bounds.Top, expected.Bounds.Top);
        EXPECT_EQ(component.Bounds.Width, expected.Bounds.Width);
        EXPECT_EQ(component.Bounds.Height, expected.Bounds.Height);
        EXPECT_EQ(component.Text, expected.Text);
        // A font must be present exactly when the row names a family.
        EXPECT_EQ(component.Font.has_value(), *expected.Family != '\0');
        if (component.Font) {
            EXPECT_EQ(component.Font->Family, expected.Family);
            EXPECT_EQ(component.Font->Bold, expected.Bold);
            EXPECT_EQ(component.Font->Italic, expected.Italic);
            // Every stored font shares this height, pitch and quality, so these values are written
            // here and not in the table.
            EXPECT_EQ(component.Font->Height, -29);
            EXPECT_EQ(component.Font->Charset, expected.Charset);
            EXPECT_EQ(component.Font->Pitch, "fpVariable");
            EXPECT_EQ(component.Font->Quality, "fqDraft");
            EXPECT_EQ(component.Color, expected.Color);
        }
        // Labels, and only labels, are stored as AutoSize and Transparent.
        const bool label = expected.Kind == ComponentKind::Label;
        EXPECT_EQ(component.AutoSize, label);
        EXPECT_EQ(component.Transparent, label);
    }
}

// Maps the picture path to a resource name, for example ":/images/background.jpg" to
// "BACKGROUND_JPG". It then checks that a type 10 resource of that name is linked into the
// executable.
TEST(StoredDescription, PicturePathNamesItsResource) {
    EXPECT_EQ(PictureResourceName(":/images/background.jpg"), L"BACKGROUND_JPG");
    EXPECT_NE(FindResourceW(nullptr, L"BACKGROUND_JPG", MAKEINTRESOURCEW(10)), nullptr);
}

// Covers the XML declaration and comments being skipped, both quote styles, named entities, and
// decimal and hex character references: &#8364; becomes the UTF-8 bytes E2 82 AC, and &#x41;
// becomes "A". CDATA is kept literally. The child elements' text stays out of the parent's Text.
TEST(XmlReader, DecodesEntitiesAttributesAndCharacterData) {
    const auto root = ReadXml(
        "<?xml version=\"1.0\"?>\n<!-- a comment -->\n<a b='1 &amp; 2' c=\"&quot;\">"
        "x&lt;y&gt;z&#8364;&#x41;<![CDATA[<&>]]><d/><e>text</e></a>");
    EXPECT_EQ(root->Name, "a");
    EXPECT_EQ(root->Attribute("b"), "1 & 2");
    EXPECT_EQ(root->Attribute("c"), "\"");
    EXPECT_EQ(root->Attribute("missing"), "");
    // The literal is split after \xAC because "A" is a hex digit and would otherwise be read as
    // part of the escape.
    EXPECT_EQ(root->Text, "x<y>z\xE2\x82\xAC" "A<&>");
    ASSERT_EQ(root->Children.size(), 2u);
    EXPECT_EQ(root->Child("e")->Text, "text");
    EXPECT_EQ(root->Child("f"), nullptr);
}

// Each text must throw XmlError: empty input, an unclosed tag, a mismatched close, an unquoted
// attribute, an unknown entity, two roots, a NUL character reference, a code point above U+10FFFF,
// and an unterminated comment.
TEST(XmlReader, RejectsTextThatIsNotWellFormed) {
    for (const char* document : {"", "<a>", "<a></b>", "<a b=1/>", "<a>&bogus;</a>", "<a/><b/>",
                                 "<a>&#0;</a>", "<a>&#x110000;</a>", "<a><!-- open</a>"}) {
        SCOPED_TRACE(document);
        EXPECT_THROW(ReadXml(document), XmlError);
    }
}

// These texts are well-formed XML but no window: a wrong root, no widget, a widget without
// geometry, and a non-numeric coordinate.
TEST(StoredDescription, RejectsADocumentThatIsNoWindow) {
    for (const char* document : {"<x/>", "<ui><class>T</class></ui>",
                                 "<ui><class>T</class><widget name='W'/></ui>",
                                 "<ui><class>T</class><widget name='W'><property name='geometry'><rect>"
                                 "<x>a</x><y>0</y><width>1</width><height>1</height></rect></property>"
                                 "</widget></ui>"}) {
        SCOPED_TRACE(document);
        EXPECT_THROW(ReadFormDescription(document), XmlError);
    }
}

// Each case is traced as follows. On the laptop, the left edge becomes 1366 − 638 = 728, and the
// top stays because 126 + 480 ≤ 728. In both ways, the result is 1024 − 638 = 386 and 560 − 480 =
// 80. A frame larger than the area is pinned to the area's top-left corner. On a second screen,
// the left edge is raised to the area's left edge at 1920.
TEST(WindowPlacement, MovesTheWindowTheLeastAmountIntoTheWorkArea) {
    struct Case {
        Box Window, Area, Expected;
    };
    // A 638 x 480 frame stored at 1107,126.
    const Case cases[] = {
        {{1107, 126, 638, 480}, {0, 0, 1920, 1040}, {1107, 126, 638, 480}},  // fits: stays
        {{1107, 126, 638, 480}, {0, 0, 1366, 728}, {728, 126, 638, 480}},    // laptop: left only
        {{1107, 126, 638, 480}, {0, 0, 1024, 560}, {386, 80, 638, 480}},     // both ways
        {{1107, 126, 638, 480}, {0, 0, 600, 400}, {0, 0, 638, 480}},         // too large: top-left
        {{-50, -20, 638, 480}, {0, 30, 1920, 1040}, {0, 30, 638, 480}},      // off the top-left
        {{1107, 126, 638, 480}, {1920, 0, 1920, 1080}, {1920, 126, 638, 480}},  // second screen
    };
    // Only Left and Top may move; the expected width and height equal the window's.
    for (const Case& each : cases) {
        const Box placed = PlacedInside(each.Window, each.Area);
        EXPECT_EQ(placed.Left, each.Expected.Left);
        EXPECT_EQ(placed.Top, each.Expected.Top);
        EXPECT_EQ(placed.Width, each.Expected.Width);
        EXPECT_EQ(placed.Height, each.Expected.Height);
    }
}

}  // namespace
