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

# shellcheck source=../private_x_server.sh
source "$(dirname "$0")/../private_x_server.sh"
stop_wine() { WINEPREFIX=$build/wineprefix wineserver -k 2>/dev/null || true; }
trap 'stop_wine; stop_private_x_server' EXIT
stop_wine  # a server left from elsewhere would keep its desktop on another display
start_private_x_server || exit 1

echo "size: $(stat -c %s "$program") bytes ($program)"
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$run_under_wine" "$program" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kalkulacka$' | head -1)
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 300)) $((Y + 400)) key alt+F4
  wait "$pid" || true
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up to the window under Wine (Wine server running): median ${sorted[$((runs / 2))]} ms," \
  "range ${sorted[0]}..${sorted[$((runs - 1))]} ms over $runs runs"
