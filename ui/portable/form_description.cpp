// SPDX-License-Identifier: MIT
#include "form_description.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <utility>

#include "xml_element.h"

namespace kalkulacka {

// A linear search returning the first match; ReadComponent rejects repeated names, so a read
// description has at most one. The pointer points into Components and is invalidated if that
// vector reallocates.
const ComponentDescription* FormDescription::Find(std::string_view name) const {
    for (const ComponentDescription& component : Components)
        if (component.Name == name) return &component;
    return nullptr;
}

// Components with a negative TabOrder are left out. ReadTabOrder numbers the listed components 0,
// 1, 2 in <tabstops> order, so a list of B then A gives {"B", "A"}.
std::vector<std::string> FormDescription::TabOrder() const {
    std::vector<const ComponentDescription*> stops;
    for (const ComponentDescription& component : Components)
        if (component.TabOrder >= 0) stops.push_back(&component);
    std::sort(stops.begin(), stops.end(),
              [](const auto* a, const auto* b) { return a->TabOrder < b->TabOrder; });
    std::vector<std::string> names;
    for (const ComponentDescription* stop : stops) names.push_back(stop->Name);
    return names;
}

namespace {

// A view over one of the constant name tables below, searched by Named.
template <class Value>
using NameTable = std::span<const std::pair<std::string_view, Value>>;

// A QLabel is read as a Label here and becomes a Picture in ReadComponent when it holds a
// <pixmap>.
constexpr std::pair<std::string_view, ComponentKind> kKinds[] = {
    {"QRadioButton", ComponentKind::RadioButton},
    {"QLineEdit", ComponentKind::Edit},
    {"QPushButton", ComponentKind::Button},
    {"QLabel", ComponentKind::Label},  // a picture when it holds one
};
// A name not in a table is an error in Named, not a default.
constexpr std::pair<std::string_view, FontCharset> kCharsets[] = {
    {"ANSI_CHARSET", FontCharset::Ansi},
    {"DEFAULT_CHARSET", FontCharset::Default},
    {"SYMBOL_CHARSET", FontCharset::Symbol},
    {"SHIFTJIS_CHARSET", FontCharset::ShiftJis},
    {"EASTEUROPE_CHARSET", FontCharset::EastEurope},
};
constexpr std::pair<std::string_view, FontPitch> kPitches[] = {
    {"fpDefault", FontPitch::Default},
    {"fpVariable", FontPitch::Variable},
    {"fpFixed", FontPitch::Fixed},
};
constexpr std::pair<std::string_view, FontQuality> kQualities[] = {
    {"fqDefault", FontQuality::Default},
    {"fqDraft", FontQuality::Draft},
    {"fqProof", FontQuality::Proof},
    {"fqNonAntialiased", FontQuality::NonAntialiased},
    {"fqAntialiased", FontQuality::Antialiased},
    {"fqCleartype", FontQuality::Cleartype},
};

// Used only for the wording of kind mismatches in CheckDeclared.
std::string_view KindName(ComponentKind kind) {
    switch (kind) {
        case ComponentKind::RadioButton:
            return "a radio button (QRadioButton)";
        case ComponentKind::Edit:
            return "an edit (QLineEdit)";
        case ComponentKind::Button:
            return "a push button (QPushButton)";
        case ComponentKind::Picture:
            return "a picture (QLabel with a pixmap)";
        case ComponentKind::Label:
            return "a label (QLabel)";
    }
    return "?";
}

// Strips spaces, tabs and line ends at both ends: "  5\n" gives "5", and text of only such
// characters gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Where in the description an error lies, e.g. <rect> of <widget name="Edit1">.
// It is put into words only when there is an error to report: reading a valid
// description builds no text.
struct Place {
    std::string_view Opening;      // e.g. "<widget name=\""
    std::string_view Name;         // e.g. "Edit1"
    std::string_view Closing;      // e.g. "\">"
    const Place* Of = nullptr;     // the place this one is in

    // Recurses outward through Of: a <rect> inside a widget gives <rect> of <widget name="Edit1">.
    // Each Place points at its enclosing one on the caller's stack, so it must not outlive it.
    std::string Text() const {
        std::string text;
        text.append(Opening).append(Name).append(Closing);
        if (Of != nullptr) text.append(" of ").append(Of->Text());
        return text;
    }
};

// The place of an element whose words are its tag, e.g. <ui>.
constexpr Place TagPlace(std::string_view tag, const Place* of = nullptr) { return {tag, {}, {}, of}; }

// The place of a named widget.
constexpr Place WidgetPlace(std::string_view name) { return {"<widget name=\"", name, "\">"}; }

// Reads one description, naming the element at fault in every error.
class DescriptionReader {
public:
    // The declaration is held by reference; a reader lives only for one ReadFormDescription call.
    explicit DescriptionReader(const FormDeclaration& declaration) : declaration_(declaration) {}

