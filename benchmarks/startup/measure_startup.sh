#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time to the first painted frame and peak resident memory of the
# calculator, beside three baselines built here, on a private Xvfb: an empty
# Qt 6 window, the same window with one line of text, and the calculator's
# window built by hand in code (no stored description, no reader; it decodes
# only the part of the picture it shows), the same built with the hardening
# the calculator is built with - and beside xcalc, the X
# calculator, where it is installed (Debian's x11-apps; without it that row
# is left out). Prints the medians of RUNS runs each, the ratios to the empty
# window, and the calculator's ratios to the hand-built window (target: 1.00
# or less for the first frame, 1.02 or less for the memory), to it hardened
# (what the hardening costs at start: every symbol bound before main with
# -z now, the stack protector) and to xcalc.
# Not a test: figures only.
# Usage: benchmarks/startup/measure_startup.sh [KALKULACKA] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kalkulacka=$(realpath "${1:-$here/../../build/app/qt/kalkulacka}")
runs=${2:-21}
[ -x "$kalkulacka" ] || { echo "no calculator at $kalkulacka (build it first)"; exit 1; }
xcalc=$(command -v xcalc || true)
[ -n "$xcalc" ] || echo "xcalc is not installed (Debian package x11-apps): its row is left out"

# shellcheck source=../../tests/lib.sh
source "$here/../../tests/lib.sh"
declare work
make_scratch work

# shellcheck disable=SC2046  # pkg-config prints several flags
g++ -std=c++20 -O2 -fPIC "$here/bare_window.cpp" -o "$work/bare_window" $(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC -DONE_LINE_OF_TEXT "$here/bare_window.cpp" -o "$work/one_line" $(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC -DRESOURCES="\"$here/../../resources\"" "$here/hand_built_window.cpp" \
  -o "$work/hand_built" $(pkg-config --cflags --libs Qt6Widgets)
# The flags of cmake/hardening.cmake.
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security \
  -fcf-protection -fPIE -pie -Wl,-z,relro -Wl,-z,now -DRESOURCES="\"$here/../../resources\"" \
  "$here/hand_built_window.cpp" -o "$work/hand_built_hardened" $(pkg-config --cflags --libs Qt6Widgets)
gcc -O2 -shared -fPIC "$here/first_frame_probe.c" -o "$work/first_frame_probe.so"
gcc -O2 "$here/launch_and_measure.c" -o "$work/launch_and_measure"

start_private_x_server x_server
display=$DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
x_server_answers() { xdpyinfo >/dev/null 2>&1; }
wait_until 10 "the X server answers" x_server_answers

# Runs alternate between the programs so that all see the same machine.
: >"$work/bare" && : >"$work/line" && : >"$work/hand" && : >"$work/hardened" && : >"$work/calculator" && : >"$work/xcalc"
for program in "$work/bare_window" "$work/one_line" "$work/hand_built" "$work/hand_built_hardened" "$kalkulacka" $xcalc; do  # warm caches
  "$work/launch_and_measure" "$work/first_frame_probe.so" "$program" >/dev/null 2>&1 || true
done
for _ in $(seq "$runs"); do
  "$work/launch_and_measure" "$work/first_frame_probe.so" "$work/bare_window" 2>/dev/null >>"$work/bare"
  "$work/launch_and_measure" "$work/first_frame_probe.so" "$work/one_line" 2>/dev/null >>"$work/line"
  "$work/launch_and_measure" "$work/first_frame_probe.so" "$work/hand_built" 2>/dev/null >>"$work/hand"
  "$work/launch_and_measure" "$work/first_frame_probe.so" "$work/hand_built_hardened" 2>/dev/null >>"$work/hardened"
  "$work/launch_and_measure" "$work/first_frame_probe.so" "$kalkulacka" 2>/dev/null >>"$work/calculator"
  # xcalc warns on stderr that it has no icon picture.
  [ -z "$xcalc" ] || "$work/launch_and_measure" "$work/first_frame_probe.so" "$xcalc" 2>/dev/null >>"$work/xcalc"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
figures() { cut -d' ' -f1 "$1" | median; cut -d' ' -f2 "$1" | median; }
read -r -d '' bare_ms bare_kb < <(figures "$work/bare") || true
read -r -d '' line_ms line_kb < <(figures "$work/line") || true
read -r -d '' hand_ms hand_kb < <(figures "$work/hand") || true
read -r -d '' hardened_ms hardened_kb < <(figures "$work/hardened") || true
read -r -d '' calc_ms calc_kb < <(figures "$work/calculator") || true
[ -z "$xcalc" ] || read -r -d '' xcalc_ms xcalc_kb < <(figures "$work/xcalc") || true
echo "runs: $runs each (medians), Xvfb $display, $(nproc) processors"
printf '%-16s %11s %10s %14s %10s\n' "" "first frame" "ratio" "peak RSS" "ratio"
row() {
  awk -v name="$1" -v ms="$2" -v kb="$3" -v b_ms="$bare_ms" -v b_kb="$bare_kb" \
    'BEGIN { printf "%-16s %8.1f ms %8.2f x %10d KiB %8.2f x\n", name, ms, ms / b_ms, kb, kb / b_kb }'
}
row "empty window" "$bare_ms" "$bare_kb"
row "one line of text" "$line_ms" "$line_kb"
row "built by hand" "$hand_ms" "$hand_kb"
row "  hardened" "$hardened_ms" "$hardened_kb"
row "kalkulacka" "$calc_ms" "$calc_kb"
[ -z "$xcalc" ] || row "xcalc" "$xcalc_ms" "$xcalc_kb"
awk -v ms="$calc_ms" -v kb="$calc_kb" -v h_ms="$hand_ms" -v h_kb="$hand_kb" \
  'BEGIN { printf "kalkulacka / built by hand: first frame %.2f x (target: 1.00 x or less), peak RSS %.2f x (target: 1.02 x or less)\n", ms / h_ms, kb / h_kb }'
awk -v ms="$calc_ms" -v kb="$calc_kb" -v h_ms="$hardened_ms" -v h_kb="$hardened_kb" \
  'BEGIN { printf "kalkulacka / built by hand, hardened: first frame %.2f x, peak RSS %.2f x\n", ms / h_ms, kb / h_kb }'
[ -z "$xcalc" ] || awk -v ms="$calc_ms" -v kb="$calc_kb" -v x_ms="$xcalc_ms" -v x_kb="$xcalc_kb" \
  'BEGIN { printf "kalkulacka / xcalc: first frame %.2f x, peak RSS %.2f x\n", ms / x_ms, kb / x_kb }'
