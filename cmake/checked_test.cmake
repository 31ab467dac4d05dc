# SPDX-License-Identifier: MIT
# Every test of the project is registered here, by one function family, so
# that every test passes the same way: its process exits with 0 AND prints
# its runner's closing line, the line printed once every check has passed.
# A program that ends early, even with exit code 0, fails; so does one that
# prints its closing line and then exits non-zero (a sanitizer's report at
# exit, a failing static destructor). No test uses PASS_REGULAR_EXPRESSION,
# which would let a non-zero exit pass.
#
#   kalkulacka_checked_test(NAME name PASS_LINE regex COMMAND command [args...] [WINE])
#     The base of the family. A target as command is replaced by its file
#     (and, in a cross build, run through its emulator). WINE: the command
#     runs Windows programs, in the test guest where tests run there.
#   kalkulacka_script_test(script [VARIANT variant] [WINE] [LAUNCHER command...]
#                          [ARGUMENTS args...] [PROPERTIES test properties...])
#     A shell or Python script of the folder that prints the line PASS once
#     every check held; named after its folder and file.
#   kalkulacka_gtest(TARGET program PREFIX prefix [PROPERTIES ...])
#     One test per GoogleTest case, named prefix.Suite.Case, read from the
#     program's sources.
#   kalkulacka_fuzz_test(...)
#     A libFuzzer target over a fixed number of inputs.
#
# Every folder that registers a test is checked when CMake has read the
# whole project: each *_test.cpp file in it must be a source of a registered
# test program, and each *_test.sh and *_test.py a registered script (here or
# from another folder), so a test file left out of its CMakeLists.txt fails
# the configuration instead of silently never running.
set(KALKULACKA_EXPECT_OUTPUT ${CMAKE_CURRENT_LIST_DIR}/../tests/expect_output.sh)
set(KALKULACKA_GTEST_CASE_RESULT ${CMAKE_CURRENT_LIST_DIR}/../tests/gtest_case_result.py)

# The closing line of a QTest run in which every test function ran and
# passed: no failure and no skip.
set(KALKULACKA_QTEST_PASS_LINE "^Totals: [1-9][0-9]* passed, 0 failed, 0 skipped, 0 blacklisted")

# GoogleTest's closing line when the one test a case's run selects has
# passed: a filter that selects nothing prints "0 tests" and fails.
set(KALKULACKA_GTEST_PASS_LINE "^\\[  PASSED  \\] 1 test\\.")

# The closing line of the project's scripts and Python checks.
set(KALKULACKA_SCRIPT_PASS_LINE "^PASS$")

