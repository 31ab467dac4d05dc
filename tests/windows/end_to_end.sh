#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# end_to_end.sh RUN_UNDER_WINE PREFIX KALKULACKA.exe WITHOUT_DESCRIPTION.exe PROBE.exe WORK ARTIFACTS
# The real kalkulacka.exe under Wine on its own Xvfb server, driven with real
# X input (x_session.sh). The result is read from the screen: the window's
# painted layer (picture and labels; the system controls masked out) must
# equal, pixel for pixel, the same layer painted by the probe with the
# expected captions. The error report is read through its windows' texts.
set -euo pipefail
wine=$1 prefix=$2 program=$3 without_description=$4 probe=$5 work=$6 artifacts=$7
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
start_x_session "$wine" "$prefix" "$probe" "$program" "$work" "$artifacts" end-to-end
declare main_window report_window
# clipboard_holds TEXT: the clipboard's text (put in copied) is TEXT. A copy
# reaches it a moment after its keys: it is polled.
copied=
clipboard_holds() {
  copied=$(ask_probe clipboard)
  [ "$copied" = "$1" ]
}
no_warning=Label2=$(expected_text NoWarning)
negative_warning=Label2=$(expected_text NegativeWarning)

# --- The window: fresh, a conversion, the warning, Enter, the error report
# (written to the debug log named on the command line).
rm -f "$work/debug.log"
start "$program" "--debug-log=$(windows_path "$work/debug.log")"
wait_for_calculator main_window
eval "$(xdotool getwindowgeometry --shell "$main_window")"
read -r left top width height <<<"$(designed_box Kalkulacka)"
[ "$WIDTH x $HEIGHT" = "$width x $height" ] || fail "client area $WIDTH x $HEIGHT"
# The frame at its stored place on this screen, which it fits: the client
# area just inside.
if [ "$X" -lt "$left" ] || [ "$X" -gt $((left + 10)) ] || [ "$Y" -lt "$top" ] || [ "$Y" -gt $((top + 34)) ]; then
  fail "client area at $X,$Y: the window is not at $left,$top"
fi
echo "ok   window Kalkulacka, client area $WIDTH x $HEIGHT at $X,$Y"
expect_painted "fresh window" "$no_warning" Label3=

