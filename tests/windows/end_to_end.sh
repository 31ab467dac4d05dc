#!/usr/bin/env bash
# end_to_end.sh RUN_UNDER_WINE PREFIX KALKULACKA.exe WITHOUT_DESCRIPTION.exe PROBE.exe WORK ARTIFACTS
# The real kalkulacka.exe under Wine on its own Xvfb server, driven with real
# X input (xdotool; keys reach Wine only while the pointer is over its
# window). The result is read from the screen: the window's painted layer
# (picture and labels; the system controls masked out) must equal, pixel for
# pixel, the same layer painted by the probe with the expected captions. The
# error report is read through its windows' texts. Every wait polls until
# what it waits for is there, and fails when its deadline passes.
set -euo pipefail
wrapper=$1 prefix=$2 program=$3 without_description=$4 probe=$5 work=$6 artifacts=$7
mkdir -p "$work" "$artifacts"
export WINEDEBUG=-all
run_under_wine() { "$wrapper" "$prefix" "$@"; }
# A Wine server left from an earlier program would keep its desktop on that
# program's display (or none, with a screen of Wine's default size).
stop_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }

windows_path() { echo "Z:${1//\//\\}"; }

# Our own X server; the display number it picked comes back on a pipe.
exec 8< <(Xvfb -displayfd 9 -screen 0 1920x1080x24 -noreset -nolisten tcp 9>&1 2>/dev/null)
xvfb_pid=$!
read -r -t 60 display <&8 || { echo "FAIL Xvfb did not start"; exit 1; }
export DISPLAY=:$display
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  stop_wine
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
stop_wine

fail() {
  echo "FAIL $*"
  import -window root "$artifacts/windows-end-to-end-failure.png" 2>/dev/null || true
  exit 1
}

# start PROGRAM [ARGUMENTS...]: runs it in the background; its Wine
# process's exit code is the program's.
start() {
  run_under_wine "$@" &
  program_pid=$!
}

# finish EXPECTED_CODE WHAT: waits (30 s at most) for the program to end.
finish() {
  local deadline=$((SECONDS + 30))
  while kill -0 "$program_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$2: the program did not end within 30 s"
    sleep 0.2
  done
  local code=0
  wait "$program_pid" || code=$?
  program_pid=
  [ "$code" = "$1" ] || fail "$2: exit code $code, expected $1"
  echo "ok   $2: exit code $code"
}

# window NAME: the X window whose name is exactly NAME (60 s at most).
window() {
  timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}

# The system controls, which paint themselves: masked out before comparing.
# The radio buttons size themselves to their caption in whatever font stands
# in for the designed one: their masks reach to the right edge.
masks=(-fill black)
for box in "392 160 230 37" "396 294 226 37" "396 100 226 37" "396 224 226 37" "72 160 80 23" "72 298 75 25"; do
  read -r left top width height <<<"$box"
  masks+=(-draw "rectangle $left,$top $((left + width - 1)),$((top + height - 1))")
done

# expect_painted WHAT LABEL=CAPTION...: the window shows these captions
# (within 20 s).
expect_painted() {
  local what=$1
  shift
  run_under_wine "$probe" paint "$(windows_path "$program")" "$(windows_path "$work/expected.bmp")" "$@" ||
    fail "$what: the probe could not paint"
  convert "$work/expected.bmp" "${masks[@]}" "$work/expected.png"
  local differing deadline=$((SECONDS + 20))
  while :; do
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "622x441+$client_x+$client_y" +repage "${masks[@]}" "$work/shown.png"
    differing=$(compare -metric AE "$work/shown.png" "$work/expected.png" null: 2>&1 || true)
    [ "$differing" != 0 ] && [ $SECONDS -lt $deadline ] || break
    sleep 0.2
  done
  [ "$differing" = 0 ] || {
    cp "$work/shown.png" "$artifacts/windows-shown.png"
    cp "$work/expected.png" "$artifacts/windows-expected.png"
    fail "$what: $differing pixels differ from $* (see $artifacts/windows-shown.png)"
  }
  echo "ok   $what: shows $*"
}

# expect_report CAPTION MESSAGE: the error report's caption, text and buttons.
expect_report() {
  local report
  report=$(window "$1")
  [ -n "$report" ] || fail "no error report captioned $1"
  local texts expected
  texts=$(run_under_wine "$probe" texts "$1" | tr -d '\r')
  expected="$2\\n\\nPress OK to ignore and risk data corruption.\\nPress Cancel to kill the program."
  grep -qxF "$expected" <<<"$texts" || fail "report text: expected [$expected] among [$texts]"
  grep -qxF '&OK' <<<"$texts" || fail "report: no &OK button among [$texts]"
  grep -qxF 'Cancel' <<<"$texts" || fail "report: no Cancel button among [$texts]"
  echo "ok   report captioned $1: $2"
  report_window=$report
}

# answer WINDOW KEY: a key pressed in the window, the pointer over it (the
# X server sends the program the pointer's move before the key).
answer() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  xdotool key "$2"
}

click() {  # click X Y, in client coordinates
  xdotool mousemove --sync $((client_x + $1)) $((client_y + $2))
  xdotool click 1
}

# report_closed WHAT: the error report's window is no longer shown (20 s at
# most).
report_closed() {
  local deadline=$((SECONDS + 20))
  while xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$report_window"; do
    [ $SECONDS -lt $deadline ] || fail "$1: the error report did not close within 20 s"
    sleep 0.2
  done
}

type_amount() {  # replaces the entry's text
  click 100 171
  xdotool key ctrl+a BackSpace
  [ -z "$1" ] || xdotool type --delay 30 -- "$1"
}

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
