#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# installer_upgrade_test.sh RUN_UNDER_WINE PREFIX OLD_SETUP.exe OLD_VERSION SETUP.exe VERSION KALKULACKA.exe UNINSTALL.exe WORK
# The upgrade users were told to make: Kalkulacka OLD_VERSION installed with
# its own installer (built from the project's history), then this version
# installed over it, silently. The old program and the old uninstaller are
# replaced by this version's (KALKULACKA.exe, UNINSTALL.exe), and the one
# Add/Remove Programs entry shows this version; a silent uninstall with the
# new uninstaller then leaves nothing of either version: no folder, no
# shortcut, no entry, no private folder (after a restart of Windows, when
# the uninstaller's copy's own folder goes).
set -Eeuo pipefail
trap 'if [ "$BASH_SUBSHELL" = 0 ]; then echo "FAIL line $LINENO: $BASH_COMMAND" >&2; fi' ERR
wrapper=$1 prefix=$2 old_setup=$3 old_version=$4 setup=$5 version=$6 built_program=$7 built_uninstaller=$8 work=$9
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=installer_test_lib.sh
source "$(dirname "$0")/installer_test_lib.sh"
rm -rf "$work" && mkdir -p "$work"
at_exit "stop_wine '$prefix'"
stop_wine "$prefix"

make_prefix "$setup"

# kalkulacka_left: whatever of Kalkulacka is in Program Files, the Start menu
# or among the Add/Remove Programs entries.
kalkulacka_left() {
  (cd "$program_files" && find . -maxdepth 1 -iname '*kalkulacka*')
  if [ -e "$shortcut" ]; then echo "$shortcut"; fi
  run_under_wine reg query "$uninstall_keys" 2>/dev/null | tr -d '\r' | grep -i kalkulacka || true
}
# value NAME: the entry's value NAME.
value() {
  run_under_wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# Nothing from an earlier run.
remove_installs
[ -z "$(kalkulacka_left)" ] || fail "the prefix still holds: $(kalkulacka_left | tr '\n' ' ')"

# --- The old version
run_under_wine "$old_setup" /S || fail "the $old_version install ended with exit code $?"
[ "$(value DisplayVersion)" = "$old_version" ] || fail "the $old_version install's entry shows version $(value DisplayVersion)"
[ -f "$folder/kalkulacka.exe" ] || fail "the $old_version install left no kalkulacka.exe"
[ -f "$folder/uninstall.exe" ] || fail "the $old_version install left no uninstall.exe"
cp "$folder/uninstall.exe" "$work/old-uninstall.exe"
cmp -s "$work/old-uninstall.exe" "$built_uninstaller" && fail "the $old_version uninstaller is this version's: no upgrade to test"
echo "ok   $old_version installed"

# --- This version over it
run_under_wine "$setup" /S || fail "the install over $old_version ended with exit code $?"
cmp -s "$built_program" "$folder/kalkulacka.exe" || fail "the install over $old_version left another kalkulacka.exe"
cmp -s "$built_uninstaller" "$folder/uninstall.exe" || fail "the install over $old_version left the old uninstall.exe"
[ "$(value DisplayVersion)" = "$version" ] || fail "after the upgrade the entry shows version $(value DisplayVersion), expected $version"
entries=$(run_under_wine reg query "$uninstall_keys" 2>/dev/null | tr -d '\r' | grep -ci kalkulacka || true)
[ "$entries" = 1 ] || fail "after the upgrade $entries Add/Remove Programs entries name Kalkulacka"
[ "$(value UninstallString)" = '"C:\Program Files\Kalkulacka\uninstall.exe"' ] ||
  fail "after the upgrade the entry's uninstall command is $(value UninstallString)"
left=$(cd "$folder" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./kalkulacka.exe ./uninstall.exe " ] || fail "after the upgrade the folder holds: $left"
echo "ok   $version over $old_version: the program and the uninstaller replaced, one entry of version $version"

# --- Uninstalled: nothing of either version left
run_under_wine "$folder/uninstall.exe" /S || fail "the uninstall after the upgrade ended with exit code $?"
wait_until 120 "the uninstall removed $folder" absent "$folder"
wait_until 120 "the uninstaller's copy ended" no_copy_runs
run_under_wine wineboot -r >/dev/null 2>&1 || fail "wineboot -r failed"
[ -z "$(kalkulacka_left)" ] || fail "after the uninstall and a restart, left: $(kalkulacka_left | tr '\n' ' ')"
echo "ok   uninstalled: nothing of $old_version or $version left"
echo PASS
