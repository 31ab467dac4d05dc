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
