// SPDX-License-Identifier: MIT
#pragma once
// Which face to ask the system for, given a face stored in the description.

#include <functional>
#include <string>
#include <string_view>

#include "form_description.h"

namespace kalkulacka {

// isInstalled(face) tells whether the system has that face.
// - A stored face that is installed is asked for as it is.
// - A name beginning with "@" names the vertical-writing form of a face; when
//   that form is not installed, the face without the mark is used.
// - Where that face is not installed either, a face of the same spirit stands
//   in when installed: "Bauhaus 93" by "URW Gothic" (geometric), "Adobe
//   Gothic Std B" by "DejaVu Sans" (bold sans). Asking for the stand-in
//   directly spares the system ranking every installed face as a fallback.
// - Otherwise the face is left to the system's own substitution.
std::string FaceToAskFor(std::string_view storedFace,
                         const std::function<bool(std::string_view)>& isInstalled);

// Whether the face asked for is the stored face itself, with or without its
// "@" mark, rather than a stand-in: only then does the stored character set
// fit it.
bool IsStoredFace(std::string_view storedFace, std::string_view askedFace);

// The character set to ask for with the face FaceToAskFor chose: the stored
// one only with the stored face itself, installed; with a stand-in, or a
// face left to the system's substitution, any (FontCharset::Default), so
// that the letters are there: a Shift-JIS substitute may have no Latin
// letters.
FontCharset CharsetToAskFor(const FontDescription& font, std::string_view askedFace,
                            bool askedFaceInstalled);

}  // namespace kalkulacka
