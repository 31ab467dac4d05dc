# SPDX-License-Identifier: MIT
# CMake's GoogleTest module for test programs that run only in the test
# guest: gtest_discover_tests lists a suite by running it, which cannot be
# done here, so the suite's tests are read from its sources instead
# (gtest_add_tests) and go to the guest with the other Windows tests.
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)

function(gtest_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 discover "" "TEST_PREFIX;TEST_SUFFIX;WORKING_DIRECTORY"
    "EXTRA_ARGS;PROPERTIES")
  get_target_property(sources ${target} SOURCES)
  set(arguments TARGET ${target} SOURCES ${sources} TEST_LIST tests)
  foreach(option TEST_PREFIX TEST_SUFFIX WORKING_DIRECTORY)
    if(DEFINED discover_${option})
      list(APPEND arguments ${option} ${discover_${option}})
    endif()
  endforeach()
  if(discover_EXTRA_ARGS)
    list(APPEND arguments EXTRA_ARGS ${discover_EXTRA_ARGS})
  endif()
  gtest_add_tests(${arguments})
  if(NOT tests)
    message(FATAL_ERROR "No GoogleTest tests found in the sources of ${target}")
  endif()
  set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED kalkulacka_guest LABELS wine
    ${discover_PROPERTIES})
endfunction()
