# SPDX-License-Identifier: MIT
# FormatSettingsFromUserLocale against real locales compiled with localedef
# into the build tree (no root needed); LOCPATH points the C library there.
find_program(KALKULACKA_LOCALEDEF localedef REQUIRED)

add_executable(kalkulacka_locale_settings_probe locale_settings_probe.cpp)
target_link_libraries(kalkulacka_locale_settings_probe PRIVATE kalkulacka_conversion)

set(locale_directory ${CMAKE_CURRENT_BINARY_DIR}/locales)
# Compiled locales are read in the byte order of the tested program's C
# library, which a cross build may not share with this machine.
set(localedef_byte_order)
if(CMAKE_CXX_BYTE_ORDER STREQUAL "BIG_ENDIAN")
  set(localedef_byte_order --big-endian)
elseif(CMAKE_CXX_BYTE_ORDER STREQUAL "LITTLE_ENDIAN")
  set(localedef_byte_order --little-endian)
endif()
# The window tests run in these locales too.
set_property(GLOBAL PROPERTY kalkulacka_locale_directory ${locale_directory})
kalkulacka_checked_test(NAME conversion.locales.generate PASS_LINE "${KALKULACKA_SCRIPT_PASS_LINE}"
  COMMAND sh -c "mkdir -p '${locale_directory}' && for name in sk_SK de_DE fr_FR en_US
do [ -d '${locale_directory}'/$name.UTF-8 ] || '${KALKULACKA_LOCALEDEF}' ${localedef_byte_order} -i $name -f UTF-8 \
'${locale_directory}'/$name.UTF-8 || exit 1
done && echo PASS")
set_tests_properties(conversion.locales.generate PROPERTIES FIXTURES_SETUP generated_locales)

# kalkulacka_locale_test(NAME LC_ALL LC_NUMERIC LANG DECIMAL THOUSANDS)
# An empty variable counts as unset; separators are two hex digits.
function(kalkulacka_locale_test name lc_all lc_numeric lang decimal thousands)
  kalkulacka_checked_test(NAME conversion.locales.${name}
    PASS_LINE "^decimal ${decimal} thousands ${thousands} global C$"
    COMMAND kalkulacka_locale_settings_probe)
  set_tests_properties(conversion.locales.${name} PROPERTIES
    FIXTURES_REQUIRED generated_locales
    ENVIRONMENT "LOCPATH=${locale_directory};LC_ALL=${lc_all};LC_NUMERIC=${lc_numeric};LANG=${lang};\
LSAN_OPTIONS=print_suppressions=0:suppressions=${CMAKE_CURRENT_SOURCE_DIR}/glibc_locpath_leak.supp")
endfunction()

kalkulacka_locale_test(slovak sk_SK.UTF-8 "" "" 2c 2c)  # no-break space -> ","
kalkulacka_locale_test(german de_DE.UTF-8 "" "" 2c 2e)
kalkulacka_locale_test(french fr_FR.UTF-8 "" "" 2c 2c)  # no-break space -> ","
kalkulacka_locale_test(english en_US.UTF-8 "" "" 2e 2c)
kalkulacka_locale_test(all_before_numeric en_US.UTF-8 de_DE.UTF-8 de_DE.UTF-8 2e 2c)
kalkulacka_locale_test(numeric_before_lang "" de_DE.UTF-8 en_US.UTF-8 2c 2e)
kalkulacka_locale_test(lang_alone "" "" de_DE.UTF-8 2c 2e)
kalkulacka_locale_test(missing_locale xx_YY.UTF-8 "" "" 2e 2c)
kalkulacka_locale_test(posix C "" "" 2e 00)  # no digit grouping: an empty separator
