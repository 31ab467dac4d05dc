# SPDX-License-Identifier: MIT
# Cross build for Linux on another processor with Debian's cross compilers;
# the including toolchain file sets KALKULACKA_CROSS_TRIPLET (the GNU triplet,
# which is also Debian's multiarch folder name) and KALKULACKA_QEMU (the
# qemu-user program that runs the built programs here).
#
# Libraries and headers are those of the cross compiler (/usr/<triplet>)
# and of Debian's multiarch packages of that architecture
# (/usr/lib/<triplet>, /usr/include/<triplet>), found through the root /;
# programs run on this machine are this machine's (Qt's moc, rcc and uic
# among them: Debian's Qt tools are for the build machine).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${KALKULACKA_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${KALKULACKA_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${KALKULACKA_CROSS_TRIPLET})

set(CMAKE_FIND_ROOT_PATH /usr/${KALKULACKA_CROSS_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the .pc files of that architecture alone.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${KALKULACKA_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)

# The built programs (the tests among them) run under qemu-user, which finds
# the dynamic loader and the run-time libraries under -L.
set(CMAKE_CROSSCOMPILING_EMULATOR ${KALKULACKA_QEMU} -L /usr/${KALKULACKA_CROSS_TRIPLET})

# Qt's tools run here: the build machine's CMake packages of them.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
