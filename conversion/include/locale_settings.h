// SPDX-License-Identifier: MIT
#pragma once

#include "format_settings.h"

namespace kalkulacka {

// The decimal and thousands separators of the user's locale (LC_ALL, then
// LC_NUMERIC, then LANG). A separator that is not a 7-bit character, or a
// locale that cannot be loaded, gives the default of FormatSettings.
// The process-wide C locale is left untouched.
FormatSettings FormatSettingsFromUserLocale();

}  // namespace kalkulacka
