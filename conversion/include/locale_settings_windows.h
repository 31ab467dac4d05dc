// SPDX-License-Identifier: MIT
#pragma once
// Windows only: the separators read again after the system announced a change
// of its settings (WM_SETTINGCHANGE).

#include "format_settings.h"

namespace kalkulacka {

// Reads both separators of the thread locale in the system's ANSI code page
// (GetLocaleInfoA): the first byte of each value is the separator, whatever
// its code; only a failed call gives the default of FormatSettings.
FormatSettings FormatSettingsAfterSettingChange();

}  // namespace kalkulacka
