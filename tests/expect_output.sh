#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# expect_output.sh PASS_LINE COMMAND [ARGUMENTS...]
# Runs COMMAND, showing its output (standard error too) as it comes. Passes
# only when COMMAND exits with 0 and a line of its output matches PASS_LINE,
# an extended regular expression: a run that ends before its last check,
# even with exit code 0, fails. Exit code 77 (skipped) is passed on.
set -uo pipefail
pass_line=$1
shift
output=$(mktemp "${TMPDIR:-/tmp}/kalkulacka-test-output.XXXXXX")
trap 'rm -f "$output"' EXIT

"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}

[ "$status" -eq 77 ] && exit 77
if [ "$status" -ne 0 ]; then
    echo "FAIL: $1 ended with exit code $status"
    exit 1
fi
if ! grep -Eq -- "$pass_line" "$output"; then
    echo "FAIL: $1 ended with exit code 0 but without the line that says every check passed ($pass_line)"
    exit 1
fi
