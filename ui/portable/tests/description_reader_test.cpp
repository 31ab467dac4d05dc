// SPDX-License-Identifier: MIT
// The reader of stored descriptions: what it takes from a valid one, and the
// one error it gives for each kind of fault.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "form_description.h"
#include "xml_element.h"

using namespace kalkulacka;

namespace {

// The components the reader must find, each with its kind. The document also holds Caption, which
// is absent here, so the reader must also accept components the class does not declare.
constexpr DeclaredComponent kSampleComponents[] = {
    {"Choice", ComponentKind::RadioButton},
    {"Entry", ComponentKind::Edit},
    {"Go", ComponentKind::Button},
    {"Picture", ComponentKind::Picture},
};
// Its class name must match the document's <class>; "TOther" in the document gives the "describes"
// error below.
constexpr FormDeclaration kSample{"TSample", kSampleComponents};

// Builds the geometry property the bounds are read from. The fault cases remove or replace this
// exact string with Changed, so its text must match what SampleDocument inserts character for
// character.
std::string Rect(int x, int y, int width, int height) {
    return "<property name=\"geometry\"><rect><x>" + std::to_string(x) + "</x><y>" +
           std::to_string(y) + "</y><width>" + std::to_string(width) + "</width><height>" +
           std::to_string(height) + "</height></rect></property>";
}

// A valid description of TSample, as Qt Designer writes one.
std::string SampleDocument() {
    // Each thing the reader takes appears at least once: entities (&amp;, &#x20AC;), a negative
    // window top, a face starting with "@", custom properties marked stdset="0", a pixmap on a
    // QLabel, and an onClick with white space around it. The tab stops are listed in a different
    // order from the stored widgets.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n"
           " <class>TSample</class>\n"
           " <widget class=\"QWidget\" name=\"Sample\">\n  " +
           Rect(10, -20, 300, 200) +
           "  <property name=\"windowTitle\"><string>Sample &amp; more</string></property>\n"
           "  <property name=\"color\" stdset=\"0\"><string>clWindow</string></property>\n"
           "  <widget class=\"QRadioButton\" name=\"Choice\">" + Rect(1, 2, 3, 4) +
           "<property name=\"text\"><string>Zlote</string></property>"
           "<property name=\"font\"><font><family>@Face</family><italic>true</italic>"
           "<bold>false</bold></font></property>"
           "<property name=\"fontHeight\" stdset=\"0\"><number>-29</number></property>"
           "<property name=\"fontCharset\" stdset=\"0\"><string>SHIFTJIS_CHARSET</string></property>"
           "<property name=\"fontPitch\" stdset=\"0\"><string>fpVariable</string></property>"
           "<property name=\"fontQuality\" stdset=\"0\"><string>fqDraft</string></property>"
           "<property name=\"color\" stdset=\"0\"><string>clLime</string></property>"
           "<property name=\"accessibleName\"><string>Zloty</string></property>"
           "<property name=\"accessibleDescription\"><string>Polish &#x20AC;</string></property>"
           "</widget>\n"
           "  <widget class=\"QLabel\" name=\"Picture\">" + Rect(-744, 0, 1376, 992) +
           "<property name=\"pixmap\"><pixmap>:/images/background.jpg</pixmap></property></widget>\n"
           "  <widget class=\"QLabel\" name=\"Caption\">" + Rect(5, 6, 7, 8) +
           "<property name=\"autoSize\" stdset=\"0\"><bool>true</bool></property>"
           "<property name=\"transparent\" stdset=\"0\"><bool>true</bool></property></widget>\n"
           "  <widget class=\"QLineEdit\" name=\"Entry\">" + Rect(9, 10, 11, 12) + "</widget>\n"
           "  <widget class=\"QPushButton\" name=\"Go\">" + Rect(13, 14, 15, 16) +
           "<property name=\"text\"><string>Go</string></property>"
           "<property name=\"onClick\" stdset=\"0\"><string> GoClick\t</string></property></widget>\n"
           " </widget>\n"
           " <tabstops><tabstop>Entry</tabstop><tabstop>Choice</tabstop><tabstop>Go</tabstop></tabstops>\n"
           " <resources/>\n <connections/>\n</ui>\n";
}

TEST(DescriptionReader, TakesEverythingAValidDescriptionHolds) {
    const FormDescription form = ReadFormDescription(SampleDocument(), kSample);
    EXPECT_EQ(form.ClassName, "TSample");
    EXPECT_EQ(form.Name, "Sample");
    // The &amp; in windowTitle comes back decoded as a single "&".
    EXPECT_EQ(form.Caption, "Sample & more");
    EXPECT_EQ(form.Bounds, (Box{10, -20, 300, 200}));
    EXPECT_EQ(form.Colour, NamedColour::clWindow);
    // Five components, counting the undeclared Caption; the outer window widget is the form itself
    // and not one of them.
    ASSERT_EQ(form.Components.size(), 5u);
    const std::vector<std::string> storedOrder{"Choice", "Picture", "Caption", "Entry", "Go"};
    for (std::size_t index = 0; index < storedOrder.size(); ++index)
        EXPECT_EQ(form.Components[index].Name, storedOrder[index]);
    // Follows the <tabstops> list (Entry, Choice, Go), not the stored order, where Choice comes
    // first.
    EXPECT_EQ(form.TabOrder(), (std::vector<std::string>{"Entry", "Choice", "Go"}));

    const ComponentDescription& choice = *form.Find("Choice");
    EXPECT_EQ(choice.Kind, ComponentKind::RadioButton);
    EXPECT_EQ(choice.Bounds, (Box{1, 2, 3, 4}));
    EXPECT_EQ(choice.Text, "Zlote");
    ASSERT_TRUE(choice.Font.has_value());
    EXPECT_EQ(choice.Font->Face, "@Face");
    // The height is kept as stored, including its negative sign; PixelSize gives 29, its
    // magnitude.
    EXPECT_EQ(choice.Font->Height, -29);
    EXPECT_EQ(choice.Font->PixelSize(), 29);
    EXPECT_EQ(choice.Font->Charset, FontCharset::ShiftJis);
    EXPECT_EQ(choice.Font->Pitch, FontPitch::Variable);
    EXPECT_EQ(choice.Font->Quality, FontQuality::Draft);
    EXPECT_FALSE(choice.Font->Bold);
    EXPECT_TRUE(choice.Font->Italic);
    EXPECT_EQ(choice.Colour, NamedColour::clLime);
    // Choice is second in <tabstops>, so its zero-based position is 1, and Entry's is 0.
    EXPECT_EQ(choice.TabOrder, 1);
    EXPECT_EQ(choice.AccessibleName, "Zloty");
    // The reference &#x20AC; is stored as its three UTF-8 bytes.
    EXPECT_EQ(choice.AccessibleDescription, "Polish \xE2\x82\xAC");

    const ComponentDescription& picture = *form.Find("Picture");
    // A QLabel that holds a pixmap is read as a Picture, not as a Label.
    EXPECT_EQ(picture.Kind, ComponentKind::Picture);
    EXPECT_EQ(picture.Picture, ":/images/background.jpg");
    // Picture is not listed among the tab stops, so it keeps -1.
    EXPECT_EQ(picture.TabOrder, -1);

    const ComponentDescription& caption = *form.Find("Caption");
    EXPECT_EQ(caption.Kind, ComponentKind::Label);
    EXPECT_TRUE(caption.AutoSize && caption.Transparent);
    // Caption stores no font and no colour, so both optionals stay empty; the toolkit default then
    // applies.
    EXPECT_FALSE(caption.Font.has_value());
    EXPECT_FALSE(caption.Colour.has_value());

    EXPECT_EQ(form.Find("Entry")->Kind, ComponentKind::Edit);
    EXPECT_FALSE(form.Find("Entry")->AutoSize || form.Find("Entry")->Transparent);
    EXPECT_EQ(form.Find("Go")->Kind, ComponentKind::Button);
    EXPECT_EQ(form.Find("Go")->OnClick, "GoClick");  // spaces around it trimmed
    EXPECT_EQ(form.Find("Nothing"), nullptr);
}

// Replaces the first occurrence of from by to.
std::string Changed(std::string document, const std::string& from, const std::string& to) {
    // Only the first match changes. "<x>5</x>" occurs only in Caption's Rect(5, 6, 7, 8), so that
    // fault lands in Caption. The EXPECT_NE flags a search text that has drifted from the
    // document.
    const auto at = document.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) document.replace(at, from.size(), to);
    return document;
}

