# SPDX-License-Identifier: MIT
# With KALKULACKA_REPRODUCIBLE, the source and build folders' paths are kept
# out of every object (debug data, __FILE__), so that two trees at different
# paths build the same bytes. Included before the project's folders.
if(KALKULACKA_REPRODUCIBLE)
  add_compile_options(
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()
