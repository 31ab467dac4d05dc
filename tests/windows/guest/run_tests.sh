#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run_tests.sh CTEST BUILD RUN_UNDER_WINE PREFIX
# The test guest's job: every test of BUILD labelled "wine", whose results
# the host's tests of the same names give back. Ends with 0 when all ran,
# whether they passed or not; with CTest's own code when it failed otherwise.
set -uo pipefail
ctest=$1 build=$2 run_under_wine=$3 prefix=$4
started=$SECONDS
# First one program in the tests' shared Wine prefix (made with the image;
# made here if missing): the first Wine program of a boot reads Wine from
# the disk and starts its services, a minute or more in the emulated
# machine, which a test that waits for a window should not pay within its
# deadline.
WINEARCH=win32 "$run_under_wine" "$prefix" cmd /c exit 0 ||
  echo "The shared Wine prefix $prefix could not be made or used; its tests will say how"
echo "Wine prefix and first program: $((SECONDS - started)) s"
"$ctest" --test-dir "$build" --parallel 2 --label-regex '^wine$' --fixture-exclude-setup kalkulacka_guest \
  --timeout 600 --output-on-failure
status=$?
echo "Tests in the guest took $((SECONDS - started)) s (CTest exit code $status)"
# CTest's exit code 8: some tests failed, and each of them says so here.
[ "$status" = 0 ] || [ "$status" = 8 ] || exit "$status"
