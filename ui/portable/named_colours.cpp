// SPDX-License-Identifier: MIT
#include "named_colours.h"

#include <array>
#include <utility>

namespace kalkulacka {

namespace {
// The only names a description may use; NamedColourCalled matches them exactly, so case counts and
// "clred" finds nothing.
constexpr std::array<std::pair<std::string_view, NamedColour>, 5> kNames{{
    {"clDefault", NamedColour::clDefault},
    {"clWindow", NamedColour::clWindow},
    {"clRed", NamedColour::clRed},
    {"clLime", NamedColour::clLime},
    {"clBlue", NamedColour::clBlue},
}};
}  // namespace

// A linear search over the five entries, which is fine at this size; if a name were ever listed
// twice, the first entry would win.
std::optional<NamedColour> NamedColourCalled(std::string_view name) {
    for (const auto& [each, colour] : kNames)
        if (each == name) return colour;
    return std::nullopt;
}

std::optional<RgbColour> FixedValueOf(NamedColour colour) {
    switch (colour) {
        case NamedColour::clRed:
            return RgbColour{255, 0, 0};
        case NamedColour::clLime:
            return RgbColour{0, 255, 0};
        case NamedColour::clBlue:
            return RgbColour{0, 0, 255};
        // The system colours have no fixed value and fall through to nullopt, which leaves
        // DesignedValueOf to choose their values.
        case NamedColour::clDefault:
        case NamedColour::clWindow:
            break;
    }
    return std::nullopt;
}

RgbColour DesignedValueOf(NamedColour colour) {
    if (const std::optional<RgbColour> fixed = FixedValueOf(colour)) return *fixed;
    // clWindow becomes white and clDefault becomes black, the window and text colours of the
    // system the design was made on, whatever the desktop uses now.
    if (colour == NamedColour::clWindow) return {255, 255, 255};
    return {0, 0, 0};
}

}  // namespace kalkulacka
