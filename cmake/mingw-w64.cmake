# SPDX-License-Identifier: MIT
# Cross build for Windows with mingw-w64; the including toolchain file sets
# KALKULACKA_MINGW_PREFIX (i686-w64-mingw32 or x86_64-w64-mingw32).
# Programs built here run under Wine (cmake/wine-tests.cmake).
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread model: GoogleTest and the standard library's threads need
# it; the executables link its run-time statically, so no DLL comes along.
set(CMAKE_C_COMPILER ${KALKULACKA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KALKULACKA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KALKULACKA_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KALKULACKA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable carries its C and C++ run-times (and winpthreads) inside.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
