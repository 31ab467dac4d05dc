#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# uninstaller_test.sh RUN_UNDER_WINE PREFIX SETUP.exe MARK.dll PROBE.exe WORK
# The uninstaller under attack and fault, each case on a fresh silent install:
# - Folders and files planted in Program Files at the names of the private
#   folders (Kalkulacka-N.tmp) with plug-in DLLs and an uninstall.exe in them:
#   none is loaded or run or changed; the uninstall, started from the install
#   folder as Explorer starts it, ends with 0 and everything goes; its copy
#   ran from a folder made for it, which goes at the next start of Windows.
# - Kalkulacka started while the question to uninstall is open, or its file
#   held open by another program: the uninstall changes nothing and ends
#   with exit code 2.
# - Close pressed late: with no time limit the folder still goes at once;
#   with the copy's time limit cut to 1 s (/wait=) and Close pressed after it
#   ran out, uninstall.exe and the folder stay, and nothing of a new install
#   made there goes at the next start of Windows.
# - An install right after the uninstall: the new install's files stay.
# MARK.dll leaves NAME.loaded beside itself when loaded; PROBE.exe, planted,
# leaves NAME.ran; "PROBE.exe hold FILE RELEASE" holds FILE open.
set -Eeuo pipefail
# A command that fails where no check expects it says so.
trap 'if [ "$BASH_SUBSHELL" = 0 ]; then echo "FAIL line $LINENO: $BASH_COMMAND" >&2; fi' ERR
wrapper=$1 prefix=$2 setup=$3 mark=$4 probe=$5 work=$6
uninstaller='C:\Program Files\Kalkulacka\uninstall.exe'
# (On standard error too: from inside $(...) standard output is lost.)
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=installer_test_lib.sh
source "$(dirname "$0")/installer_test_lib.sh"
# failed MESSAGE: fails, with a picture of the screen.
failed() { save_screen "$work/failure.png"; fail "$@"; }
rm -rf "$work" && mkdir -p "$work"
start_private_x_server x_server -screen 0 1024x768x24
at_exit "touch '$work/release'; stop_wine '$prefix'"
stop_wine "$prefix"
at_exit stop_background

make_prefix "$setup"

private_folders() { (cd "$program_files" && find . -maxdepth 1 -name 'Kalkulacka-*.tmp' | sort); }
state() { install_state; }
state_name='the install'
# fresh_install: a silent install with nothing left from before
# (remove_installs).
fresh_install() {
  remove_installs
  run_under_wine "$setup" /S || fail "the silent install ended with exit code $?"
  [ -f "$folder/kalkulacka.exe" ] || fail "the install left no kalkulacka.exe"
  [ -f "$folder/uninstall.exe" ] || fail "the install left no uninstall.exe"
  cp "$folder/uninstall.exe" "$work/uninstall.exe"
  [ -z "$(private_folders)" ] || fail "the install left private folders: $(private_folders | tr '\n' ' ')"
  state >"$work/before.txt"
  grep -q REG_SZ "$work/before.txt" || fail "the install made no Add/Remove Programs entry"
  grep -qx shortcut "$work/before.txt" || fail "the install made no shortcut"
}
all_gone() {
  [ ! -e "$folder/kalkulacka.exe" ] || fail "$1 left kalkulacka.exe"
  [ ! -e "$shortcut" ] || fail "$1 left the shortcut"
  ! run_under_wine reg query "$key" >/dev/null 2>&1 || fail "$1 left the Add/Remove Programs entry"
}
# uninstall_interactively [ARGUMENTS]: starts the uninstaller from its
# folder, confirms, and waits until the program is removed; the page in page.
uninstall_interactively() {
  (cd "$folder" && exec "$wrapper" "$prefix" "$uninstaller" "$@") &
  uninstall_pid=$!
  background+=("$uninstall_pid")
  page=$(window_of "$uninstall_pid" "Kalkulacka Uninstall")
  press_in_window "$page" Return || fail "could not press Uninstall"
  wait_until --while-running "$uninstall_pid" 240 "the uninstall removed kalkulacka.exe" absent "$folder/kalkulacka.exe"
}

