/*
 * Reads the XML window description into a FormDescription: the root <ui>, its <class>, the window
 * <widget> with geometry, title and colour, each direct child <widget> as a component, and the
 * <tabstops> list. Values sit in <property name="..."> elements whose first child holds the value,
 * and numbers and flags are trimmed before they are read. A missing required element, a malformed
 * number or an unknown widget class throws XmlError, so a caller gets a whole description or an
 * exception.
 */
#include "form_description.h"

#include <charconv>

#include "xml_element.h"

// Linear search by name: the first component with that name wins, and nullptr comes back when none
// has it.
const ComponentDescription* FormDescription::Find(std::string_view name) const {
    for (const ComponentDescription& component : Components) {
        if (component.Name == name) return &component;
    }
    return nullptr;
}

namespace {

// Strips only spaces, tabs, CR and LF from both ends; an all-space text becomes empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r' ||
                             text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' ||
                             text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Throws XmlError naming the parent and the missing child, so callers never see nullptr.
const XmlElement& Required(const XmlElement& parent, std::string_view name) {
    const XmlElement* child = parent.Child(name);
    if (child == nullptr)
        throw XmlError("description: <" + parent.Name + "> has no <" + std::string(name) + ">");
    return *child;
}

// A base-10 int, with nothing after the digits and no sign but '-'. " 42\n" gives 42, while "4x",
// "+4", "" or a value beyond int all throw.
int Number(const XmlElement& element) {
    const std::string_view text = Trimmed(element.Text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw XmlError("description: <" + element.Name + "> is not a number");
    return value;
}

// Only "true" after trimming is true; "True", "1" and anything else are false.
bool Boolean(const XmlElement& element) { return Trimmed(element.Text) == "true"; }

Box ReadBox(const XmlElement& rect) {
    return {Number(Required(rect, "x")), Number(Required(rect, "y")),
            Number(Required(rect, "width")), Number(Required(rect, "height"))};
}

// The value element inside <property name="...">, or nullptr.
const XmlElement* PropertyValue(const XmlElement& widget, std::string_view name) {
    // A property with no child element is passed over, and the search goes on.
    for (const auto& child : widget.Children) {
        if (child->Name == "property" && child->Attribute("name") == name &&
            !child->Children.empty())
            return child->Children.front().get();
    }
    return nullptr;
}

// Untrimmed, unlike the pixmap path; empty when the property is absent.
std::string StringProperty(const XmlElement& widget, std::string_view name) {
    const XmlElement* value = PropertyValue(widget, name);
    return value == nullptr ? std::string() : value->Text;
}

// A QLabel with a pixmap property is a picture and any other QLabel a label; any other class
// throws.
ComponentKind KindOf(const XmlElement& widget) {
    const std::string qtClass = widget.Attribute("class");
    if (qtClass == "QRadioButton") return ComponentKind::RadioButton;
    if (qtClass == "QLineEdit") return ComponentKind::Edit;
    if (qtClass == "QPushButton") return ComponentKind::Button;
    if (qtClass == "QLabel")
        return PropertyValue(widget, "pixmap") != nullptr ? ComponentKind::Picture
                                                          : ComponentKind::Label;
    throw XmlError("description: unknown component class " + qtClass);
}

// Flags and picture keep their defaults when absent. A font is stored only with a font property;
// its height comes from the widget's own fontHeight property, and charset, pitch and quality are
// empty when not stored.
ComponentDescription ReadComponent(const XmlElement& widget) {
    ComponentDescription component;
    component.Name = widget.Attribute("name");
    component.Kind = KindOf(widget);
    const XmlElement* geometry = PropertyValue(widget, "geometry");
    if (geometry == nullptr) throw XmlError("description: " + component.Name + " has no geometry");
    component.Bounds = ReadBox(*geometry);
    component.Text = StringProperty(widget, "text");
    component.Color = StringProperty(widget, "color");
    component.OnClick = StringProperty(widget, "onClick");
    if (const XmlElement* pixmap = PropertyValue(widget, "pixmap"))
        component.Picture = std::string(Trimmed(pixmap->Text));
    if (const XmlElement* autoSize = PropertyValue(widget, "autoSize"))
        component.AutoSize = Boolean(*autoSize);
    if (const XmlElement* transparent = PropertyValue(widget, "transparent"))
        component.Transparent = Boolean(*transparent);
    if (const XmlElement* font = PropertyValue(widget, "font")) {
        FontDescription description;
        if (const XmlElement* family = font->Child("family")) description.Family = family->Text;
        if (const XmlElement* bold = font->Child("bold")) description.Bold = Boolean(*bold);
        if (const XmlElement* italic = font->Child("italic")) description.Italic = Boolean(*italic);
        if (const XmlElement* height = PropertyValue(widget, "fontHeight"))
            description.Height = Number(*height);
        description.Charset = StringProperty(widget, "fontCharset");
        description.Pitch = StringProperty(widget, "fontPitch");
        description.Quality = StringProperty(widget, "fontQuality");
        component.Font = description;
    }
    return component;
}

}  // namespace

FormDescription ReadFormDescription(std::string_view document) {
    const auto root = ReadXml(document);
    if (root->Name != "ui") throw XmlError("description: the root is not <ui>");
    FormDescription form;
    form.ClassName = std::string(Trimmed(Required(*root, "class").Text));
    const XmlElement& window = Required(*root, "widget");
    form.Name = window.Attribute("name");
    const XmlElement* geometry = PropertyValue(window, "geometry");
    if (geometry == nullptr) throw XmlError("description: the window has no geometry");
    form.Bounds = ReadBox(*geometry);
    form.Caption = StringProperty(window, "windowTitle");
    form.Color = StringProperty(window, "color");
    // Only the window's direct widget children become components, in document order.
    for (const auto& child : window.Children) {
        if (child->Name == "widget") form.Components.push_back(ReadComponent(*child));
    }
    // Every child of <tabstops> counts as one trimmed name, whatever its element name; with no
    // <tabstops>, the order stays empty.
    if (const XmlElement* tabStops = root->Child("tabstops")) {
        for (const auto& tabStop : tabStops->Children)
            form.TabOrder.push_back(std::string(Trimmed(tabStop->Text)));
    }
    return form;
}
