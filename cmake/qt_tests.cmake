# SPDX-License-Identifier: MIT
# What the Qt window tests and the monkey test share in how they are built.
# Both are the longest compilations of the test builds, which ./scripts/test
# runs through ccache: these helpers let a clone at any path reuse them.

# kalkulacka_find_qt_test(): Qt's test library, Qt6::Test. As Qt declares
# it, it compiles the absolute build and source folders into every file of a
# test (for QFINDTESTDATA, which these tests do not use), so that no
# compilation could be shared between two clones. Here it does not.
function(kalkulacka_find_qt_test)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  get_target_property(definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${definitions}")
endfunction()

# kalkulacka_precompile_headers(TARGET HEADER...): the headers compiled once
# for all of TARGET's sources. Built through ccache, GCC is told to name the
# precompiled header in its preprocessed output (-fpch-preprocess), without
# which ccache cannot reuse the compilations that include it; with
# CCACHE_SLOPPINESS=pch_defines,time_macros it then does.
function(kalkulacka_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