# --- Planted folders and files
fresh_install
mkdir "$program_files/Kalkulacka-1.tmp" "$program_files/Kalkulacka-3.tmp"
for dll in System.dll nsDialogs.dll; do cp "$mark" "$program_files/Kalkulacka-1.tmp/$dll"; done
cp "$probe" "$program_files/Kalkulacka-1.tmp/uninstall.exe"
cp "$probe" "$program_files/Kalkulacka-2.tmp"  # a file where a folder would be
cp "$probe" "$program_files/Kalkulacka-3.tmp/uninstall.exe"
planted() { (cd "$program_files" && find Kalkulacka-[123].tmp -printf '%p %s %T@\n' | sort && cat Kalkulacka-1.tmp/* Kalkulacka-2.tmp Kalkulacka-3.tmp/* | md5sum); }
planted >"$work/planted.txt"
# Started from its folder, as Explorer starts it.
code=0
(cd "$folder" && exec "$wrapper" "$prefix" "$uninstaller" /S) || code=$?
[ "$code" = 0 ] || fail "the silent uninstall beside planted folders ended with exit code $code"
all_gone "the silent uninstall beside planted folders"
wait_until 120 "the uninstall, started from its folder, removed $folder" absent "$folder"
wait_until 120 "the uninstaller's copy ended" no_copy_runs
marks=$(cd "$program_files" && find . -name '*.loaded' -o -name '*.ran')
[ -z "$marks" ] || fail "a planted program or DLL was loaded or run: $marks"
planted | cmp -s - "$work/planted.txt" || fail "the planted folders and files were changed"
copy_folders=$(private_folders | grep -vx './Kalkulacka-[123].tmp' || true)
[ "$(echo "$copy_folders" | wc -w)" = 1 ] || fail "not one folder made for the copy but: $copy_folders"
cmp -s "$program_files/$copy_folders/uninstall.exe" "$work/uninstall.exe" ||
  fail "the folder made for the copy, $copy_folders, holds no copy of the uninstaller: $(ls -A "$program_files/$copy_folders")"
echo "ok   planted Kalkulacka-1.tmp (System.dll, nsDialogs.dll, uninstall.exe), a file Kalkulacka-2.tmp, Kalkulacka-3.tmp/uninstall.exe: none loaded, run or changed"
echo "ok   started from its folder: exit code 0, all removed; the copy ran from a new folder, ${copy_folders#./}"
run_under_wine wineboot -r >/dev/null 2>&1 || fail "wineboot -r failed"
[ ! -e "$program_files/$copy_folders" ] || fail "the copy's folder is left after a restart"
planted | cmp -s - "$work/planted.txt" || fail "a restart removed or changed the planted folders and files"
echo "ok   the copy's folder goes when Windows next starts; the planted ones stay"

# --- Kalkulacka started while the question is open
fresh_install
(cd "$folder" && exec "$wrapper" "$prefix" "$uninstaller") &
uninstall_pid=$!
background+=("$uninstall_pid")
page=$(window_of "$uninstall_pid" "Kalkulacka Uninstall")
run_under_wine "$folder/kalkulacka.exe" &
program_pid=$!
background+=("$program_pid")
program_window=$(window_of "$program_pid" Kalkulacka)
xdotool windowmove "$program_window" 0 560  # away from the question's window
# Uninstall, clicked: the keys go to Kalkulacka, the last window started.
eval "$(xdotool getwindowgeometry --shell "$page")"
point_at $((X + WIDTH - 57)) $((Y + HEIGHT - 22))
xdotool click 1
box=$(window_of "$uninstall_pid" "Kalkulacka Uninstall" "$page")
unchanged "the uninstall, Kalkulacka started while it asked,"
press_in_window "$box" Escape  # Cancel
wait_for_end 180 "$uninstall_pid" code "the uninstall, Kalkulacka started while it asked, cancelled"
[ "$code" = 2 ] || fail "the uninstall, Kalkulacka started while it asked, ended with exit code $code, expected 2"
unchanged "the uninstall, Kalkulacka started while it asked,"
run_under_wine taskkill /F /IM kalkulacka.exe >/dev/null 2>&1 || fail "taskkill could not end Kalkulacka"
wait_for_end 180 "$program_pid" code "Kalkulacka, ended by taskkill"
echo "ok   Kalkulacka started while the uninstall asked: it asks to close it; Cancel: exit code 2, nothing changed"

# --- Its file held open by another program (no Kalkulacka running)
fresh_install
rm -f "$work/release"
run_under_wine "$probe" hold 'C:\Program Files\Kalkulacka\kalkulacka.exe' "$(windows_path "$work/release")" \
  >"$work/hold.txt" 2>&1 &
background+=($!)
wait_until 120 "the probe holds kalkulacka.exe" grep -qs held "$work/hold.txt"
ends_with_2 "the silent uninstall with kalkulacka.exe held open" "$uninstaller" /S
touch "$work/release"
echo "ok   kalkulacka.exe held open: exit code 2, nothing changed"

# --- Close pressed late: no time limit
fresh_install
uninstall_interactively
wait_until 120 "a copy of the uninstaller waits" copy_runs
[ -e "$folder/uninstall.exe" ] || fail "uninstall.exe went while the uninstaller ran"
close_page "$uninstall_pid" "the uninstaller"
[ "$code" = 0 ] || fail "the uninstall, closed late, ended with exit code $code"
all_gone "the uninstall, closed late,"
wait_until 120 "the uninstall, closed late, removed $folder" absent "$folder"
echo "ok   Close pressed while the copy waits: exit code 0, all removed at once"

# --- Close pressed after the copy's time limit (1 s)
fresh_install
uninstall_interactively /wait=1000
wait_until 120 "a copy of the uninstaller runs" copy_runs
wait_until 120 "the copy gave up after its 1 s" no_copy_runs
close_page "$uninstall_pid" "the uninstaller"
[ "$code" = 0 ] || fail "the uninstall, closed after the copy's time limit, ended with exit code $code"
all_gone "the uninstall, closed after the copy's time limit,"
[ -e "$folder/uninstall.exe" ] || fail "uninstall.exe went while the uninstaller ran"
# A new install there before Windows next starts: all of it stays then.
run_under_wine "$setup" /S || fail "the install after the copy's time limit ended with exit code $?"
run_under_wine wineboot -r >/dev/null 2>&1 || fail "wineboot -r failed"
cmp -s "$folder/uninstall.exe" "$work/uninstall.exe" || fail "the install made before a restart lost its uninstall.exe at the restart"
[ -f "$folder/kalkulacka.exe" ] || fail "the install made before a restart lost kalkulacka.exe at the restart"
[ -z "$(private_folders)" ] || fail "after a restart private folders are left: $(private_folders | tr '\n' ' ')"
echo "ok   Close pressed after the copy's time limit: uninstall.exe stays, and a new install there keeps all its files over a restart"

# --- An install right after the uninstall
fresh_install
run_under_wine "$uninstaller" /S || fail "the silent uninstall ended with exit code $?"
run_under_wine "$setup" /S || fail "the install right after the uninstall ended with exit code $?"
wait_until 120 "the uninstaller's copy ended" no_copy_runs
[ -f "$folder/kalkulacka.exe" ] || fail "the install right after the uninstall has no kalkulacka.exe"
cmp -s "$folder/uninstall.exe" "$work/uninstall.exe" || fail "the install right after the uninstall lost its uninstall.exe"
[ -e "$shortcut" ] || fail "the install right after the uninstall has no shortcut"
run_under_wine reg query "$key" >/dev/null 2>&1 || fail "the install right after the uninstall has no Add/Remove Programs entry"
echo "ok   an install right after the uninstall: all its files stay"

# --- An install while the uninstall's window is still open: it waits.
fresh_install
uninstall_interactively
# The copy waits once it has made its plug-ins folder: three private
# folders then, the uninstaller's, the copy's and the copy's plug-ins one.
# (An install started while the copy still makes its own would take part
# in that.)
copy_waits() { copy_runs && [ "$(private_folders | wc -l)" = 3 ]; }
wait_until 120 "a copy of the uninstaller waits" copy_waits
before_install=$(private_folders)
run_under_wine "$setup" /S &
setup_pid=$!
background+=("$setup_pid")
install_started() { [ "$(private_folders)" != "$before_install" ]; }
wait_until --while-running "$setup_pid" 120 "the install started" install_started
# Given 5 s, it neither ends (it could not write uninstall.exe, still
# running) nor writes the program.
if poll 5 kalkulacka_ended "$setup_pid"; then
  code=0
  wait "$setup_pid" || code=$?
  fail "the install during the uninstall did not wait: it ended with exit code $code; private folders: $(private_folders | tr '\n' ' ')"
fi
[ ! -e "$folder/kalkulacka.exe" ] || fail "the install during the uninstall wrote kalkulacka.exe"
close_page "$uninstall_pid" "the uninstaller"
[ "$code" = 0 ] || fail "the uninstall, an install waiting, ended with exit code $code"
wait_for_end 120 "$setup_pid" code "the install that waited for the uninstall"
[ "$code" = 0 ] || fail "the install that waited for the uninstall ended with exit code $code"
wait_until 120 "the uninstaller's copy ended" no_copy_runs
[ -f "$folder/kalkulacka.exe" ] || fail "the install that waited has no kalkulacka.exe"
cmp -s "$folder/uninstall.exe" "$work/uninstall.exe" || fail "the install that waited lost its uninstall.exe"
echo "ok   an install while the uninstall's window is open waits for it to end, then installs all"
echo PASS
