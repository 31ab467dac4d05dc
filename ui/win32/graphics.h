// SPDX-License-Identifier: MIT
#pragma once
// The stored description's fonts, colours and picture made into GDI objects.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "form_description.h"
#include "named_colours.h"
#include "picture_part.h"

namespace kalkulacka {

// CreateFontW with the stored height, character set, style, pitch and quality,
// for the face FaceToAskFor chooses.
HFONT CreateDescribedFont(const FontDescription& font);

// The font the toolkit gives a control without a font of its own.
HFONT CreateDefaultControlFont();

// A named colour as the window is drawn in it (see DesignedValueOf); nothing
// stored is clDefault.
COLORREF ColourOf(std::optional<NamedColour> colour);

// A picture decoded in part: the pixels of Part, a box in the picture's own
// pixels, in a 32-bit DIB section.
struct DecodedPicture {
    HBITMAP Bitmap = nullptr;  // nullptr when the picture cannot be read or the part is empty
    Extent Size;               // the whole picture's
    Box Part;
};

// Decodes a picture (JPEG or any format WIC reads): the part that choosePart
// picks for the picture's size, clipped to the picture; without choosePart,
// the whole picture.
DecodedPicture DecodePicture(std::string_view bytes,
                             const std::function<Box(Extent)>& choosePart = nullptr);

}  // namespace kalkulacka
