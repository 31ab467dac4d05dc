#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# running_program_test.sh RUN_UNDER_WINE PREFIX SETUP.exe WORK
# While the installed Kalkulacka runs, a silent install over it ends with a
# non-zero exit code and changes nothing: the same files with the same times,
# the same Add/Remove Programs entry. (The uninstaller's copy of itself, which
# does the work, refuses too; but uninstall.exe /S ends with 0 before it:
# still to be mended.)
set -euo pipefail
wrapper=$1 prefix=$2 setup=$3 work=$4
folder=$prefix/drive_c/Program\ Files/Kalkulacka
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalkulacka'
fail() { echo "FAIL $*"; exit 1; }
run_under_wine() { WINEDEBUG=-all "$wrapper" "$prefix" "$@"; }
rm -rf "$work" && mkdir -p "$work"

exec 8< <(Xvfb -displayfd 9 -screen 0 1024x768x24 -noreset -nolisten tcp 9>&1 2>/dev/null)
xvfb_pid=$!
read -r -t 60 display <&8 || fail "Xvfb did not start"
export DISPLAY=:$display
stop_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }
program_pid=
cleanup() { [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; stop_wine; kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
stop_wine

# state: what an install is: its files with their times, and its entry.
state() {
  (cd "$folder" 2>/dev/null && find . -type f -printf '%p %s %T@\n' | sort) || true
  run_under_wine reg query "$key" 2>/dev/null | tr -d '\r' || true
}

run_under_wine "$setup" /S || fail "the first silent install ended with exit code $?"
[ -f "$folder/kalkulacka.exe" ] || fail "the first install left no kalkulacka.exe"
echo "ok   installed"

run_under_wine "$folder/kalkulacka.exe" &
program_pid=$!
deadline=$((SECONDS + 120))
until xdotool search --onlyvisible --name '^Kalkulacka$' >/dev/null 2>&1; do
  kill -0 "$program_pid" 2>/dev/null || fail "the installed program ended before its window showed"
  [ $SECONDS -lt $deadline ] || fail "no window Kalkulacka within 120 s"
  sleep 0.2
done
echo "ok   the installed program runs"
state >"$work/before.txt"
grep -q REG_SZ "$work/before.txt" || fail "no Add/Remove Programs entry after the install"

for step in "install over it:$setup"; do
  what=${step%%:*} command=${step#*:}
  code=0
  run_under_wine "$command" /S || code=$?
  [ "$code" != 0 ] || fail "a silent $what while the program runs ended with exit code 0"
  # An uninstaller runs on from a copy of itself: anything it did would
  # show within a few seconds.
  deadline=$((SECONDS + 5))
  while [ $SECONDS -lt $deadline ]; do
    state >"$work/after.txt"
    cmp -s "$work/before.txt" "$work/after.txt" ||
      fail "a silent $what while the program runs changed the install: $(diff "$work/before.txt" "$work/after.txt" | tr '\n' ' ')"
    sleep 0.5
  done
  echo "ok   a silent $what while the program runs: exit code $code, nothing changed"
done
echo "running program left untouched"
