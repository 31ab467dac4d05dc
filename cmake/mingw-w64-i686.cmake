# SPDX-License-Identifier: MIT
# 32-bit Windows (the release build of kalkulacka.exe).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KALKULACKA_MINGW_PREFIX i686-w64-mingw32)
# Doubles in SSE2 registers, as on 64-bit: without this the x87 would keep
# intermediate doubles at extended precision and round them twice.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