# Notes test files as registered, and the current folder as one to check;
# the first note schedules the check for when CMake has read the project.
function(kalkulacka_note_registered)
  set_property(GLOBAL APPEND PROPERTY kalkulacka_registered_files ${ARGN})
  get_property(folders GLOBAL PROPERTY kalkulacka_folders_to_check)
  if(NOT folders)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kalkulacka_require_registered)
  endif()
  if(NOT CMAKE_CURRENT_SOURCE_DIR IN_LIST folders)
    set_property(GLOBAL APPEND PROPERTY kalkulacka_folders_to_check ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
endfunction()

function(kalkulacka_require_registered)
  get_property(folders GLOBAL PROPERTY kalkulacka_folders_to_check)
  get_property(registered GLOBAL PROPERTY kalkulacka_registered_files)
  foreach(folder IN LISTS folders)
    file(GLOB test_files CONFIGURE_DEPENDS ${folder}/*_test.cpp ${folder}/*_test.sh ${folder}/*_test.py)
    foreach(file IN LISTS test_files)
      if(NOT file IN_LIST registered)
        message(FATAL_ERROR "${file} is no registered test nor a source of one: "
          "register it in ${folder}/CMakeLists.txt")
      endif()
    endforeach()
  endforeach()
endfunction()

# kalkulacka_test_left_out(file reason): a test file of this folder that this
# build does not run, for the reason given; it counts as registered.
function(kalkulacka_test_left_out file reason)
  kalkulacka_note_registered(${CMAKE_CURRENT_SOURCE_DIR}/${file})
endfunction()

# Notes the sources of a test program as registered.
function(kalkulacka_note_sources target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(directory ${target} SOURCE_DIR)
  set(files)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE ${source})
      set(source ${directory}/${source})
    endif()
    list(APPEND files ${source})
  endforeach()
  kalkulacka_note_registered(${files})
endfunction()

function(kalkulacka_checked_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "WINE" "NAME;PASS_LINE" "COMMAND")
  if(NOT test_PASS_LINE)
    message(FATAL_ERROR "test ${test_NAME}: no PASS_LINE")
  endif()
  list(POP_FRONT test_COMMAND program)
  set(emulator)
  if(TARGET ${program})
    if(CMAKE_CROSSCOMPILING)
      get_target_property(emulator ${program} CROSSCOMPILING_EMULATOR)
      if(NOT emulator)
        set(emulator)
      endif()
    endif()
    set(program $<TARGET_FILE:${program}>)
  endif()
  # Files of the project given as the command or an argument count as
  # registered.
  foreach(word IN ITEMS ${program} ${test_COMMAND})
    if(word MATCHES "^${PROJECT_SOURCE_DIR}/")
      kalkulacka_note_registered(${word})
    endif()
  endforeach()
  set(relay)
  if(test_WINE)
    set(relay ${guest_relay})
  endif()
  add_test(NAME ${test_NAME}
    COMMAND ${KALKULACKA_EXPECT_OUTPUT} ${test_PASS_LINE} ${relay} ${emulator} ${program} ${test_COMMAND})
  # Programs run through Wine share its prefix, whose server some of them
  # end to move its desktop to their own X server: they take turns.
  if(emulator AND WIN32)
    set_tests_properties(${test_NAME} PROPERTIES RESOURCE_LOCK kalkulacka_wine_prefix)
  endif()
  if((test_WINE OR emulator) AND KALKULACKA_WINDOWS_TESTS_IN_GUEST)
    set_tests_properties(${test_NAME} PROPERTIES FIXTURES_REQUIRED kalkulacka_guest LABELS wine)
  endif()
endfunction()

# kalkulacka_script_test(script [VARIANT variant] [WINE] [LAUNCHER command...] [ARGUMENTS args...]
#                        [PROPERTIES test properties...])
# The script's test is named after where it lives: its folder under tests/
# (or under the project's root), dots for slashes, then its file name
# without the extension and a closing "_test", then the VARIANT if given:
# tests/windows/locale_test.sh with VARIANT german is windows.locale.german.
# The script runs as a program (its #! line names its interpreter), after
# LAUNCHER if given (say, dbus-run-session --). PROPERTIES go to
# set_tests_properties.
function(kalkulacka_script_test script)
  cmake_parse_arguments(PARSE_ARGV 1 script "WINE" "VARIANT" "LAUNCHER;ARGUMENTS;PROPERTIES")
  set(path ${CMAKE_CURRENT_SOURCE_DIR}/${script})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^tests/?" "" folder "${folder}")
  string(REPLACE "/" "." folder "${folder}")
  string(REGEX REPLACE "(_test)?\\.(sh|py)$" "" name ${script})
  if(folder)
    set(name ${folder}.${name})
  endif()
  if(script_VARIANT)
    set(name ${name}.${script_VARIANT})
  endif()
  set(wine)
  if(script_WINE)
    set(wine WINE)
  endif()
  kalkulacka_checked_test(NAME ${name} PASS_LINE "${KALKULACKA_SCRIPT_PASS_LINE}" ${wine}
    COMMAND ${script_LAUNCHER} ${path} ${script_ARGUMENTS})
  if(script_PROPERTIES)
    set_tests_properties(${name} PROPERTIES ${script_PROPERTIES})
  endif()
endfunction()

# The GoogleTest cases of a program, read from its sources: TEST(Suite, Case)
# and TEST_F(Suite, Case) at the start of a line (the project uses no other
# kind). Each runs on its own, so that a case's exit code is its own.
function(kalkulacka_gtest)
  cmake_parse_arguments(PARSE_ARGV 0 gtest "" "TARGET;PREFIX" "PROPERTIES")
  get_target_property(sources ${gtest_TARGET} SOURCES)
  get_target_property(directory ${gtest_TARGET} SOURCE_DIR)
  set(names)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${directory}/${source})
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(STRINGS ${source} lines REGEX "^TEST(_F)?\\(")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^TEST(_F)?\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\)")
        message(FATAL_ERROR "${source}: cannot read the test's name from: ${line}")
      endif()
      list(APPEND names ${CMAKE_MATCH_2}.${CMAKE_MATCH_3})
    endforeach()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "No GoogleTest cases found in the sources of ${gtest_TARGET}")
  endif()
  kalkulacka_note_sources(${gtest_TARGET})
  set_property(TARGET ${gtest_TARGET} PROPERTY kalkulacka_gtest_cases ${names})
  # qemu-user (Debian 12's) cannot run a death test: the child GoogleTest
  # forks spins for ever before it runs a line of the test. The death tests
  # are about how the process ends, which the native build tests; they are
  # left out where the programs run under qemu-user.
  if(CMAKE_CROSSCOMPILING AND NOT WIN32)
    list(FILTER names EXCLUDE REGEX "DeathTest\\.")
  endif()
  if(CMAKE_CROSSCOMPILING AND WIN32)
    kalkulacka_gtest_in_one_run(${gtest_TARGET} "${gtest_PREFIX}" "${names}" "${gtest_PROPERTIES}")
    return()
  endif()
  foreach(name IN LISTS names)
    kalkulacka_checked_test(NAME ${gtest_PREFIX}${name} PASS_LINE "${KALKULACKA_GTEST_PASS_LINE}"
      COMMAND ${gtest_TARGET} --gtest_filter=${name})
    if(gtest_PROPERTIES)
      set_tests_properties(${gtest_PREFIX}${name} PROPERTIES ${gtest_PROPERTIES})
    endif()
  endforeach()
endfunction()

# Under Wine every process starts a Windows system, seconds each (tens in the
# test guest), so there the program runs once, as the test prefix.program,
# which passes only when it exits with 0 after all its cases passed; each case
# keeps its test, which reads the case's result from the run's XML report.
# The run is the cases' fixture: when it fails, they are not run, and fail.
# What a case cannot have here is an exit code of its own; the run's counts
# for all. Wine's drive Z: is the file system's root.
function(kalkulacka_gtest_in_one_run target prefix names properties)
  set(report ${CMAKE_CURRENT_BINARY_DIR}/${target}.results.xml)
  list(LENGTH names count)
  set(run ${prefix}${target})
  kalkulacka_checked_test(NAME ${run}
    PASS_LINE "^\\[  PASSED  \\] ${count} tests?\\."
    COMMAND ${target} --gtest_output=xml:Z:${report})
  set_tests_properties(${run} PROPERTIES FIXTURES_SETUP ${target}_run ${properties})
  foreach(name IN LISTS names)
    kalkulacka_checked_test(NAME ${prefix}${name} PASS_LINE "${KALKULACKA_SCRIPT_PASS_LINE}"
      COMMAND ${KALKULACKA_GTEST_CASE_RESULT} ${report} ${name})
    set_tests_properties(${prefix}${name} PROPERTIES FIXTURES_REQUIRED ${target}_run)
  endforeach()
endfunction()

# kalkulacka_fuzz_test(NAME name TARGET fuzzer SEEDS folder RUNS count [OPTIONS libFuzzer options...])
# Runs a libFuzzer target as a test over a fixed number of inputs, so that
# what a run covers and costs does not depend on the machine's load: the
# corpus in the build tree and the committed seeds once each, then RUNS new
# inputs. RUNS is sized from the fuzzer's speed on a grown corpus (the
# README gives the figures), with room for a loaded machine. New inputs go to
# the corpus; the committed seeds are read only.
function(kalkulacka_fuzz_test)
  cmake_parse_arguments(PARSE_ARGV 0 fuzz "" "NAME;TARGET;SEEDS;RUNS" "OPTIONS")
  string(REPLACE "kalkulacka_fuzz_" "" short_name ${fuzz_TARGET})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus_${short_name})
  file(MAKE_DIRECTORY ${corpus})
  kalkulacka_checked_test(NAME ${fuzz_NAME} PASS_LINE "^Done [0-9]+ runs in"
    COMMAND sh -c "inputs=$(find '${corpus}' '${fuzz_SEEDS}' -type f | wc -l) && \
exec \"$0\" -runs=$((inputs + ${fuzz_RUNS})) \"$@\""
            $<TARGET_FILE:${fuzz_TARGET}> -timeout=10 ${fuzz_OPTIONS}
            -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/crash_${short_name}_
            ${corpus} ${fuzz_SEEDS})
  kalkulacka_note_sources(${fuzz_TARGET})
  set_tests_properties(${fuzz_NAME} PROPERTIES TIMEOUT 600)
endfunction()