TEST(DescriptionReader, NamesTheElementAndTheFault) {
    const std::string valid = SampleDocument();
    // Finds Go's widget so that the "declared component missing" case can delete the whole
    // element.
    const auto goStart = valid.find("<widget class=\"QPushButton\"");
    const std::string goWidget =
        valid.substr(goStart, valid.find("</widget>", goStart) + 9 - goStart);
    struct Case {
        const char* Fault;
        std::string Document;
        std::string Message;  // after "Invalid description of TSample: "
    };
    // Each case makes one change to the valid document, so the message must name that fault and no
    // other. For "not XML" only the prefix is fixed, because the XML reader's own text follows it.
    const Case cases[] = {
        {"not XML", "<ui><class>", "the document: XML: "},
        {"another root", "<form/>", "<form>: the root element must be <ui>"},
        {"no class", Changed(valid, "<class>TSample</class>", ""), "<ui>: has no <class>"},
        {"another class", Changed(valid, "<class>TSample", "<class>TOther"),
         "<class>: describes \"TOther\""},
        {"no window", "<ui><class>TSample</class></ui>", "<ui>: has no <widget>"},
        {"window without place", Changed(valid, Rect(10, -20, 300, 200), ""),
         "<widget name=\"Sample\">: has no <property name=\"geometry\">"},
        {"component without place", Changed(valid, Rect(5, 6, 7, 8), ""),
         "<widget name=\"Caption\">: has no <property name=\"geometry\">"},
        {"declared component missing", Changed(valid, goWidget, ""),
         "<widget name=\"Go\">: missing; TSample declares it"},
        {"declared component of another kind",
         Changed(valid, "class=\"QLineEdit\" name=\"Entry\"", "class=\"QLabel\" name=\"Entry\""),
         "<widget name=\"Entry\">: is a label (QLabel), but TSample declares an edit (QLineEdit)"},
        {"unknown kind", Changed(valid, "QLabel\" name=\"Caption", "QSlider\" name=\"Caption"),
         "<widget name=\"Caption\">: the kind \"QSlider\" is unknown"},
        {"name used twice", Changed(valid, "name=\"Caption\"", "name=\"Choice\""),
         "<widget name=\"Choice\">: the name is used twice"},
        {"nameless component", Changed(valid, " name=\"Caption\"", ""),
         "<widget name=\"\">: has no name"},
        {"malformed number", Changed(valid, "<x>5</x>", "<x>5px</x>"),
         "<x> of <widget name=\"Caption\">: \"5px\" is not a whole number"},
        {"empty number", Changed(valid, "<x>5</x>", "<x></x>"),
         "<x> of <widget name=\"Caption\">: \"\" is not a whole number"},
        {"number beyond int", Changed(valid, "<x>5</x>", "<x>99999999999</x>"),
         "<x> of <widget name=\"Caption\">: \"99999999999\" is not a whole number"},
        {"negative size", Changed(valid, "<width>7</width>", "<width>-7</width>"),
         "<width> of <widget name=\"Caption\">: -7 is outside 0 to 32767"},
        {"missing coordinate", Changed(valid, "<y>6</y>", ""),
         "<rect> of <widget name=\"Caption\">: has no <y>"},
        {"geometry without rect", Changed(valid, Rect(5, 6, 7, 8), "<property name=\"geometry\"><string/></property>"),
         "<property name=\"geometry\"> of <widget name=\"Caption\">: holds no <rect>"},
        {"malformed font height", Changed(valid, "<number>-29</number>", "<number>-2 9</number>"),
         "<number> of <widget name=\"Choice\">: \"-2 9\" is not a whole number"},
        {"font without face", Changed(valid, "<family>@Face</family>", ""),
         "<font> of <widget name=\"Choice\">: has no <family>"},
        {"unknown character set", Changed(valid, "SHIFTJIS_CHARSET", "KLINGON_CHARSET"),
         "<string> of <widget name=\"Choice\">: \"KLINGON_CHARSET\" is no known character set"},
        {"unknown pitch", Changed(valid, "fpVariable", "fpWobbly"),
         "<string> of <widget name=\"Choice\">: \"fpWobbly\" is no known pitch"},
        {"unknown quality", Changed(valid, "fqDraft", "fqBest"),
         "<string> of <widget name=\"Choice\">: \"fqBest\" is no known quality"},
        {"unknown colour", Changed(valid, "clLime", "clPink"),
         "<property name=\"color\"> of <widget name=\"Choice\">: \"clPink\" is no known colour"},
        {"malformed truth value", Changed(valid, "<bool>true</bool>", "<bool>yes</bool>"),
         "<bool> of <widget name=\"Caption\">: \"yes\" is neither true nor false"},
        {"picture on a button", Changed(valid, "name=\"Go\">", "name=\"Go\"><property name=\"pixmap\"><pixmap>x</pixmap></property>"),
         "<widget name=\"Go\">: only a QLabel holds a picture"},
        {"tab stop naming nothing", Changed(valid, "<tabstop>Go</tabstop>", "<tabstop>Gone</tabstop>"),
         "<tabstop>Gone</tabstop>: names no component"},
        {"tab stop listed twice", Changed(valid, "<tabstop>Go</tabstop>", "<tabstop>Entry</tabstop>"),
         "<tabstop>Entry</tabstop>: the component is listed twice"},
    };
    for (const Case& each : cases) {
        // All the cases share one check, so the trace names the case in any failure.
        SCOPED_TRACE(each.Fault);
        try {
            ReadFormDescription(each.Document, kSample);
            // Reaching this line means the fault went undetected.
            ADD_FAILURE() << "read without error";
        } catch (const EDescriptionError& error) {
            // rfind(prefix, 0) == 0 checks that the message starts with the class prefix and the
            // expected text, allowing further text after it.
            EXPECT_EQ(std::string(error.what()).rfind("Invalid description of TSample: " + each.Message, 0), 0u)
                << error.what();
        }
    }
}