    // The order matters. The window's own properties are read before its components, since
    // ReadComponent calls ListProperties and replaces the list. CheckDeclared and ReadTabOrder run
    // only once every component is in form.Components, so names can be resolved.
    FormDescription Read(std::string_view document) {
        XmlDocument read;
        try {
            // A parse error is reported as an EDescriptionError placed at "the document", so
            // callers catch a single exception type.
            read = ReadXml(document);
        } catch (const EXmlError& error) {
            Fail("the document", error.what());
        }
        const XmlElement* const root = &read.Root();
        if (root->Name != "ui") Fail(Place{"<", root->Name, ">"}.Text(), "the root element must be <ui>");
        FormDescription form;
        const Place ui = TagPlace("<ui>");
        form.ClassName = Trimmed(Required(*root, "class", ui).Text);
        // The class text is compared after trimming, so surrounding white space in <class> is
        // allowed.
        if (form.ClassName != declaration_.ClassName)
            Fail("<class>", "describes " + Quoted(form.ClassName));
        const XmlElement& window = Required(*root, "widget", ui);
        form.Name = window.Attribute("name");
        const Place where = WidgetPlace(form.Name);
        ListProperties(window);
        form.Bounds = ReadBox(Property("geometry", where, "rect", true), where);
        form.Caption = StringProperty("windowTitle", where);
        form.Colour = ColourProperty(where);
        // Only direct <widget> children of the window are read; deeper elements are not visited.
        for (const XmlElement* child : window.Children)
            if (child->Name == "widget") form.Components.push_back(ReadComponent(*child, form));
        CheckDeclared(form);
        // <tabstops> is optional; without it each component keeps the TabOrder it was created
        // with.
        if (const XmlElement* tabStops = root->Child("tabstops")) ReadTabOrder(*tabStops, form);
        return form;
    }

private:
    // The message has the form "Invalid description of X: <where>: <what>", with X the declared
    // class name.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw EDescriptionError("Invalid description of " + std::string(declaration_.ClassName) +
                                ": " + where + ": " + what);
    }

    // The place is put into words only here, when an error is thrown.
    [[noreturn]] void Fail(const Place& where, const std::string& what) const { Fail(where.Text(), what); }

    // The place of an element inside `where`, e.g. <x> of <widget name="Edit1">.
    static Place ElementPlace(const XmlElement& element, const Place& where) {
        // The result points at where, so it must not be kept past where's lifetime.
        return {"<", element.Name, ">", &where};
    }

    static std::string Quoted(std::string_view text) {
        std::string quoted;
        quoted.reserve(text.size() + 2);
        quoted.append(1, '"').append(text).append(1, '"');
        return quoted;
    }

    // Gives the child named name or throws; never returns null.
    const XmlElement& Required(const XmlElement& parent, std::string_view name,
                               const Place& where) const {
        const XmlElement* child = parent.Child(name);
        if (child == nullptr) Fail(where, "has no <" + std::string(name) + ">");
        return *child;
    }

    // Lists the widget's properties for Property: a widget's dozen properties
    // are each looked for, and its elements' attributes are read once here
    // rather than once a look.
    void ListProperties(const XmlElement& widget) {
        // Cleared first: the list always describes the widget most recently passed in.
        properties_.clear();
        for (const XmlElement* child : widget.Children)
            if (child->Name == "property") properties_.push_back({child->Attribute("name"), child});
    }

    // The value of <property name="..."> if stored, which must be a
    // <valueElement>: the first of that name among those listed.
    const XmlElement* Property(std::string_view name, const Place& where, std::string_view valueElement,
                               bool required = false) const {
        for (const auto& [propertyName, property] : properties_) {
            if (propertyName != name) continue;
            // The value must be the property's first child; a property with no children or another
            // element first is an error, not an absent value.
            if (property->Children.empty() || property->Children.front()->Name != valueElement)
                Fail(Place{"<property name=\"", name, "\">", &where},
                     "holds no <" + std::string(valueElement) + ">");
            return property->Children.front();
        }
        // An optional property that is absent gives null; a required one fails.
        if (required) Fail(where, "has no <property name=\"" + std::string(name) + "\">");
        return nullptr;
    }

