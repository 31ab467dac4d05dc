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

# Hardened as Windows programs are expected to be: the stack protector; an
# image that may load at any address (ASLR, with 64-bit addresses on x86-64)
# and whose data pages never execute (DEP). The linker's time stamp is left
# out and the tree's paths are mapped to fixed names, so that the same
# sources give the same bytes wherever they are built.
string(APPEND CMAKE_C_FLAGS_INIT " -fstack-protector-strong")
string(APPEND CMAKE_CXX_FLAGS_INIT " -fstack-protector-strong")
foreach(language C CXX)
  string(APPEND CMAKE_${language}_FLAGS_INIT
    " -ffile-prefix-map=${CMAKE_SOURCE_DIR}=kalkulacka -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endforeach()
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
  " -fstack-protector-strong -Wl,--dynamicbase -Wl,--nxcompat -Wl,--no-insert-timestamp")
string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT
  " -fstack-protector-strong -Wl,--dynamicbase -Wl,--nxcompat -Wl,--no-insert-timestamp")
if(KALKULACKA_MINGW_PREFIX MATCHES "^x86_64")
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--high-entropy-va")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -Wl,--high-entropy-va")
endif()
