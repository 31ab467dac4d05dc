// SPDX-License-Identifier: MIT
#pragma once
// The calculator window's class as both windows declare it: its name, which
// names its stored description, and its components in declaration order.

#include <string_view>

#include "form_description.h"

namespace kalkulacka {

inline constexpr DeclaredComponent kTKalkulackaComponents[] = {
    {"Image1", ComponentKind::Picture},
    {"Label1", ComponentKind::Label},
    {"Label2", ComponentKind::Label},
    {"Label3", ComponentKind::Label},
    {"Label4", ComponentKind::Label},
    {"Prepocitaj", ComponentKind::Button},
    {"Edit1", ComponentKind::Edit},
    {"RadioButton5", ComponentKind::RadioButton},
    {"RadioButton6", ComponentKind::RadioButton},
    {"RadioButton7", ComponentKind::RadioButton},
    {"RadioButton8", ComponentKind::RadioButton},
};

inline constexpr FormDeclaration kTKalkulackaDeclaration{"TKalkulacka", kTKalkulackaComponents};

// The handler of the button's click, as the description names it.
inline constexpr std::string_view kPrepocitajClickName = "PrepocitajClick";

// The component that has the focus when the window first shows: the user
// can type the amount at once.
inline constexpr std::string_view kTKalkulackaInitialFocus = "Edit1";

}  // namespace kalkulacka