    int Number(const XmlElement& element, const Place& where, int least, int most) const {
        const std::string_view text = Trimmed(element.Text);
        int value = 0;
        // from_chars accepts a leading '-' but not '+'. "12px" stops early and fails the end
        // check, and "" fails the empty check. A number too large for int makes from_chars return
        // an error, and so is also reported as not a whole number.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const Place at = ElementPlace(element, where);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            Fail(at, Quoted(element.Text) + " is not a whole number");
        // A value outside the range is reported after parsing: with the range ±32767, "40000"
        // gives "40000 is outside -32767 to 32767".
        if (value < least || value > most)
            Fail(at, std::to_string(value) + " is outside " + std::to_string(least) + " to " +
                         std::to_string(most));
        return value;
    }

    bool Boolean(const XmlElement& element, const Place& where) const {
        const std::string_view text = Trimmed(element.Text);
        // Only the exact lowercase words are accepted after trimming; "True" or "1" fails.
        if (text == "true") return true;
        if (text == "false") return false;
        Fail(ElementPlace(element, where), Quoted(element.Text) + " is neither true nor false");
    }

    template <class Value>
    Value Named(const XmlElement& element, NameTable<Value> table, const Place& where,
                std::string_view what) const {
        // The table is searched in order and the text must match a name exactly, case included.
        const std::string_view text = Trimmed(element.Text);
        for (const auto& [name, value] : table)
            if (name == text) return value;
        Fail(ElementPlace(element, where), Quoted(element.Text) + " is no known " + std::string(what));
    }

    Box ReadBox(const XmlElement* rect, const Place& where) const {
        // x and y may range from -32767 to 32767; width and height from 0 to 32767.
        constexpr int most = 32767;  // a window coordinate
        const Place at = TagPlace("<rect>", &where);
        // rect is not null, because geometry is read as required. Braced initialisers are
        // evaluated left to right, so a fault in x is reported before one in y.
        return {Number(Required(*rect, "x", at), where, -most, most),
                Number(Required(*rect, "y", at), where, -most, most),
                Number(Required(*rect, "width", at), where, 0, most),
                Number(Required(*rect, "height", at), where, 0, most)};
    }

    std::string StringProperty(std::string_view name,
                               const Place& where) const {
        const XmlElement* value = Property(name, where, "string");
        // An absent property gives an empty string; the text is kept untrimmed.
        return value == nullptr ? std::string() : std::string(value->Text);
    }

    bool BooleanProperty(std::string_view name,
                         const Place& where) const {
        const XmlElement* value = Property(name, where, "bool");
        // An absent property counts as false.
        return value != nullptr && Boolean(*value, where);
    }

    std::optional<NamedColour> ColourProperty(const Place& where) const {
        const XmlElement* value = Property("color", where, "string");
        if (value == nullptr) return std::nullopt;
        const std::optional<NamedColour> colour = NamedColourCalled(Trimmed(value->Text));
        // An absent colour gives no value; a colour name NamedColourCalled does not know is an
        // error.
        if (!colour) Fail(Place{"<property name=\"color\">", {}, {}, &where}, Quoted(value->Text) + " is no known colour");
        return colour;
    }

    template <class Value>
    Value NamedProperty(std::string_view name, NameTable<Value> table,
                        Value absent, const Place& where, std::string_view what) const {
        const XmlElement* value = Property(name, where, "string");
        // An absent property gives the supplied default rather than failing.
        return value == nullptr ? absent : Named(*value, table, where, what);
    }

    std::optional<FontDescription> ReadFont(const Place& where) const {
        const XmlElement* font = Property("font", where, "font");
        if (font == nullptr) return std::nullopt;
        FontDescription description;
        // The family must be present and not blank, but it is stored untrimmed.
        description.Face = Required(*font, "family", TagPlace("<font>", &where)).Text;
        if (Trimmed(description.Face).empty()) Fail(TagPlace("<family>", &where), "is empty");
        if (const XmlElement* bold = font->Child("bold")) description.Bold = Boolean(*bold, where);
        if (const XmlElement* italic = font->Child("italic"))
            description.Italic = Boolean(*italic, where);
        // fontHeight, fontCharset, fontPitch and fontQuality are separate properties of the
        // widget, read only when it has a font property.
        if (const XmlElement* height = Property("fontHeight", where, "number"))
            description.Height = Number(*height, where, -1000, 1000);
        description.Charset = NamedProperty("fontCharset", NameTable<FontCharset>(kCharsets),
                                            FontCharset::Default, where, "character set");
        description.Pitch = NamedProperty("fontPitch", NameTable<FontPitch>(kPitches),
                                          FontPitch::Default, where, "pitch");
        description.Quality = NamedProperty("fontQuality", NameTable<FontQuality>(kQualities),
                                            FontQuality::Default, where, "quality");
        return description;
    }

