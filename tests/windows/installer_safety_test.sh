#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# installer_safety_test.sh RUN_UNDER_WINE PREFIX SETUP.exe VERSION KALKULACKA.exe PROBE.exe WORK
# What the installer refuses, waits for or cleans up:
# - an install folder other than one of its own directly in Program Files
#   (the root of a drive, a folder holding another program's files, a path
#   leading out of Program Files, Program Files itself): exit code 4, nothing
#   made; chosen on the folder page, a message, and the page stays; a new
#   folder in Program Files under another name is taken;
# - a hundred Kalkulacka-N.tmp left in Program Files by killed runs, all but
#   one of them old: the old ones are swept away, the recent one is left
#   alone, and the install goes on;
# - kalkulacka.exe held open by another program (installed over an older
#   install): silently, exit code 2 and nothing changed, neither the
#   uninstaller nor the entry; interactively it asks (Retry, Cancel): Cancel
#   ends with 2, nothing changed; Retry once the file is free installs all;
# - an object of another kind under the uninstall mutex's name: an install
#   waits, then (silently Cancel) ends with 2, and an uninstall ends with 2,
#   nothing changed; an uninstall begun while the install's page is open:
#   the install looks again before it writes, waits, and on Cancel ends with
#   2, nothing changed.
# PROBE.exe: see installer_probe.cpp.
set -Eeuo pipefail
trap 'if [ "$BASH_SUBSHELL" = 0 ]; then echo "FAIL line $LINENO: $BASH_COMMAND" >&2; fi' ERR
wrapper=$1 prefix=$2 setup=$3 version=$4 built_program=$5 probe=$6 work=$7
drive_c=$prefix/drive_c
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=installer_test_lib.sh
source "$(dirname "$0")/installer_test_lib.sh"
rm -rf "$work" && mkdir -p "$work"
start_private_x_server x_server -screen 0 1024x768x24
at_failure "save_screen '$work/failure.png'"
at_exit "touch '$work/release'; stop_wine '$prefix'"
stop_wine "$prefix"
at_exit stop_background

make_prefix "$setup"

absent_window() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }
# clean: remove_installs, and no folder the cases below install into.
clean() {
  remove_installs
  rm -rf "$program_files/Calc" "$drive_c/Kalkulacka"
}
# state: the folders in C:\ and Program Files (but the private ones, which a
# running installer has), and install_state.
state() {
  (cd "$drive_c" && find . "Program Files" -maxdepth 1 ! -name 'Kalkulacka-*.tmp' | sort)
  install_state
}
state_name=something
# install_older: a silent install, made to look older: its program and its
# uninstaller each one byte longer, its entry of version 0.9.
install_older() {
  clean
  run_under_wine "$setup" /S || fail "the silent install ended with exit code $?"
  printf x >>"$folder/kalkulacka.exe"
  printf x >>"$folder/uninstall.exe"
  run_under_wine reg add "$key" /v DisplayVersion /d 0.9 /f >/dev/null
  state >"$work/before.txt"
  grep -q 'DisplayVersion.*0\.9' "$work/before.txt" || fail "the older install has no entry of version 0.9"
}
# install_raw ARGUMENTS: the installer with its command line as written (a
# path with spaces after /D= is not quoted); its exit code in code.
install_raw() {
  code=0
  run_under_wine cmd /c "$(windows_path "$setup") $*" || code=$?
}
# start_interactive_install: the installer without /S, at its folder page
# (page, the window whose title then names the page), its process in
# setup_pid. Its questions are windows "Kalkulacka Setup".
start_interactive_install() {
  run_under_wine "$setup" &
  setup_pid=$!
  background+=("$setup_pid")
  page=$(window_of "$setup_pid" "Kalkulacka Setup: Installation Folder")
}
# cancel_question WHAT WHILE [SECONDS]: Install pressed on the folder page;
# the installer asks within SECONDS (240 unless given); while the question is
# open (WHILE: asking, waiting) nothing has changed, and Cancel ends the
# install with 2, nothing changed.
cancel_question() {
  press_in_window "$page" Return  # Install
  box=$(window_of "$setup_pid" "Kalkulacka Setup" "$page" "${3:-240}")
  unchanged "an install $1, $2"
  press_in_window "$box" Escape  # Cancel
  wait_for_end 180 "$setup_pid" code "the install $1, cancelled"
  [ "$code" = 2 ] || fail "the install $1, cancelled, ended with exit code $code, expected 2"
  unchanged "the install $1, cancelled,"
}
# hold KIND WHAT...: the probe holds a file or an object until release exists.
hold() {
  rm -f "$work/release" "$work/hold.txt"
  run_under_wine "$probe" "$@" "$(windows_path "$work/release")" >"$work/hold.txt" 2>&1 &
  probe_pid=$!
  background+=("$probe_pid")
  wait_until --while-running "$probe_pid" 120 "the probe holds $2" grep -qs held "$work/hold.txt"
}
release() {
  touch "$work/release"
  wait_for_end 120 "$probe_pid" code "the probe"
  [ "$code" = 0 ] || fail "the probe ended with exit code $code: $(cat "$work/hold.txt")"
}

# --- Install folders refused, and one taken
clean
state >"$work/before.txt"
for refused in 'C:\Kalkulacka' 'C:\Program Files\Common Files' 'C:\Program Files\Kalkulacka\..\..\Kalkulacka' \
  'C:\Program Files' 'C:\Program Files\..'; do
  install_raw /S "/D=$refused"
  [ "$code" = 4 ] || fail "a silent install into $refused ended with exit code $code, expected 4"
  unchanged "a silent install into $refused"
