#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With no window manager (a kiosk, a bare X server), the keyboard comes back
# to the calculator once an error report has closed: types "abc", presses
# Prepocitaj, answers the report OK, clicks the entry, types over it and
# presses again. The second report must be about what was typed after the
# first. The reports are read from the debug log.
# Usage: keyboard_after_report.sh KALKULACKA CONTROL_BOXES
set -euo pipefail
kalkulacka=$1
control_boxes=$2
# shellcheck source=../desktop/desktop_test_helpers.sh
source "$(dirname "$0")/../desktop/desktop_test_helpers.sh"
declare scratch program_pid
make_scratch scratch
use_private_runtime_directory "$scratch"
log=$scratch/debug.log

export LC_ALL=C.UTF-8
start_private_x_server x_server
start_background program_pid env QT_QPA_PLATFORM=xcb "$kalkulacka" --debug-log="$log"
wait_for_calculator_window 30 "$program_pid"
window=$(shown_window "$WINDOW_TITLE")
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

reported() { grep -c '^TApplication\.HandleException ' "$log" 2>/dev/null || true; }
reports_written() { [ "$(reported)" -ge "$1" ]; }
report_closed() { ! shown_window kalkulacka >/dev/null; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# The controls as the window code places them on this display (their sizes
# follow the fonts): where the clicks go.
boxes=$(measured_controls "$control_boxes")

# Keys go to the window under the pointer, which is the entry's.
click_on_control "$X" "$Y" "$boxes" Edit1
xdotool type --delay 50 abc
click_on_control "$X" "$Y" "$boxes" Prepocitaj
wait_until --while-running "$program_pid" 20 "the first report is written" reports_written 1
report=$(wait_for_window --while-running "$program_pid" 20 kalkulacka)
# OK, the default button, once the report has the input focus (it takes
# it as it shows), with the pointer over it.
wait_until --while-running "$program_pid" 20 "the report has the input focus" focused "$report"
eval "$(xdotool getwindowgeometry --shell "$report" | sed 's/^/REPORT_/')"
point_at $((REPORT_X + REPORT_WIDTH / 2)) $((REPORT_Y + REPORT_HEIGHT / 2))
xdotool key Return
wait_until --while-running "$program_pid" 20 "the report closes on OK" report_closed
echo "ok   the first report, answered OK"
# The window asks for the input focus as the report closes; the request may
# reach the X server a little after the report has gone.
wait_until --while-running "$program_pid" 20 "the calculator has the input focus after the report" \
  focused "$window"

click_on_control "$X" "$Y" "$boxes" Edit1
xdotool key ctrl+a
xdotool type --delay 50 xyz
click_on_control "$X" "$Y" "$boxes" Prepocitaj
wait_until --while-running "$program_pid" 20 "the second report is written" reports_written 2
second=$(grep '^TApplication\.HandleException ' "$log" | sed -n 2p)
[ "$second" = 'TApplication.HandleException "xyz" is an invalid float' ] ||
  fail "keys typed after the report did not reach the entry: [$second]"
echo "ok   after the report the entry took ctrl+a and \"xyz\""
echo PASS