    ComponentDescription ReadComponent(const XmlElement& widget, const FormDescription& form) {
        ComponentDescription component;
        component.Name = widget.Attribute("name");
        const Place where = WidgetPlace(component.Name);
        if (component.Name.empty()) Fail(where, "has no name");
        // Checked against components already read, so the later of two equal names is the one
        // reported; the window's own name is also taken.
        if (form.Find(component.Name) != nullptr || component.Name == form.Name)
            Fail(where, "the name is used twice");
        const std::string_view qtClass = widget.Attribute("class");
        const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                       [&](const auto& each) { return each.first == qtClass; });
        if (kind == std::end(kKinds)) Fail(where, "the kind " + Quoted(qtClass) + " is unknown");
        component.Kind = kind->second;
        // Resets the property list to this widget's; the window's properties must already have
        // been read.
        ListProperties(widget);
        component.Bounds = ReadBox(Property("geometry", where, "rect", true), where);
        component.Text = StringProperty("text", where);
        component.Font = ReadFont(where);
        component.Colour = ColourProperty(where);
        component.AutoSize = BooleanProperty("autoSize", where);
        component.Transparent = BooleanProperty("transparent", where);
        component.OnClick = Trimmed(StringProperty("onClick", where));
        component.AccessibleName = StringProperty("accessibleName", where);
        component.AccessibleDescription = StringProperty("accessibleDescription", where);
        // A pixmap turns a Label into a Picture. CheckDeclared then compares that Picture kind, so
        // such a component must be declared as a picture.
        if (const XmlElement* pixmap = Property("pixmap", where, "pixmap")) {
            if (component.Kind != ComponentKind::Label) Fail(where, "only a QLabel holds a picture");
            component.Kind = ComponentKind::Picture;
            component.Picture = Trimmed(pixmap->Text);
            if (component.Picture.empty()) Fail(TagPlace("<pixmap>", &where), "is empty");
        }
        return component;
    }

    void ReadTabOrder(const XmlElement& tabStops, FormDescription& form) const {
        // Positions count from 0 across the listed tab stops, in document order.
        int position = 0;
        for (const XmlElement* tabStop : tabStops.Children) {
            const std::string_view name = Trimmed(tabStop->Text);
            const Place where{"<tabstop>", name, "</tabstop>"};
            if (tabStop->Name != "tabstop")
                Fail(Place{"<", tabStop->Name, "> in <tabstops>"}.Text(), "is not a <tabstop>");
            auto found = std::find_if(form.Components.begin(), form.Components.end(),
                                      [&](const auto& each) { return each.Name == name; });
            if (found == form.Components.end()) Fail(where, "names no component");
            // A component not yet listed must still have a negative TabOrder, so a second mention
            // of the same name is caught here.
            if (found->TabOrder >= 0) Fail(where, "the component is listed twice");
            found->TabOrder = position++;
        }
    }

    void CheckDeclared(const FormDescription& form) const {
        // Every declared component must be present with the same kind; components the declaration
        // does not name are allowed.
        for (const DeclaredComponent& declared : declaration_.Components) {
            const ComponentDescription* component = form.Find(declared.Name);
            const Place where = WidgetPlace(declared.Name);
            if (component == nullptr)
                Fail(where, "missing; " + std::string(declaration_.ClassName) + " declares it");
            if (component->Kind != declared.Kind)
                Fail(where, "is " + std::string(KindName(component->Kind)) + ", but " +
                                std::string(declaration_.ClassName) + " declares " +
                                std::string(KindName(declared.Kind)));
        }
    }

    const FormDeclaration& declaration_;
    // The properties of the widget being read: each one's name and element.
    std::vector<std::pair<std::string_view, const XmlElement*>> properties_;
};

}  // namespace

// A fresh reader for each call; any fault is thrown as EDescriptionError.
FormDescription ReadFormDescription(std::string_view document, const FormDeclaration& declaration) {
    return DescriptionReader(declaration).Read(document);
}

}  // namespace kalkulacka
