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
// clWindow), which the platform asks its system for.
std::optional<RgbColour> FixedValueOf(NamedColour colour);

}  // namespace kalkulacka
