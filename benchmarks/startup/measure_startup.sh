#!/usr/bin/env bash
# Start-up time to the first painted frame and peak resident memory of the
# calculator, beside an empty Qt 6 window built here, on a private Xvfb.
# Prints the medians of RUNS runs each and the calculator's ratios to the
# empty window (target: 1.2 or less on both). Not a test: figures only.
# Usage: benchmarks/startup/measure_startup.sh [KALKULACKA] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kalkulacka=$(realpath "${1:-$here/../../build/app/qt/kalkulacka}")
runs=${2:-21}
[ -x "$kalkulacka" ] || { echo "no calculator at $kalkulacka (build it first)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck disable=SC2046  # pkg-config prints several flags
g++ -std=c++20 -O2 -fPIC "$here/bare_window.cpp" -o "$work/bare_window" $(pkg-config --cflags --libs Qt6Widgets)
gcc -O2 -shared -fPIC "$here/first_frame_probe.c" -o "$work/first_frame_probe.so"
gcc -O2 "$here/launch_and_measure.c" -o "$work/launch_and_measure"

# Xvfb takes the first free display number itself and writes it to fd 3,
# so that X servers started side by side never share one.
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
display=":$(head -n 1 "$work/display")"
export DISPLAY=$display QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Runs alternate between the two programs so that both see the same machine.
: >"$work/bare" && : >"$work/calculator"
"$work/launch_and_measure" "$work/first_frame_probe.so" "$work/bare_window" >/dev/null 2>&1 || true  # warm caches
"$work/launch_and_measure" "$work/first_frame_probe.so" "$kalkulacka" >/dev/null 2>&1 || true
for _ in $(seq "$runs"); do
  "$work/launch_and_measure" "$work/first_frame_probe.so" "$work/bare_window" 2>/dev/null >>"$work/bare"
  "$work/launch_and_measure" "$work/first_frame_probe.so" "$kalkulacka" 2>/dev/null >>"$work/calculator"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
calc_ms=$(cut -d' ' -f1 "$work/calculator" | median)
calc_kb=$(cut -d' ' -f2 "$work/calculator" | median)
echo "runs: $runs each (medians), Xvfb $display, $(nproc) processors"
printf '%-12s %10s %14s\n' "" "first frame" "peak RSS"
printf '%-12s %8.1f ms %11d KiB\n' "bare window" "$bare_ms" "$bare_kb"
printf '%-12s %8.1f ms %11d KiB\n' "kalkulacka" "$calc_ms" "$calc_kb"
awk -v a="$calc_ms" -v b="$bare_ms" -v c="$calc_kb" -v d="$bare_kb" \
  'BEGIN { printf "ratio        %8.2f x %12.2f x   (target 1.20 or less)\n", a / b, c / d }'
