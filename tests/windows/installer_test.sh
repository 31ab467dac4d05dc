#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# installer_test.sh RUN_UNDER_WINE PREFIX SETUP.exe VERSION KALKULACKA.exe PROBE.exe WORK ARTIFACTS
# kalkulacka-setup.exe under Wine, with a prefix of its own: a silent install
# puts kalkulacka.exe (the same file as KALKULACKA.exe) under Program Files,
# a Start-menu shortcut to it with its icon and the Add/Remove Programs entry
# in place; the installed program converts one amount; a silent uninstall
# then leaves none of them behind.
set -euo pipefail
wrapper=$1 prefix=$2 setup=$3 version=$4 built_program=$5 probe=$6 work=$7 artifacts=$8
program=$prefix/drive_c/Program\ Files/Kalkulacka/kalkulacka.exe
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
start_x_session "$wrapper" "$prefix" "$probe" "$program" "$work" "$artifacts" installer

folder=$(dirname "$program")
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kalkulacka.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalkulacka'
installed_path='C:\Program Files\Kalkulacka'

# registry_values: the uninstall key's values as NAME=VALUE lines (none when
# there is no key).
registry_values() {
  run_under_wine reg query "$key" >"$work/registry.txt" 2>/dev/null || true
  tr -d '\r' <"$work/registry.txt" | sed -n 's/^ \{4\}\([^ ]*\) \{4\}REG_[A-Z_]* \{4\}\(.*\)$/\1=\2/p'
}

# Whatever an earlier, interrupted run left behind.
WINEARCH=win32 "$wrapper" "$prefix"  # creates the prefix
# (An uninstaller's copy and its folder wait for a restart of Windows.)
rm -rf "$(dirname "$folder")"/Kalkulacka-*.tmp
if [ -e "$folder" ] || [ -e "$shortcut" ] || [ -n "$(registry_values)" ]; then
  echo "(removing what an earlier run left installed)"
  rm -rf "$folder" "$shortcut"
  run_under_wine reg delete "$key" /f >/dev/null 2>&1 || true
fi

# --- Silent install
run_under_wine "$setup" /S || fail "the silent install ended with exit code $?"
cmp -s "$built_program" "$program" || fail "no kalkulacka.exe as built in $folder"
[ -f "$folder/uninstall.exe" ] || fail "no uninstall.exe in $folder"
echo "ok   installed: $folder holds kalkulacka.exe and uninstall.exe"
# The installer's private folder for its plug-ins went with it.
private=$(find "$(dirname "$folder")" -maxdepth 1 -name 'Kalkulacka-*.tmp')
[ -z "$private" ] || fail "the install left its private folder: $private"

[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
# The shortcut's target (its ANSI local path) and icon location (UTF-16).
python3 - "$shortcut" "$installed_path\\kalkulacka.exe" <<'PYTHON' || fail "the shortcut is not the program's"
import sys
data = open(sys.argv[1], "rb").read()
target = sys.argv[2]
assert data[:4] == b"L\0\0\0", "not a shell link"
assert target.encode("ascii") + b"\0" in data, "target is not " + target
assert target.encode("utf-16-le") in data, "no icon location in the program"
PYTHON
echo "ok   Start-menu shortcut Kalkulacka.lnk: $installed_path\\kalkulacka.exe with its icon"

registry_values >"$work/values.txt"
size_kib=$(( ($(stat -c %s "$program") + $(stat -c %s "$folder/uninstall.exe")) / 1024 ))
for expected in "DisplayName=Kalkulacka" "DisplayVersion=$version" "Publisher=The Kalkulacka developers" \
  "DisplayIcon=$installed_path\\kalkulacka.exe,0" "InstallLocation=$installed_path" \
  "UninstallString=\"$installed_path\\uninstall.exe\"" \
  "QuietUninstallString=\"$installed_path\\uninstall.exe\" /S" "NoModify=0x1" "NoRepair=0x1"; do
  grep -qxF -- "$expected" "$work/values.txt" || fail "Add/Remove Programs: no $expected among: $(cat "$work/values.txt")"
done
estimated=$(( $(sed -n 's/^EstimatedSize=//p' "$work/values.txt") ))
if [ $((estimated - size_kib)) -lt -1 ] || [ $((estimated - size_kib)) -gt 1 ]; then
  fail "Add/Remove Programs: EstimatedSize $estimated KiB, the files hold $size_kib KiB"
fi
echo "ok   Add/Remove Programs entry: $(tr '\n' ';' <"$work/values.txt")"

# --- The installed program converts one amount.
start "$program"
declare main_window
wait_for_calculator main_window
type_amount 100
click_on RadioButton5  # Zlote
click_on Prepocitaj
expect_painted "the installed program, 100 with Zlote" "Label3=$(expected_result 100 Zlote)"
answer "$main_window" alt+F4
finish 0 "closing the installed program"

# --- Silent uninstall. When it ends the program and the entry are gone;
# uninstall.exe and the folder follow as soon as its copy sees it ended.
run_under_wine "$folder/uninstall.exe" /S || fail "the silent uninstall ended with exit code $?"
[ ! -e "$program" ] || fail "the uninstall ended, leaving kalkulacka.exe"
[ -z "$(registry_values)" ] || fail "the uninstall ended, leaving the Add/Remove Programs entry"
folder_gone() { [ ! -e "$folder" ]; }
wait_until 120 "the uninstall removed $folder" folder_gone
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
echo "ok   uninstalled: no folder, no shortcut, no Add/Remove Programs entry left"
echo PASS