TEST(XmlReader, DecodesEntitiesAttributesAndCharacterData) {
    const auto root = ReadXml(
        "<?xml version=\"1.0\"?>\n<!-- a comment -->\n<a b='1 &amp; 2' c=\"&quot;\">"
        "x&lt;y&gt;z&#8364;&#x41;<![CDATA[<&>]]><d/><e>text</e></a>");
    EXPECT_EQ(root->Name, "a");
    // Single-quoted values are accepted, and entities are decoded inside attributes as well as in
    // text.
    EXPECT_EQ(root->Attribute("b"), "1 & 2");
    EXPECT_EQ(root->Attribute("c"), "\"");
    // A missing attribute reads as an empty string, not as an error.
    EXPECT_EQ(root->Attribute("missing"), "");
    // Text joins the character data around entities, character references and CDATA, whose "<&>"
    // is taken literally. It leaves out a child's text: "text" from <e> is not part of it.
    EXPECT_EQ(root->Text, "x<y>z\xE2\x82\xAC" "A<&>");
    // Only elements count as children: <d/> and <e>, not the text or the CDATA between them.
    ASSERT_EQ(root->Children.size(), 2u);
    EXPECT_EQ(root->Child("e")->Text, "text");
    EXPECT_EQ(root->Child("f"), nullptr);
}

