// SPDX-License-Identifier: MIT
#include "locale_settings.h"

#include <langinfo.h>
#include <locale.h>

namespace kalkulacka {

namespace {

// The first byte of a separator when it is a 7-bit character (NUL for an
// empty value); a multi-byte character such as a UTF-8 no-break space gives
// the default.
char SeparatorOrDefault(const char* value, char fallback) {
    if (value == nullptr) return fallback;
    const auto first = static_cast<unsigned char>(value[0]);
    return first < 0x80 ? static_cast<char>(first) : fallback;
}

}  // namespace

FormatSettings FormatSettingsFromUserLocale() {
    FormatSettings settings;
    // "" picks LC_ALL, then LC_NUMERIC, then LANG, as setlocale would, but
    // into a locale object of our own: the process-wide locale is left alone.
    const locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (userLocale == static_cast<locale_t>(nullptr)) return settings;
    settings.DecimalSeparator =
        SeparatorOrDefault(nl_langinfo_l(RADIXCHAR, userLocale), settings.DecimalSeparator);
    settings.ThousandSeparator =
        SeparatorOrDefault(nl_langinfo_l(THOUSEP, userLocale), settings.ThousandSeparator);
    freelocale(userLocale);
    return settings;
}

}  // namespace kalkulacka
