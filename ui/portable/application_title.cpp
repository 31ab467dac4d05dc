// SPDX-License-Identifier: MIT
#include "application_title.h"

namespace kalkulacka {

std::string ApplicationTitle(std::string_view executablePath) {
    const auto slash = executablePath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // Only the last dot counts and a leading dot is kept, so "C:\x\a.b.exe" gives "a.b" and
    // ".hidden" stays whole.
    if (dot != std::string_view::npos && dot != 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace kalkulacka
