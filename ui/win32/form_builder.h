// SPDX-License-Identifier: MIT
#pragma once
// Making the window what its description says (TForm's members that do it
// are defined in form_builder.cpp): the frame at its stored place, moved onto
// the screen; the system controls and the painted components in stored order
// with their boxes, texts, fonts, colours, pictures and accessible names; the
// stored tab order. And the measures a box follows (see SizedBox), which a
// label asks again when its caption changes.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "box.h"
#include "form_description.h"

namespace kalkulacka {

// The stored description of the class in the executable's resources.
std::optional<std::string_view> StoredResource(HINSTANCE instance, std::string_view className);

// The system control's natural size for the caption in its font (see
// SizedBox for which of it each kind takes).
Extent NaturalSize(ComponentKind kind, const std::wstring& caption, HFONT font);

// A text's extent in the font as it is painted, its lines separated by "\n":
// the slant of a line's last letter past its advance included.
Extent TextExtent(const std::wstring& text, HFONT font);

// The same font at another character height in pixels.
HFONT CreateFontOfSize(HFONT font, int pixelSize);

}  // namespace kalkulacka
