#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# startup_benchmark.sh KALKULACKA.exe [RUNS]
# Prints the size of the program and the time from its start under Wine to
# its window on a fresh Xvfb server (median and range of RUNS, default 7).
# A figure to record, not a test: nothing here passes or fails.
set -euo pipefail
program=$(realpath "$1")
runs=${2:-7}
build=$(cd "$(dirname "$program")/../.." && pwd)
run_under_wine=$build/run-under-wine

# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
at_exit "stop_wine '$build/wineprefix'"
stop_wine "$build/wineprefix"  # a server left from elsewhere would keep its desktop on another display
start_private_x_server x_server

echo "size: $(stat -c %s "$program") bytes ($program)"
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  declare pid
  start_under_wine pid "$run_under_wine" "$program"
  wait_for_window 30 Kalkulacka >/dev/null
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
  press_in_window "$(shown_window Kalkulacka)" alt+F4
  wait "$pid" || true
done
mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
echo "start-up to the window under Wine (Wine server running): median ${sorted[$((runs / 2))]} ms," \
  "range ${sorted[0]}..${sorted[$((runs - 1))]} ms over $runs runs"
