// SPDX-License-Identifier: MIT
#pragma once
// The window's stored description (ui/unit1.ui, Qt Designer XML) as both
// windows build from it: the window's properties and its components in
// stored (creation) order.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "box.h"
#include "named_colours.h"

namespace kalkulacka {

enum class ComponentKind { RadioButton, Edit, Button, Picture, Label };

// Stored as ANSI_CHARSET, DEFAULT_CHARSET, SYMBOL_CHARSET, SHIFTJIS_CHARSET, EASTEUROPE_CHARSET.
enum class FontCharset { Ansi, Default, Symbol, ShiftJis, EastEurope };
enum class FontPitch { Default, Variable, Fixed };
enum class FontQuality { Default, Draft, Proof, NonAntialiased, Antialiased, Cleartype };

struct FontDescription {
    std::string Face;  // as stored: may begin with "@" (see font_faces.h)
    int Height = 0;    // the system's font height: negative is the character height in pixels
    FontCharset Charset = FontCharset::Default;
    FontPitch Pitch = FontPitch::Default;
    FontQuality Quality = FontQuality::Default;
    bool Bold = false;
    bool Italic = false;

    // The character height in pixels.
    int PixelSize() const { return Height < 0 ? -Height : Height; }
};

struct ComponentDescription {
    std::string Name;
    ComponentKind Kind = ComponentKind::Label;
    Box Bounds;
    std::string Text;
    std::optional<FontDescription> Font;  // none: the toolkit's default font
    std::optional<NamedColour> Colour;    // none: not stored
    bool AutoSize = false;                // a label sizes itself to its caption on one line
    bool Transparent = false;             // a label paints only its letters
    int TabOrder = -1;                    // position among the tab stops; -1 for none
    std::string Picture;                  // the picture's path, e.g. ":/images/background.jpg"
    std::string OnClick;                  // the click handler's name, e.g. "PrepocitajClick"
    std::string AccessibleName;
    std::string AccessibleDescription;
};

struct FormDescription {
    std::string ClassName;  // "TKalkulacka"
    std::string Name;       // "Kalkulacka"
    std::string Caption;
    Box Bounds;  // place on screen and client size
    std::optional<NamedColour> Colour;
    std::vector<ComponentDescription> Components;  // in stored order

    // The component of that name, or nullptr.
    const ComponentDescription* Find(std::string_view name) const;
    // The names of the components that are tab stops, in tab order.
    std::vector<std::string> TabOrder() const;
};

// A component the window class holds a field for.
struct DeclaredComponent {
    std::string_view Name;
    ComponentKind Kind;
};

// A window class: its name and the components it declares.
struct FormDeclaration {
    std::string_view ClassName;
    std::span<const DeclaredComponent> Components;
};

// A document that is not a valid description of the class: the message names
// the element and says what is wrong.
class EDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a description of the declared class. Throws EDescriptionError when the
// document is not well-formed XML, describes another class, lacks a component
// the class declares or gives it another kind, uses a kind, colour, character
// set, pitch or quality not listed here, holds a malformed number or truth
// value, names a component twice, or lists a tab stop that is no component.
FormDescription ReadFormDescription(std::string_view document, const FormDeclaration& declaration);

}  // namespace kalkulacka