done
echo "ok   refused, exit code 4, nothing made: the root of a drive, a folder with another program's files, a path leading out of Program Files, Program Files itself"
# Interactively: the folder page says so and stays; nothing is made.
start_interactive_install
eval "$(xdotool getwindowgeometry --shell "$page")"
# The folder's field, below the page's text.
point_at $((X + WIDTH * 3 / 8)) $((Y + 98))
xdotool click --repeat 3 1
xdotool key ctrl+a BackSpace
xdotool type --delay 30 'C:\Kalkulacka'
press_in_window "$page" Return  # Install
box=$(window_of "$setup_pid" "Kalkulacka Setup" "$page")
press_in_window "$box" Return  # OK
wait_until 120 "the message went" absent_window "$box"
running "$setup_pid" || fail "the installer ended when it refused the folder"
other_window "Kalkulacka Setup: Installation Folder" none >/dev/null || fail "the folder page did not stay"
press_in_window "$page" Escape  # Cancel
wait_for_end 180 "$setup_pid" code "the installer, cancelled on its folder page"
unchanged "an install into C:\Kalkulacka, chosen on the folder page"
echo "ok   refused on the folder page: a message, the page stays, nothing made"
install_raw /S '/D=C:\Program Files\Calc'
[ "$code" = 0 ] || fail "a silent install into C:\\Program Files\\Calc ended with exit code $code"
cmp -s "$built_program" "$program_files/Calc/kalkulacka.exe" || fail "no kalkulacka.exe as built in Program Files\\Calc"
run_under_wine reg query "$key" /v InstallLocation | tr -d '\r' | grep -qF 'C:\Program Files\Calc' ||
  fail "the entry does not name C:\\Program Files\\Calc"
run_under_wine "$program_files/Calc/uninstall.exe" /S || fail "the uninstall from Program Files\\Calc ended with exit code $?"
wait_until 120 "the uninstall removed Program Files\\Calc" absent "$program_files/Calc"
echo "ok   a new folder in Program Files under another name: installed there, and uninstalled"

# --- Leftovers of killed runs
clean
for n in $(seq 1 99); do
  mkdir "$program_files/Kalkulacka-$n.tmp"
  cp "$probe" "$program_files/Kalkulacka-$n.tmp/System.dll"
  touch -d '2 days ago' "$program_files/Kalkulacka-$n.tmp"
done
mkdir "$program_files/Kalkulacka-100.tmp"
cp "$probe" "$program_files/Kalkulacka-100.tmp/System.dll"
recent() { (cd "$program_files" && find Kalkulacka-100.tmp -printf '%p %s %T@\n' | sort && md5sum <Kalkulacka-100.tmp/System.dll); }
recent >"$work/recent.txt"
run_under_wine "$setup" /S || fail "the install beside a hundred leftovers ended with exit code $?"
left=$(cd "$program_files" && find . -maxdepth 1 -name 'Kalkulacka-*.tmp' | sort)
[ "$left" = ./Kalkulacka-100.tmp ] || fail "after the install, not only the recent leftover is left but: $(echo "$left" | tr '\n' ' ')"
recent | cmp -s - "$work/recent.txt" || fail "the recent leftover Kalkulacka-100.tmp was changed"
[ -z "$(cd "$program_files" && find . -maxdepth 1 -name 'ns*')" ] || fail "the install left its claim: $(ls "$program_files")"
cmp -s "$built_program" "$folder/kalkulacka.exe" || fail "the install beside leftovers wrote no kalkulacka.exe as built"
echo "ok   99 old leftovers swept, the recent one left alone, the install done"

# --- kalkulacka.exe held open by another program
install_older
hold hold 'C:\Program Files\Kalkulacka\kalkulacka.exe'
ends_with_2 "a silent install over a held kalkulacka.exe" "$setup" /S
echo "ok   kalkulacka.exe held open: a silent install ends with 2, the older program, uninstaller and entry stay"
start_interactive_install
cancel_question "over a held kalkulacka.exe" asking
start_interactive_install
press_in_window "$page" Return  # Install
box=$(window_of "$setup_pid" "Kalkulacka Setup" "$page")
release
press_in_window "$box" Return  # Retry
program_written() { cmp -s "$built_program" "$folder/kalkulacka.exe"; }
wait_until --while-running "$setup_pid" 240 "the install wrote kalkulacka.exe after Retry" program_written
close_page "$setup_pid" "the install after Retry"
[ "$code" = 0 ] || fail "the install after Retry ended with exit code $code"
[ "$(tail -c 1 "$folder/uninstall.exe")" != x ] || fail "the install after Retry left the older uninstall.exe"
run_under_wine reg query "$key" /v DisplayVersion | tr -d '\r' | grep -q "REG_SZ *$version\$" ||
  fail "the install after Retry left the entry's older version"
echo "ok   interactively it asks: Cancel ends with 2, nothing changed; Retry once the file is free installs all"

# --- The uninstall mutex
install_older
hold event 'Global\Kalkulacka.Uninstalling'
ends_with_2 "a silent install beside an event named as the uninstall mutex" "$setup" /S
ends_with_2 "a silent uninstall beside an event named as its mutex" "$folder/uninstall.exe" /S
release
echo "ok   an object of another kind under the uninstall mutex's name: install and uninstall end with 2, nothing changed"
start_interactive_install
hold mutex 'Global\Kalkulacka.Uninstalling'
# The installer asks only after it has looked for the uninstall's end 300
# times, 100 ms apart: half a minute here, minutes in the emulated test guest.
cancel_question "while an uninstall began" waiting 600
release
echo "ok   an uninstall begun while the install's page was open: the install waits; Cancel: exit code 2, nothing changed"
echo PASS
