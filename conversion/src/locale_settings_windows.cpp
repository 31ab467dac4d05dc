// SPDX-License-Identifier: MIT
// The separators of the user's locale on Windows.

#include "locale_settings.h"
#include "locale_settings_windows.h"

#include <windows.h>

namespace kalkulacka {

namespace {

// At start-up: the value as UTF-16; its first character is taken when it is
// 7-bit (an empty value thus gives NUL), anything else keeps the default.
char StartupSeparator(LCTYPE item, char defaultSeparator) {
    wchar_t value[16] = {};
    if (GetLocaleInfoW(GetThreadLocale(), item, value, 16) == 0) return defaultSeparator;
    if (value[0] >= 128) return defaultSeparator;
    return static_cast<char>(value[0]);
}

// After a change of settings: the first byte of the ANSI value, whatever it is.
char ChangedSeparator(LCTYPE item, char defaultSeparator) {
    char value[16] = {};
    if (GetLocaleInfoA(GetThreadLocale(), item, value, 16) == 0) return defaultSeparator;
    return value[0];
}

}  // namespace

FormatSettings FormatSettingsFromUserLocale() {
    SetThreadLocale(GetUserDefaultLCID());
    const FormatSettings defaults;
    return {StartupSeparator(LOCALE_SDECIMAL, defaults.DecimalSeparator),
            StartupSeparator(LOCALE_STHOUSAND, defaults.ThousandSeparator)};
}

FormatSettings FormatSettingsAfterSettingChange() {
    const FormatSettings defaults;
    return {ChangedSeparator(LOCALE_SDECIMAL, defaults.DecimalSeparator),
            ChangedSeparator(LOCALE_STHOUSAND, defaults.ThousandSeparator)};
}

}  // namespace kalkulacka
