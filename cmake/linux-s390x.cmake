# SPDX-License-Identifier: MIT
# IBM Z Linux (Debian's s390x): 64-bit and big-endian, the byte order no
# other build of the project has.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(KALKULACKA_CROSS_TRIPLET s390x-linux-gnu)
set(KALKULACKA_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
