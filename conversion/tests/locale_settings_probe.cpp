// SPDX-License-Identifier: MIT
// Prints the separators FormatSettingsFromUserLocale reads from the
// environment's locale as two hex bytes, and the process-wide numeric locale
// afterwards, which must still be "C": "decimal 2c thousands 2e global C".
#include <clocale>
#include <cstdio>

#include "locale_settings.h"

using namespace kalkulacka;

int main() {
    const FormatSettings settings = FormatSettingsFromUserLocale();
    const char* global = std::setlocale(LC_NUMERIC, nullptr);
    std::printf("decimal %02x thousands %02x global %s\n",
                static_cast<unsigned char>(settings.DecimalSeparator),
                static_cast<unsigned char>(settings.ThousandSeparator), global ? global : "?");
    return 0;
}
