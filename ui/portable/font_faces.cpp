// SPDX-License-Identifier: MIT
#include "font_faces.h"

#include <array>
#include <utility>

namespace kalkulacka {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kStandIns{{
    {"Bauhaus 93", "URW Gothic"},
    {"Adobe Gothic Std B", "DejaVu Sans"},
}};
}  // namespace

std::string FaceToAskFor(std::string_view storedFace,
                         const std::function<bool(std::string_view)>& isInstalled) {
    if (isInstalled(storedFace)) return std::string(storedFace);
    std::string_view face = storedFace;
    if (face.starts_with('@')) {
        face.remove_prefix(1);
        if (isInstalled(face)) return std::string(face);
    }
    for (const auto& [missing, standIn] : kStandIns)
        if (face == missing && isInstalled(standIn)) return std::string(standIn);
    return std::string(face);
}

bool IsStoredFace(std::string_view storedFace, std::string_view askedFace) {
    if (askedFace == storedFace) return true;
    // "@Foo" matches an asked "Foo", but a stored "Foo" never matches an asked "@Foo".
    return storedFace.starts_with('@') && askedFace == storedFace.substr(1);
}

FontCharset CharsetToAskFor(const FontDescription& font, std::string_view askedFace,
                            bool askedFaceInstalled) {
    return IsStoredFace(font.Face, askedFace) && askedFaceInstalled ? font.Charset
                                                                     : FontCharset::Default;
}

}  // namespace kalkulacka