// Character references, decimal and hexadecimal, written as UTF-8 (each
// expected text hand-encoded): both ends of each UTF-8 length, every kind of
// hex digit, leading zeros, and the longest reference the reader takes.
TEST(XmlReader, DecodesCharacterReferences) {
    struct Reference {
        const char* Text;
        std::string Decoded;
    };
    // The pairs 127/128, 0x7FF/0x800 and 0xFFFF/0x10000 sit on either side of each UTF-8 length
    // step. &#0000000065; has ten digits and is accepted; the eleven-digit form is refused in the
    // next test.
    for (const Reference& each : std::initializer_list<Reference>{
             {"&#9;", "\t"},
             {"&#65;", "A"},
             {"&#0090;", "Z"},
             {"&#127;", "\x7F"},
             {"&#128;", "\xC2\x80"},
             {"&#x41;", "A"},
             {"&#xA0;", "\xC2\xA0"},
             {"&#xa9;", "\xC2\xA9"},
             {"&#x7f;", "\x7F"},
             {"&#x80;", "\xC2\x80"},
             {"&#x7FF;", "\xDF\xBF"},
             {"&#x800;", "\xE0\xA0\x80"},
             {"&#xaBcD;", "\xEA\xAF\x8D"},
             {"&#xFfFf;", "\xEF\xBF\xBF"},
             {"&#x10000;", "\xF0\x90\x80\x80"},
             {"&#x9afaf;", "\xF2\x9A\xBE\xAF"},
             {"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
             {"&#1114111;", "\xF4\x8F\xBF\xBF"},
             {"&#0000000065;", "A"},
             {"&#x000000041;", "A"},
             {"&apos;&quot;&amp;&lt;&gt;", "'\"&<>"},
         }) {
        SCOPED_TRACE(each.Text);
        const std::string text = each.Text;
        // The same reference must decode the same way in character data and in an attribute value.
        EXPECT_EQ(ReadXml("<a>" + text + "</a>")->Text, each.Decoded);
        EXPECT_EQ(ReadXml("<a b=\"" + text + "\"/>")->Attribute("b"), each.Decoded);
    }
}

TEST(XmlReader, RejectsTextThatIsNotWellFormed) {
    // 64 levels of nesting are read; one more is refused.
    std::string deepest;
    // Opens 64 nested <a> elements, exactly the deepest nesting accepted.
    for (int level = 0; level < 64; ++level) deepest += "<a>";
    for (int level = 0; level < 64; ++level) deepest += "</a>";
    EXPECT_NO_THROW(ReadXml(deepest));
    // One more <a> around it makes 65 levels, which must be refused.
    const std::string deep = "<a>" + deepest + "</a>";
    // The first group covers an empty document, an unclosed element, a mismatched end tag, an
    // unquoted attribute value, an unknown entity, two root elements, U+0000, a code past
    // U+10FFFF, an unclosed comment and 65 levels. Both &#x100000041; and &#4294967361; equal 2^32
    // + 65, which would wrap to 65, "A".
    for (const std::string& document :
         {std::string(), std::string("<a>"), std::string("<a></b>"), std::string("<a b=1/>"),
          std::string("<a>&bogus;</a>"), std::string("<a/><b/>"), std::string("<a>&#0;</a>"),
          std::string("<a>&#x110000;</a>"), std::string("<a><!-- open</a>"), deep,
          // Character references: empty, a digit of the wrong base or none,
          // an upper-case X, zero, beyond U+10FFFF (also where 32 bits would
          // wrap round to a small code), and one character too long.
          std::string("<a>&#;</a>"), std::string("<a>&#x;</a>"), std::string("<a>&#X41;</a>"),
          std::string("<a>&#1a;</a>"), std::string("<a>&#x4g;</a>"), std::string("<a>&#x/;</a>"),
          std::string("<a>&#:;</a>"), std::string("<a>&#x@;</a>"), std::string("<a>&#x`;</a>"),
          std::string("<a>&#xG;</a>"), std::string("<a>&#x0;</a>"), std::string("<a>&#1114112;</a>"),
          std::string("<a>&#x100000041;</a>"), std::string("<a>&#4294967361;</a>"),
          std::string("<a>&#00000000065;</a>"), std::string("<a>&#65</a>"),
          // Ending inside a name.
          std::string("<ab"), std::string("<a b"), std::string("<a></ab")}) {
        SCOPED_TRACE(document);
        // The bare XML reader must throw EXmlError for each input. ReadFormDescription, by
        // contrast, reports a document that is not XML as an EDescriptionError starting with "the
        // document: XML: ", as the first fault case shows.
        EXPECT_THROW(ReadXml(document), EXmlError);
    }
}

}  // namespace
