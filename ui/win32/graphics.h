// SPDX-License-Identifier: MIT
#pragma once
// The stored description's fonts, colours and picture made into GDI objects.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "form_description.h"
#include "named_colours.h"

namespace kalkulacka {

// CreateFontW with the stored height, character set, style, pitch and quality,
// for the face FaceToAskFor chooses.
HFONT CreateDescribedFont(const FontDescription& font);

// The font the toolkit gives a control without a font of its own.
HFONT CreateDefaultControlFont();

// A named colour: clWindow is the system window colour; clDefault (or
// nothing stored) the system text colour.
COLORREF ColourOf(std::optional<NamedColour> colour);

// The resource that holds a picture the description refers to by its path:
// the file name in capitals with "." as "_" (":/images/background.jpg" is
// BACKGROUND_JPG), of type RCDATA.
std::wstring PictureResourceName(std::string_view picturePath);

// Decodes a picture (JPEG or any format WIC reads) into a 32-bit DIB section;
// nullptr when it cannot be read.
HBITMAP DecodePicture(const void* bytes, std::size_t size);

}  // namespace kalkulacka
