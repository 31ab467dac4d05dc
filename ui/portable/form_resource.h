// SPDX-License-Identifier: MIT
#pragma once
// Where a window class's stored description and its pictures are kept, and
// what creating a window whose class has none does.

#include <optional>
#include <string>
#include <string_view>

#include "form_description.h"

namespace kalkulacka {

// When set, creating a window class without a stored description throws
// EResNotFound instead of giving an empty window. Set once at start-up.
extern bool RequireDerivedFormResource;

// The resource that holds the class's description: its name upper-cased
// ("TKALKULACKA" for TKalkulacka).
std::string FormResourceName(std::string_view className);

// The resource that holds a picture the description refers to by its path:
// the file name in capitals with "." as "_" (":/images/background.jpg" is
// BACKGROUND_JPG).
std::string PictureResourceName(std::string_view picturePath);

// The description of the declared class from its stored document, none when
// there is no document. Without one it throws EResNotFound when
// RequireDerivedFormResource is set, and otherwise describes an empty window:
// no caption and no component. Throws EDescriptionError for an invalid one.
FormDescription StoredFormDescription(std::optional<std::string_view> stored,
                                      const FormDeclaration& declaration);

}  // namespace kalkulacka
