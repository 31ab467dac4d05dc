# SPDX-License-Identifier: MIT
# GoogleTest built from Debian's sources (/usr/src/googletest) for the cross
# builds (Windows, and Linux on other processors), which cannot link the
# libraries libgtest-dev has for this machine.
# Provides GTest::gtest and GTest::gtest_main, and lets find_package(GTest)
# find them.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# GoogleTest's own sources are not held to this project's warnings.
foreach(target gtest gtest_main)
  target_compile_options(${target} PRIVATE -w)
endforeach()

file(WRITE ${CMAKE_BINARY_DIR}/googletest-config/GTestConfig.cmake
  "# The GTest targets are defined by the cross build itself.\n")
set(GTest_DIR ${CMAKE_BINARY_DIR}/googletest-config CACHE PATH "" FORCE)
