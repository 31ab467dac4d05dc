#!/usr/bin/env bash
# Drives the built calculator on a real X server (Xvfb, no window manager)
# with X input events: types an amount, chooses a currency, presses
# Prepocitaj, and checks that the result line shows exactly the expected
# text, by comparing its region with a reference picture of the window
# showing that text.
# Usage: convert_on_x_server.sh KALKULACKA SNAPSHOT_TOOL ARTIFACTS_DIR
set -euo pipefail
kalkulacka=$1
snapshot=$2
artifacts=$3
mkdir -p "$artifacts"
work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export LC_ALL=C.UTF-8

# A free display number.
display=
for number in $(seq 90 160); do
  if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
    display=":$number"
    break
  fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }

Xvfb "$display" -noreset -screen 0 1920x1080x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

QT_QPA_PLATFORM=xcb "$kalkulacka" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kalkulacka$' | head -n 1)
[ -n "$window" ] || { echo "window Kalkulacka not found"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
echo "window $window at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$X,$Y,$WIDTH,$HEIGHT" = "1107,126,622,441" ] || { echo "window not at its stored place and size"; exit 1; }

# Without a window manager nothing gives the window the focus: give it.
xdotool windowfocus --sync "$window"
sleep 0.5

result_region=314x48+76+210   # from the result's place, left of the currencies
import -window root -crop "622x441+$X+$Y" +repage "$work/before.png"

xdotool type --delay 80 "100"
# The middle of "Zlote" (stored at 392,160) and of "Prepocitaj" (72,298, 75x25).
xdotool mousemove --sync $((X + 440)) $((Y + 178)) click 1
sleep 0.3
xdotool mousemove --sync $((X + 109)) $((Y + 310)) click 1
sleep 0.5

import -window root -crop "622x441+$X+$Y" +repage "$artifacts/end_to_end_x11.png"
echo "screenshot: $artifacts/end_to_end_x11.png"

"$snapshot" "$work/reference.png" --result "100 € su 431.8 Zlote"
cp "$work/reference.png" "$artifacts/end_to_end_reference.png"
# One digit off must not pass for the right result.
"$snapshot" "$work/wrong.png" --result "100 € su 431.9 Zlote"

region() { convert "$1" -crop "$result_region" +repage "$2"; }
region "$work/before.png" "$work/before-region.png"
region "$artifacts/end_to_end_x11.png" "$work/after-region.png"
region "$work/reference.png" "$work/reference-region.png"
region "$work/wrong.png" "$work/wrong-region.png"

# compare prints the number of differing pixels on standard error.
differing() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 || true; }
changed=$(differing "$work/before-region.png" "$work/after-region.png")
mismatched=$(differing "$work/reference-region.png" "$work/after-region.png")
wrong=$(differing "$work/wrong-region.png" "$work/after-region.png")
echo "result region: $changed pixels changed by the press, $mismatched differ from the reference," \
  "$wrong from a wrong result"
[ "${wrong%%.*}" -gt 40 ] || { echo "the comparison cannot tell one digit apart"; exit 1; }
[ "${changed%%.*}" -gt 500 ] || { echo "the press showed no result"; exit 1; }
[ "${mismatched%%.*}" -le 40 ] || { echo "the result differs from \"100 € su 431.8 Zlote\""; exit 1; }

echo "end-to-end: passed"
