#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run_tests.sh CTEST BUILD
# The test guest's job: every test of BUILD labelled "wine", whose results
# the host's tests of the same names give back. Ends with 0 when all ran,
# whether they passed or not; with CTest's own code when it failed otherwise.
set -uo pipefail
ctest=$1 build=$2
started=$SECONDS
"$ctest" --test-dir "$build" --parallel 2 --label-regex '^wine$' --fixture-exclude-setup kalkulacka_guest \
  --timeout 600 --output-on-failure
status=$?
echo "Tests in the guest took $((SECONDS - started)) s (CTest exit code $status)"
# CTest's exit code 8: some tests failed, and each of them says so here.
[ "$status" = 0 ] || [ "$status" = 8 ] || exit "$status"
