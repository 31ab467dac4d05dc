# SPDX-License-Identifier: MIT
# 64-bit Windows: the same program for machines whose kernel cannot run
# 32-bit processes (and so not 32-bit Wine); its tests run under 64-bit Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KALKULACKA_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
