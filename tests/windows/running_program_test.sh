#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# running_program_test.sh RUN_UNDER_WINE PREFIX SETUP.exe WORK
# While the installed Kalkulacka runs, a silent install over it and a silent
# uninstall end with a non-zero exit code and change nothing: the same files
# with the same times, the same Add/Remove Programs entry. Interactively each
# asks to close Kalkulacka (Retry, Cancel): Cancel ends it with exit code 2,
# nothing changed; Retry, once Kalkulacka is closed, goes on, and the
# uninstall then removes everything and ends with 0.
set -euo pipefail
wrapper=$1 prefix=$2 setup=$3 work=$4
folder=$prefix/drive_c/Program\ Files/Kalkulacka
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalkulacka'
run_under_wine() { WINEDEBUG=-all "$wrapper" "$prefix" "$@"; }
rm -rf "$work" && mkdir -p "$work"

# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
start_private_x_server x_server -screen 0 1024x768x24
at_failure "save_screen '$work/failure.png'"
program_pid=
cleanup() { [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; stop_wine "$prefix"; }
at_exit cleanup
stop_wine "$prefix"

# state: what an install is: its files with their times, and its entry.
state() {
  (cd "$folder" 2>/dev/null && find . -type f -printf '%p %s %T@\n' | sort) || true
  run_under_wine reg query "$key" 2>/dev/null | tr -d '\r' || true
}

# Whatever an earlier run left installed.
# The prefix is made for the installer's architecture (the machine field of
# its PE header: 014c for i386); the 64-bit installer needs a 64-bit prefix.
pe_offset=$(od -An -t u4 -j 60 -N 4 "$setup" | tr -d ' ')
case $(od -An -t x2 -j $((pe_offset + 4)) -N 2 "$setup" | tr -d ' ') in
  014c) WINEARCH=win32 "$wrapper" "$prefix" ;;
  *) WINEARCH=win64 "$wrapper" "$prefix" ;;
esac
rm -rf "$folder"
run_under_wine reg delete "$key" /f >/dev/null 2>&1 || true

run_under_wine "$setup" /S || fail "the first silent install ended with exit code $?"
[ -f "$folder/kalkulacka.exe" ] || fail "the first install left no kalkulacka.exe"
echo "ok   installed"

run_under_wine "$folder/kalkulacka.exe" &
program_pid=$!
deadline=$((SECONDS + 300))
until xdotool search --onlyvisible --name '^Kalkulacka$' >/dev/null 2>&1; do
  kill -0 "$program_pid" 2>/dev/null || fail "the installed program ended before its window showed"
  [ $SECONDS -lt $deadline ] || fail "no window Kalkulacka within 300 s"
  sleep 0.2
done
echo "ok   the installed program runs"
state >"$work/before.txt"
grep -q REG_SZ "$work/before.txt" || fail "no Add/Remove Programs entry after the install"

# unchanged WHAT: the install is as it was.
unchanged() {
  state >"$work/after.txt"
  cmp -s "$work/before.txt" "$work/after.txt" ||
    fail "$1 changed the install: $(diff "$work/before.txt" "$work/after.txt" | tr '\n' ' ')"
}

code=0
run_under_wine "$setup" /S || code=$?
[ "$code" != 0 ] || fail "a silent install over the running program ended with exit code 0"
unchanged "a silent install over the running program"
echo "ok   a silent install over the running program: exit code $code, nothing changed"

code=0
run_under_wine "$folder/uninstall.exe" /S || code=$?
[ "$code" != 0 ] || fail "a silent uninstall while the program runs ended with exit code 0"
unchanged "a silent uninstall while the program runs"
echo "ok   a silent uninstall while the program runs: exit code $code, nothing changed"

