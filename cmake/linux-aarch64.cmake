# SPDX-License-Identifier: MIT
# 64-bit Arm Linux (Debian's arm64), little-endian.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KALKULACKA_CROSS_TRIPLET aarch64-linux-gnu)
set(KALKULACKA_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
