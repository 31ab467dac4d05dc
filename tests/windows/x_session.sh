# SPDX-License-Identifier: MIT
# x_session.sh: sourced by the tests that drive the real kalkulacka.exe under
# Wine on their own Xvfb server with real X input (xdotool; keys reach Wine
# only while the pointer is over its window). Expects wrapper (run-under-wine),
# prefix, program (the kalkulacka.exe whose resources the probe paints from),
# probe, work and artifacts to be set, and set -euo pipefail. Every wait polls
# until what it waits for is there, and fails when its deadline passes.
mkdir -p "$work" "$artifacts"
export WINEDEBUG=-all
run_under_wine() { "$wrapper" "$prefix" "$@"; }
# A Wine server left from an earlier program would keep its desktop on that
# program's display (or none, with a screen of Wine's default size).
stop_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }

windows_path() { echo "Z:${1//\//\\}"; }

# Our own X server; the display number it picked comes back on a pipe.
# No key repeats: on a busy machine a key held a moment too long (ctrl+a)
# would be typed again and again.
# shellcheck source=../private_x_server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../private_x_server.sh"
start_private_x_server -ardelay 60000 || exit 1
program_pid=
probe_pid=
probe_pipes=$(mktemp -d "${TMPDIR:-/tmp}/kalkulacka-probe.XXXXXX")
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null || true
  stop_wine
  stop_private_x_server
  rm -rf "$probe_pipes"
}
trap cleanup EXIT
stop_wine

# The probe runs once for the whole session and answers question after
# question (every Wine program started costs seconds in the test guest).
# ask_probe QUESTION...: prints the answer and returns the probe's status for it.
mkfifo "$probe_pipes/questions" "$probe_pipes/answers"
run_under_wine "$probe" serve <"$probe_pipes/questions" >"$probe_pipes/answers" &
probe_pid=$!
exec {probe_questions}>"$probe_pipes/questions" {probe_answers}<"$probe_pipes/answers"
ask_probe() {
  local IFS=$'\t' line
  printf '%s\n' "$*" >&"$probe_questions"
  while IFS= read -r -t 300 line <&"$probe_answers"; do
    line=${line%$'\r'}
    [[ $line == "--- answered "* ]] && return "${line#--- answered }"
    printf '%s\n' "$line"
  done
  echo "FAIL the probe gave no answer to [$*] within 300 s" >&2
  return 1
}

fail() {
  echo "FAIL $*"
  import -window root "$artifacts/windows-${failure_picture:-failure}.png" 2>/dev/null || true
  exit 1
}

# start PROGRAM [ARGUMENTS...]: runs it in the background; its Wine
# process's exit code is the program's.
start() {
  run_under_wine "$@" &
  program_pid=$!
}

# finish EXPECTED_CODE WHAT: waits (120 s at most) for the program to end.
finish() {
  local deadline=$((SECONDS + 120))
  while kill -0 "$program_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$2: the program did not end within 120 s"
    sleep 0.2
  done
  local code=0
  wait "$program_pid" || code=$?
  program_pid=
  [ "$code" = "$1" ] || fail "$2: exit code $code, expected $1"
  echo "ok   $2: exit code $code"
}

# window NAME: the shown X window whose name is exactly NAME, case and all
# (240 s at most; nothing when there is none): xdotool's own search ignores
# case, and the error report "kalkulacka" is not the window "Kalkulacka".
window() {
  local deadline=$((SECONDS + 240)) id
  while :; do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
    [ $SECONDS -lt $deadline ] || return 0
    sleep 0.2
  done
}

# The system controls, which paint themselves: masked out before comparing.
# The radio buttons size themselves to their caption in whatever font stands
# in for the designed one: their masks reach to the right edge, and 8 pixels
# below their designed height of 37.
masks=(-fill black)
for box in "392 160 230 45" "396 294 226 45" "396 100 226 45" "396 224 226 45" "72 160 80 23" "72 298 75 25"; do
  read -r left top width height <<<"$box"
  masks+=(-draw "rectangle $left,$top $((left + width - 1)),$((top + height - 1))")
done

# expect_painted WHAT LABEL=CAPTION...: the window shows these captions
# (within 20 s).
expect_painted() {
  local what=$1
  shift
  ask_probe paint "$(windows_path "$program")" "$(windows_path "$work/expected.bmp")" "$@" ||
    fail "$what: the probe could not paint"
  convert "$work/expected.bmp" "${masks[@]}" "$work/expected.png"
  local differing deadline=$((SECONDS + 60))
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
  texts=$(ask_probe texts "$1")
  expected="$2\\n\\nPress OK to ignore and risk data corruption.\\nPress Cancel to kill the program."
  grep -qxF "$expected" <<<"$texts" || fail "report text: expected [$expected] among [$texts]"
  grep -qxF '&OK' <<<"$texts" || fail "report: no &OK button among [$texts]"
  grep -qxF 'Cancel' <<<"$texts" || fail "report: no Cancel button among [$texts]"
  echo "ok   report captioned $1: $2"
  report_window=$report
}

# answer WINDOW KEY: a key pressed in the window, the pointer over it and
# the input focus in it (the program learns of both before the key comes).
answer() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  point_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  xdotool windowfocus --sync "$1"
  xdotool key "$2"
}

click() {  # click X Y, in client coordinates
  point_at $((client_x + $1)) $((client_y + $2))
  xdotool click 1
}

# report_closed WHAT: the error report's window is no longer shown (60 s at
# most).
report_closed() {
  local deadline=$((SECONDS + 60))
  while xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$report_window"; do
    [ $SECONDS -lt $deadline ] || fail "$1: the error report did not close within 60 s"
    sleep 0.2
  done
}

type_amount() {  # replaces the entry's text
  click 100 171
  xdotool key ctrl+a BackSpace
  [ -z "$1" ] || xdotool type --delay 30 -- "$1"
}