# --- Interactively. Keys reach Wine only while the pointer is over its
# window (there is no window manager).
# window_of PID TITLE: the visible window TITLE, shown within 240 s while PID runs.
window_of() {
  local deadline=$((SECONDS + 240)) found
  until found=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | tail -1) && [ -n "$found" ]; do
    kill -0 "$1" 2>/dev/null || fail "the program ended before its window $2 showed"
    [ $SECONDS -lt $deadline ] || fail "no window $2 within 240 s"
    sleep 0.2
  done
  echo "$found"
}
# press WINDOW KEY
press() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  point_at $((X + WIDTH / 2)) $((Y + 10))
  xdotool windowfocus --sync "$1"
  xdotool key "$2"
}
# ended PID WHAT: waits (180 s at most) for PID to end; its exit code in code.
ended() {
  local deadline=$((SECONDS + 180))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$2 did not end within 180 s"
    sleep 0.2
  done
  code=0
  wait "$1" || code=$?
}

run_under_wine "$setup" &
setup_pid=$!
box=$(window_of $setup_pid "Kalkulacka Setup")
press "$box" Escape
ended $setup_pid "the install over the running program, cancelled"
[ "$code" = 2 ] || fail "an install over the running program, cancelled, ended with exit code $code, expected 2"
unchanged "an install over the running program, cancelled"
echo "ok   an install over the running program asks to close it; Cancel: exit code 2, nothing changed"

run_under_wine "$folder/uninstall.exe" &
uninstall_pid=$!
box=$(window_of $uninstall_pid "Kalkulacka Uninstall")
press "$box" Escape
ended $uninstall_pid "the uninstall while the program runs, cancelled"
[ "$code" = 2 ] || fail "an uninstall while the program runs, cancelled, ended with exit code $code, expected 2"
unchanged "an uninstall while the program runs, cancelled"
echo "ok   an uninstall while the program runs asks to close it; Cancel: exit code 2, nothing changed"

# Retry: the question stays until Kalkulacka is closed, then the uninstall
# goes on to ask whether to uninstall (Return: Uninstall), removes all and
# closes (Return: Close).
run_under_wine "$folder/uninstall.exe" &
uninstall_pid=$!
box=$(window_of $uninstall_pid "Kalkulacka Uninstall")
run_under_wine taskkill /F /IM kalkulacka.exe >/dev/null 2>&1 || fail "taskkill could not end Kalkulacka"
ended "$program_pid" "Kalkulacka, ended by taskkill"
program_pid=
press "$box" Return  # Retry
deadline=$((SECONDS + 240))
until page=$(xdotool search --onlyvisible --name '^Kalkulacka Uninstall$' 2>/dev/null | grep -vx "$box" | tail -1) &&
  [ -n "$page" ]; do
  kill -0 $uninstall_pid 2>/dev/null || fail "the uninstaller ended after Retry without asking to uninstall"
  [ $SECONDS -lt $deadline ] || fail "no question to uninstall within 240 s of Retry"
  sleep 0.2
done
[ -f "$folder/kalkulacka.exe" ] || fail "the uninstall removed kalkulacka.exe before it was confirmed"
press "$page" Return  # Uninstall
deadline=$((SECONDS + 240))
while [ -e "$folder/kalkulacka.exe" ]; do
  kill -0 $uninstall_pid 2>/dev/null || fail "the uninstaller ended without removing kalkulacka.exe"
  [ $SECONDS -lt $deadline ] || fail "the uninstall did not remove kalkulacka.exe within 240 s"
  sleep 0.2
done
# Close: the button is enabled once the uninstall is done, so Return is
# pressed until the uninstaller ends.
deadline=$((SECONDS + 180))
while kill -0 $uninstall_pid 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the uninstall after Retry did not close within 180 s"
  press "$page" Return 2>/dev/null || true
  sleep 1
done
ended $uninstall_pid "the uninstall after Retry"
[ "$code" = 0 ] || fail "the uninstall after Retry ended with exit code $code, expected 0"
folder_gone() { [ ! -e "$folder" ]; }
wait_until 120 "the uninstall after Retry removed $folder" folder_gone
! run_under_wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall after Retry left the Add/Remove Programs entry"
echo "ok   Retry once Kalkulacka is closed: the uninstall goes on, removes all and ends with 0"
echo "installer and uninstaller held while the program ran"
echo PASS
