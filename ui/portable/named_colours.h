// SPDX-License-Identifier: MIT
#pragma once
// The toolkit's named colours a description may use.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kalkulacka {

enum class NamedColour {
    clDefault,  // the system text colour (as the system has it)
    clWindow,   // the system window colour
    clRed,
    clLime,
    clBlue,
};

// The colour of that name ("clRed", ...), or nothing for a name not listed.
std::optional<NamedColour> NamedColourCalled(std::string_view name);

struct RgbColour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

// A fixed colour's value; nothing for the system's colours (clDefault,
// clWindow).
std::optional<RgbColour> FixedValueOf(NamedColour colour);

// The colour the window is drawn in, whatever the desktop's colours: the
// window stands on a designed light picture, and its system colours were
// chosen for the system it was made on, whose window colour is white and
// whose text is black. A dark desktop would otherwise put light text and dark
// fills on the light picture.
RgbColour DesignedValueOf(NamedColour colour);

}  // namespace kalkulacka
