#pragma once
// The window's stored description (ui/unit1.ui) as the Win32 window needs it:
// the window's properties and its components in stored (creation) order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ComponentKind { RadioButton, Edit, Button, Picture, Label };

struct Box {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct FontDescription {
    std::string Family;
    bool Bold = false;
    bool Italic = false;
    int Height = 0;       // the system's font height: negative for character height
    std::string Charset;  // "ANSI_CHARSET", "SHIFTJIS_CHARSET", ...
    std::string Pitch;    // "fpVariable", ...
    std::string Quality;  // "fqDraft", ...
};

struct ComponentDescription {
    std::string Name;
    ComponentKind Kind = ComponentKind::Label;
    Box Bounds;
    std::string Text;
    std::optional<FontDescription> Font;  // none: the toolkit's default font
    std::string Color;                    // "clRed", "clDefault", ...; "" when not stored
    bool AutoSize = false;
    bool Transparent = false;
    std::string Picture;  // the pixmap's path, e.g. ":/images/background.jpg"
    std::string OnClick;  // the handler's name
};

struct FormDescription {
    std::string ClassName;  // "TKalkulacka"
    std::string Name;       // "Kalkulacka"
    Box Bounds;             // position on screen and client size
    std::string Caption;
    std::string Color;
    std::vector<ComponentDescription> Components;
    std::vector<std::string> TabOrder;

    const ComponentDescription* Find(std::string_view name) const;
};

// Throws XmlError (xml_element.h) on a document that is not a description.
FormDescription ReadFormDescription(std::string_view document);
