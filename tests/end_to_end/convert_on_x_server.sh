#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the built calculator on a real X server (Xvfb, no window manager)
# with X input events: types an amount, chooses a currency, presses
# Prepocitaj, and checks that the result line shows exactly the expected
# text, by comparing its region with a reference picture of the window
# showing that text.
# Usage: convert_on_x_server.sh KALKULACKA SNAPSHOT_TOOL CONTROL_BOXES_TOOL ARTIFACTS_DIR
set -euo pipefail
kalkulacka=$1
snapshot=$2
control_boxes=$3
artifacts=$4
# shellcheck source=../desktop/desktop_test_helpers.sh
source "$(dirname "$0")/../desktop/desktop_test_helpers.sh"
mkdir -p "$artifacts"
declare scratch program_pid
make_scratch scratch
use_private_runtime_directory "$scratch"

expected=$(expected_result 100 Zlote)
# The same line with its last digit changed: what the comparison must tell apart.
[[ $expected =~ ^(.*)([0-9])([^0-9]*)$ ]] || fail "no digit in [$expected]"
wrong="${BASH_REMATCH[1]}$(((BASH_REMATCH[2] + 1) % 10))${BASH_REMATCH[3]}"

export LC_ALL=C.UTF-8
start_private_x_server x_server
start_background program_pid env QT_QPA_PLATFORM=xcb "$kalkulacka"
wait_for_calculator_window 30 "$program_pid"
window=$(shown_window "$WINDOW_TITLE")
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
echo "window $window at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$X $Y $WIDTH $HEIGHT" = "$(designed_box Kalkulacka)" ] || fail "window not at its stored place and size"

# The controls as the window code places them on this display (their sizes
# follow the fonts): where the clicks go.
boxes=$(measured_controls "$control_boxes")

# Without a window manager nothing gives the window the focus: give it.
xdotool windowfocus --sync "$window"

# compare prints the number of differing pixels on standard error.
differing() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 || true; }
shoot() { import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$1"; }

# References drawn offscreen by the same window code with a given result
# line: none, the expected one, and one digit off.
"$snapshot" "$scratch/fresh.png"
"$snapshot" "$scratch/reference.png" --result "$expected"
"$snapshot" "$scratch/wrong.png" --result "$wrong"
# The result's region, as painted: where the two references differ (the
# result's letters), up to the currencies' left edge (the clicks change
# their marks), 4 pixels around.
currencies_left=$(awk '$1 ~ /^RadioButton/ && (left == "" || $2 < left) { left = $2 } END { print left }' <<<"$boxes")
result_box=$(convert "$scratch/fresh.png" "$scratch/reference.png" -compose difference -composite \
  -colorspace gray -threshold 0 -format '%@' info:)
read -r result_width result_height result_left result_top <<<"${result_box//[x+]/ }"
[ "${result_width:-0}" -gt 0 ] || fail "the reference shows no result"
result_left=$((result_left > 4 ? result_left - 4 : 0)) result_top=$((result_top > 4 ? result_top - 4 : 0))
result_width=$((currencies_left - result_left)) result_height=$((result_height + 8))
[ "$result_width" -gt 0 ] || fail "the result starts right of the currencies ($currencies_left)"
result_region=${result_width}x$result_height+$result_left+$result_top
echo "result region $result_region"
region() { convert "$1" -crop "$result_region" +repage "$2"; }
for name in fresh reference wrong; do region "$scratch/$name.png" "$scratch/$name-region.png"; done
cp "$scratch/reference.png" "$artifacts/end_to_end_reference.png"

# region_matches SCREENSHOT REFERENCE_REGION: the result region on the
# screen matches the reference; the differing pixels in mismatched.
mismatched=
region_matches() {
  shoot "$1"
  region "$1" "$scratch/shown-region.png"
  mismatched=$(differing "$2" "$scratch/shown-region.png")
  [ "${mismatched%%.*}" -le 40 ]
}

poll 20 region_matches "$scratch/before.png" "$scratch/fresh-region.png" ||
  fail "the fresh window shows something in the result line"

# Return in the entry presses nothing: were it to press, "abc" would raise a
# report whose box blocks the window, and the press below would never show.
xdotool type --delay 80 "abc"
click_on_control "$X" "$Y" "$boxes" RadioButton5  # Zlote
click_on_control "$X" "$Y" "$boxes" Edit1
xdotool key Return ctrl+a
xdotool type --delay 80 "100"
click_on_control "$X" "$Y" "$boxes" Prepocitaj

poll 20 region_matches "$artifacts/end_to_end_x11.png" "$scratch/reference-region.png" || true
echo "screenshot: $artifacts/end_to_end_x11.png"
region "$artifacts/end_to_end_x11.png" "$scratch/after-region.png"
changed=$(differing "$scratch/fresh-region.png" "$scratch/after-region.png")
from_wrong=$(differing "$scratch/wrong-region.png" "$scratch/after-region.png")
echo "result region: $changed pixels changed by the press, $mismatched differ from the reference," \
  "$from_wrong from a wrong result"
[ "${from_wrong%%.*}" -gt 40 ] || fail "the comparison cannot tell one digit apart"
[ "${changed%%.*}" -gt 500 ] || fail "the press showed no result"
[ "${mismatched%%.*}" -le 40 ] ||
  fail "the result differs from \"$expected\" (or Return in the entry pressed the button)"
echo PASS
