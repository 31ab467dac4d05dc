# SPDX-License-Identifier: MIT
# kalkulacka_checked_test(NAME name PASS_LINE regex COMMAND command [args...])
# Registers a test that passes only when its command exits with 0 and prints
# a line matching PASS_LINE, the line its runner prints once every check has
# passed. A program that ends early, even with exit code 0, fails. A target
# name as command is replaced by its file.
set(KALKULACKA_EXPECT_OUTPUT ${CMAKE_CURRENT_LIST_DIR}/../tests/expect_output.sh)

# The closing line of a QTest run in which every test function ran and
# passed: no failure and no skip.
set(KALKULACKA_QTEST_PASS_LINE "^Totals: [1-9][0-9]* passed, 0 failed, 0 skipped, 0 blacklisted")

# GoogleTest's closing line when the one test a discovered test runs has
# passed, for PASS_REGULAR_EXPRESSION: a process that ends before it fails.
set(KALKULACKA_GTEST_PASS_LINE "\\[  PASSED  \\] 1 test\\.")

function(kalkulacka_checked_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME;PASS_LINE" "COMMAND")
  list(POP_FRONT test_COMMAND program)
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  add_test(NAME ${test_NAME}
    COMMAND ${KALKULACKA_EXPECT_OUTPUT} ${test_PASS_LINE} ${program} ${test_COMMAND})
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
  set_tests_properties(${fuzz_NAME} PROPERTIES TIMEOUT 600)
endfunction()
