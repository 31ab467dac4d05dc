# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2154 # the test's variables, set before it sources this
# installer_test_lib.sh: what the installer's and the uninstaller's tests
# share. Sourced after tests/lib.sh by a test that has set wrapper
# (RUN_UNDER_WINE), prefix and work; unchanged needs the test's own state,
# and state_name, what state is of.

program_files=$prefix/drive_c/Program\ Files
folder=$program_files/Kalkulacka
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kalkulacka.lnk"
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$uninstall_keys\\Kalkulacka"

run_under_wine() { WINEDEBUG=-all "$wrapper" "$prefix" "$@"; }

# background: the processes a test starts in the background; stop_background
# ends those still running (registered with at_exit by the test).
background=()
stop_background() { local pid; for pid in "${background[@]}"; do kill "$pid" 2>/dev/null || true; done; }

# make_prefix SETUP.exe: the prefix, made for the installer's architecture
# (the machine field of its PE header).
make_prefix() {
  local pe_offset
  pe_offset=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
  case $(od -An -t x2 -j $((pe_offset + 4)) -N 2 "$1" | tr -d ' ') in
    014c) WINEARCH=win32 "$wrapper" "$prefix" ;;
    *) WINEARCH=win64 "$wrapper" "$prefix" ;;
  esac
}

absent() { [ ! -e "$1" ]; }
# The uninstaller's copy, running (its path is its process's command line).
copy_runs() {
  local pid
  for pid in $(pgrep -f 'Kalkulacka-[0-9]+\.tmp\\uninstall\.exe'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$prefix" && return 0
  done
  return 1
}
no_copy_runs() { ! copy_runs; }

# remove_installs: nothing installed, nothing left by an earlier case or
# run: once no uninstaller's copy runs, a restart of Windows (for what an
# earlier case left to it), then no install folder, shortcut, private
# folder or Add/Remove Programs entry.
remove_installs() {
  wait_until 120 "no uninstaller's copy runs any more" no_copy_runs
  run_under_wine wineboot -r >/dev/null 2>&1 || true
  rm -rf "$folder" "$shortcut" "$program_files"/Kalkulacka-*.tmp
  run_under_wine reg delete "$key" /f >/dev/null 2>&1 || true
}

# install_state: what an install is: its files with their sizes and times,
# the shortcut and the Add/Remove Programs entry.
install_state() {
  (cd "$folder" 2>/dev/null && find . -type f -printf '%p %s %T@\n' | sort) || true
  if [ -e "$shortcut" ]; then echo shortcut; fi
  run_under_wine reg query "$key" 2>/dev/null | tr -d '\r' || true
}
# unchanged WHAT: state is as it was in before.txt, or WHAT changed it.
unchanged() {
  state >"$work/after.txt"
  cmp -s "$work/before.txt" "$work/after.txt" ||
    fail "$1 changed $state_name: $(diff "$work/before.txt" "$work/after.txt" | tr '\n' ' ')"
}

# other_window TITLE NOT: a shown window TITLE other than NOT.
other_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    [ "$id" != "$2" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}
# window_of PID TITLE [NOT [SECONDS]]: the shown window TITLE (other than
# NOT), within SECONDS (240 unless given) while PID runs.
window_of() {
  wait_until --while-running "$1" "${4:-240}" "a window \"$2\" is shown" other_window "$2" "${3:-none}" >/dev/null
  other_window "$2" "${3:-none}" || fail "the window \"$2\" went as soon as it showed"
}

# close_page PID WHAT: presses Close on page (enabled once the installer or
# uninstaller PID is done) until PID ends; its exit code in code. A press
# while Close is still disabled is lost: pressed again when PID has not
# ended a second later. Its window may go between any two steps of a press
# (the press then fails), and its process ends some time after its window.
close_page() {
  local deadline=$((SECONDS + 180))
  until kalkulacka_ended "$1"; do
    [ $SECONDS -lt $deadline ] || fail "$2 did not close within 180 s"
    press_in_window "$page" Return || true
    poll 1 kalkulacka_ended "$1" || true
  done
  wait_for_end 180 "$1" code "$2"
}

# ends_with_2 WHAT COMMAND...: COMMAND under Wine (a silent install or
# uninstall, WHAT) ends with exit code 2 and changes nothing.
ends_with_2() {
  local what=$1
  shift
  code=0
  run_under_wine "$@" || code=$?
  [ "$code" = 2 ] || fail "$what ended with exit code $code, expected 2"
  unchanged "$what"
}
