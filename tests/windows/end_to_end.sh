#!/usr/bin/env bash
# end_to_end.sh RUN_UNDER_WINE PREFIX KALKULACKA.exe WITHOUT_DESCRIPTION.exe PROBE.exe WORK ARTIFACTS
# The real kalkulacka.exe under Wine on its own Xvfb server, driven with real
# X input (x_session.sh). The result is read from the screen: the window's
# painted layer (picture and labels; the system controls masked out) must
# equal, pixel for pixel, the same layer painted by the probe with the
# expected captions. The error report is read through its windows' texts.
set -euo pipefail
wrapper=$1 prefix=$2 program=$3 without_description=$4 probe=$5 work=$6 artifacts=$7
failure_picture=end-to-end-failure
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# --- The window: fresh, a conversion, the warning, Enter, the error report
# (written to the debug log named on the command line).
rm -f "$work/debug.log"
start "$program" "--debug-log=$(windows_path "$work/debug.log")"
main_window=$(window Kalkulacka)
[ -n "$main_window" ] || fail "no window Kalkulacka"
eval "$(xdotool getwindowgeometry --shell "$main_window")"
client_x=$X client_y=$Y
[ "$WIDTH x $HEIGHT" = "622 x 441" ] || fail "client area $WIDTH x $HEIGHT"
# The frame at 1107,126 on this screen, which it fits: the client area just inside.
[ "$X" -ge 1107 ] && [ "$X" -le 1117 ] && [ "$Y" -ge 126 ] && [ "$Y" -le 160 ] ||
  fail "client area at $X,$Y: the window is not at 1107,126"
echo "ok   window Kalkulacka, client area 622 x 441 at $X,$Y"
expect_painted "fresh window" Label2=Na Label3=

type_amount 12.34
click 420 178  # Zlote
click 110 310  # Prepocitaj
expect_painted "12.34 with Zlote" "Label3=12.34 € su 53.28412 Zlote"
import -window root "$artifacts/windows-end-to-end.png"

type_amount -5
click 110 310
expect_painted "-5 with Zlote" "Label2=Zadaj kladne" "Label3=-5 € su -21.59 Zlote"

type_amount 100
click 420 243  # CZK
xdotool key Return  # the button is no default button: nothing happens
expect_painted "Enter in the entry" "Label2=Zadaj kladne" "Label3=-5 € su -21.59 Zlote"
click 110 310
# The warning shows only while the last amount was negative.
expect_painted "100 with CZK" Label2=Na "Label3=100 € su 2702.1 CZK"

type_amount abc
click 110 310
expect_report kalkulacka '"abc" is an invalid float.'
import -window root "$artifacts/windows-error-report.png"
answer "$report_window" Return  # OK
report_closed "OK"
# The window, unchanged, is still there to be painted.
expect_painted "after OK" Label2=Na "Label3=100 € su 2702.1 CZK"
kill -0 "$program_pid" 2>/dev/null || fail "OK ended the program"

type_amount ""
click 110 310
expect_report kalkulacka '"" is an invalid float.'
answer "$report_window" Escape  # Cancel
finish 0 "Esc in the error report"

for expected in 'TApplication.HandleException "abc" is an invalid float' \
  'TApplication.HandleException "" is an invalid float'; do
  grep -qxF "$expected" <(tr -d '\r' <"$work/debug.log") || fail "debug log: no line [$expected]"
done
echo "ok   debug log: a line per reported error"

start "$program"
main_window=$(window Kalkulacka)
eval "$(xdotool getwindowgeometry --shell "$main_window")"
client_x=$X client_y=$Y
type_amount 1e400
click 110 310
expect_report kalkulacka 'Floating point overflow.'
answer "$report_window" Tab  # to Cancel
xdotool key space
finish 0 "Cancel in the error report"

start "$program"
main_window=$(window Kalkulacka)
answer "$main_window" alt+F4
finish 0 "closing the window"

# --- No stored description: the start-up failure, 217 whichever button.
message="Form resource TKalkulacka not found. For resourceless forms CreateNew constructor must be used. See the global variable RequireDerivedFormResource."
for key in Return Escape; do
  start "$without_description"
  expect_report kalkulacka_without_description "$message"
  answer "$report_window" "$key"
  finish 217 "start-up failure answered with $key"
done