# The Libra radio button (RadioButton7) in the same themed look as the
# others, its caption lime: its mark the same pixels as Dolar's
# (RadioButton6, at the same left edge and of the same height, the captions'
# font being the same), and lime letters in its box. Both as they stand in
# the window: their size follows the font.
import -window root "$work/screen.png"
crop() { convert "$work/screen.png" -crop "$1x$2+$((X + $3))+$((Y + $4))" +repage "$5"; }
libra=$(painted_box RadioButton7)
dolar=$(painted_box RadioButton6)
read -r libra_left libra_top libra_width libra_height <<<"$libra"
read -r dolar_left dolar_top _ dolar_height <<<"$dolar"
[ "$libra_left" = "$dolar_left" ] || fail "Libra and Dolar stand at different left edges"
[ "$libra_height" = "$dolar_height" ] || fail "Libra is $libra_height pixels high, Dolar $dolar_height"
crop 20 "$libra_height" "$libra_left" "$libra_top" "$work/libra-mark.png"
crop 20 "$dolar_height" "$dolar_left" "$dolar_top" "$work/dolar-mark.png"
differing=$(compare -metric AE "$work/libra-mark.png" "$work/dolar-mark.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "Libra's mark differs from Dolar's in $differing pixels"
crop "$libra_width" "$libra_height" "$libra_left" "$libra_top" "$work/libra.png"
lime=$(convert "$work/libra.png" -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' \
  -format '%[fx:round(mean*w*h)]' info:)
[ "$lime" -ge 100 ] || fail "Libra's caption: only $lime lime pixels"
echo "ok   Libra: marked as Dolar, caption in lime ($lime pixels)"

type_amount 12.34
click_on RadioButton5  # Zlote
click_on Prepocitaj
expect_painted "12.34 with Zlote" "Label3=$(expected_result 12.34 Zlote)"
import -window root "$artifacts/windows-end-to-end.png"

type_amount -5
click_on Prepocitaj
expect_painted "-5 with Zlote" "$negative_warning" "Label3=$(expected_result -5 Zlote)"

type_amount 100
click_on RadioButton8  # CZK
xdotool key Return  # the button is no default button: nothing happens
expect_painted "Enter in the entry" "$negative_warning" "Label3=$(expected_result -5 Zlote)"
click_on Prepocitaj
# The warning shows only while the last amount was negative.
expect_painted "100 with CZK" "$no_warning" "Label3=$(expected_result 100 Czk)"

# Return and keypad Enter press the button that has the focus.
type_amount 1
xdotool key Tab Return
expect_painted "Return on the focused Prepocitaj" "$no_warning" "Label3=$(expected_result 1 Czk)"
type_amount 12.34
xdotool key Tab KP_Enter
expect_painted "keypad Enter on the focused Prepocitaj" "$no_warning" "Label3=$(expected_result 12.34 Czk)"
type_amount 100
click_on Prepocitaj

type_amount abc
click_on Prepocitaj
expect_report report_window kalkulacka '"abc" is an invalid float.'
import -window root "$artifacts/windows-error-report.png"
# Ctrl+C copies the whole report.
answer "$report_window" ctrl+c
poll 20 clipboard_holds "$(expected_report_text '"abc" is an invalid float.')" ||
  fail "Ctrl+C in the report copied [$copied]"
echo "ok   Ctrl+C in the report copies it whole"
answer "$report_window" Return  # OK
report_closed "$report_window" "OK"
# The window, unchanged, is still there to be painted.
expect_painted "after OK" "$no_warning" "Label3=$(expected_result 100 Czk)"
program_running || fail "OK ended the program"

type_amount ""
click_on Prepocitaj
expect_report report_window kalkulacka '"" is an invalid float.'
answer "$report_window" Escape  # Cancel
finish 0 "Esc in the error report"

for expected in 'TApplication.HandleException "abc" is an invalid float' \
  'TApplication.HandleException "" is an invalid float'; do
  grep -qxF "$expected" <(tr -d '\r' <"$work/debug.log") || fail "debug log: no line [$expected]"
done
echo "ok   debug log: a line per reported error"

start "$program"
wait_for_calculator main_window
type_amount 1e400
click_on Prepocitaj
expect_report report_window kalkulacka 'Floating point overflow.'
answer "$report_window" Tab  # to Cancel
xdotool key space
finish 0 "Cancel in the error report"

start "$program"
wait_for_calculator main_window
answer "$main_window" alt+F4
finish 0 "closing the window"

# --- The longest entry: the whole message can be read (it scrolls), the
# closing lines and both buttons are on the screen, Ctrl+C copies it all,
# and the debug log gets it whole.
rm -f "$work/debug.log"
start "$program" "--debug-log=$(windows_path "$work/debug.log")"
wait_for_calculator main_window
eval "$(xdotool getwindowgeometry --shell "$main_window")"
xdotool mousemove $((X + 300)) $((Y + 200))
length=$(ask_probe fill Kalkulacka 32767)
[ "$length" -ge 30000 ] || fail "the entry took only $length letters"
click_on Prepocitaj
message="\"$(printf '%*s' "$length" '' | tr ' ' x)\" is an invalid float."
closing=$(expected_report_text "")
closing=${closing#\\n\\n}
texts=
report_has_ok() {
  texts=$(ask_probe texts kalkulacka 2>/dev/null) || true
  grep -qxF '&OK' <<<"$texts"
}
# Its 32767 letters take their time: on a busy machine the test guest was
# still painting the box 120 s after the press.
poll 400 report_has_ok || true
grep -qxF "$message" <<<"$texts" || fail "long report: the message is not there whole"
grep -qxF "$closing" <<<"$texts" || fail "long report: no closing lines among [${texts:0:300}]"
grep -qxF '&OK' <<<"$texts" || fail "long report: no &OK button"
grep -qxF 'Cancel' <<<"$texts" || fail "long report: no Cancel button"
[ "$(grep -c . <<<"$texts")" = 4 ] || fail "long report: more than message, closing lines, OK and Cancel"
inside=$(ask_probe inside kalkulacka) || fail "long report: off the screen: $inside"
echo "ok   long report: the whole message, the closing lines and both buttons on the screen"
import -window root "$artifacts/windows-long-report.png"
# X window names match without regard to case: the report is the other one.
report_window=$(xdotool search --onlyvisible --name '^kalkulacka$' | grep -vx "$main_window" | head -1)
[ -n "$report_window" ] || fail "long report: no X window"
answer "$report_window" ctrl+c
poll 20 clipboard_holds "$message\n\n$closing" || fail "long report: Ctrl+C copied ${#copied} characters"
echo "ok   long report: Ctrl+C copies it whole"
xdotool key Return  # OK, the default button
report_closed "$report_window" "OK on the long report"
program_running || fail "OK on the long report ended the program"
grep -qxF "TApplication.HandleException ${message%.}" <(tr -d '\r' <"$work/debug.log") ||
  fail "debug log: not the whole long message"
echo "ok   long report: OK goes back; the debug log has the whole message"
answer "$main_window" alt+F4
finish 0 "closing the window after the long report"

# --- No stored description: the start-up failure, 217 whichever button.
message="Form resource TKalkulacka not found. For resourceless forms CreateNew constructor must be used. See the global variable RequireDerivedFormResource."
for key in Return Escape; do
  start "$without_description"
  expect_report report_window kalkulacka_without_description "$message"
  answer "$report_window" "$key"
  finish 217 "start-up failure answered with $key"
done
echo PASS
