# SPDX-License-Identifier: MIT
# How the Windows programs' tests run: under Wine on this machine, with a
# prefix of the build tree's own; or, for the 32-bit build on a kernel that
# cannot run 32-bit processes (and so not 32-bit Wine), under 32-bit Wine in
# the test guest (tests/windows/guest), which runs them all in one boot and
# gives back each test's output and exit code to the test of the same name
# here.
#
# A test whose command runs Windows programs is registered with WINE
# (kalkulacka_checked_test, kalkulacka_script_test); test programs built here
# (GoogleTest's too) run through the emulator KALKULACKA_WINE_EMULATOR (one
# word: GoogleTest takes no emulator arguments), with the prefix
# KALKULACKA_WINE_PREFIX.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(wine_architecture win32)
  set(wine_loader /usr/lib/wine/wine)
else()
  set(wine_architecture win64)
  set(wine_loader /usr/lib/wine/wine64)
endif()
execute_process(COMMAND ${wine_loader} --version RESULT_VARIABLE wine_status OUTPUT_QUIET ERROR_QUIET)
if(wine_architecture STREQUAL win32 AND NOT wine_status EQUAL 0)
  set(tests_in_guest_by_default ON)
else()
  set(tests_in_guest_by_default OFF)
endif()
option(KALKULACKA_WINDOWS_TESTS_IN_GUEST
  "Run the Windows tests under 32-bit Wine in the test guest (a virtual machine)" ${tests_in_guest_by_default})

set(run_under_wine ${PROJECT_SOURCE_DIR}/cmake/run-under-wine)
set(KALKULACKA_WINE_EMULATOR ${CMAKE_BINARY_DIR}/run-under-wine)
if(KALKULACKA_WINDOWS_TESTS_IN_GUEST)
  message(STATUS "Windows tests: under 32-bit Wine in the test guest")
  # The prefixes live on the guest's own disk, which keeps them from one
  # boot to the next.
  set(KALKULACKA_WINE_PREFIXES /var/lib/kalkulacka-wine)
  # The guest's tests find their tools at the system's own paths.
  set(Python3_EXECUTABLE /usr/bin/python3)
  set(KALKULACKA_GUEST_RESULTS ${CMAKE_BINARY_DIR}/tests/windows/guest/results)
  set(guest_relay ${PROJECT_SOURCE_DIR}/tests/windows/guest/guest_relay.sh ${KALKULACKA_GUEST_RESULTS})
else()
  set(KALKULACKA_WINE_PREFIXES ${CMAKE_BINARY_DIR})
  set(guest_relay)
endif()
set(KALKULACKA_WINE_PREFIX ${KALKULACKA_WINE_PREFIXES}/wineprefix)
list(JOIN guest_relay "' '" guest_relay_words)
if(guest_relay)
  set(guest_relay_words "'${guest_relay_words}' ")
endif()
file(WRITE ${KALKULACKA_WINE_EMULATOR}
  "#!/bin/sh\nexec ${guest_relay_words}'${run_under_wine}' '${KALKULACKA_WINE_PREFIX}' \"$@\"\n")
file(CHMOD ${KALKULACKA_WINE_EMULATOR} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KALKULACKA_WINE_EMULATOR})

# The prefix is made as a build step, so that no test pays for it (a new
# prefix takes ten seconds and more); the guest makes its own on first use.
if(NOT KALKULACKA_WINDOWS_TESTS_IN_GUEST)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/wineprefix.created
    COMMAND ${CMAKE_COMMAND} -E env WINEARCH=${wine_architecture} ${run_under_wine} ${KALKULACKA_WINE_PREFIX}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/wineprefix.created
    COMMENT "Creating the Wine prefix for the tests"
    VERBATIM)
  add_custom_target(kalkulacka_wineprefix ALL DEPENDS ${CMAKE_BINARY_DIR}/wineprefix.created)
endif()
