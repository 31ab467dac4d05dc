#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dll_search_test.sh RUN_UNDER_WINE PREFIX MARK.dll WORK PROGRAM.exe DONE DLL... -- [ARGUMENTS...]
# A DLL planted beside a program (say, in a download folder) under the name
# of a DLL the program loads by name is never loaded. Each DLL named is a
# copy of MARK.dll, which leaves a file NAME.loaded beside itself when loaded.
# Wine is told to prefer a DLL found on the search path to its own, as
# Windows (which has no others) does. DONE says when the program has loaded
# what it loads: "window:TITLE" (its window shows; then it is closed) or
# "exit" (it ends with exit code 0). The same run, with the program's module
# list logged, shows that it did load each DLL, from System32.
set -euo pipefail
wrapper=$1 prefix=$2 mark=$3 work=$4 program=$5 done_when=$6
shift 6
dlls=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do dlls+=("$1"); shift; done
[ $# -gt 0 ] && shift

rm -rf "$work" && mkdir -p "$work"
cp "$program" "$work/"
planted=$work/$(basename "$program")
overrides=
for dll in "${dlls[@]}"; do
  cp "$mark" "$work/$dll"
  overrides+="${overrides:+,}${dll%.dll}"
done

# Wine, making its prefix too, wants a display.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
start_private_x_server x_server -screen 0 1024x768x24
program_pid=
# shellcheck disable=SC2317 # run by at_exit
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  stop_wine "$prefix"
}
at_exit cleanup
stop_wine "$prefix"

# The prefix is made for the program's architecture (the machine field of
# its PE header: 014c for i386): rundll32 below, a Wine built-in, runs under
# the prefix's.
pe_offset=$(od -An -t u4 -j 60 -N 4 "$program" | tr -d ' ')
case $(od -An -t x2 -j $((pe_offset + 4)) -N 2 "$program" | tr -d ' ') in
  014c) WINEARCH=win32 "$wrapper" "$prefix" ;;
  *) WINEARCH=win64 "$wrapper" "$prefix" ;;
esac

# The mark works: loaded by its path, the first planted DLL leaves its mark.
WINEDEBUG=-all WINEDLLOVERRIDES="$overrides=n,b" "$wrapper" "$prefix" rundll32 "Z:${work//\//\\}\\${dlls[0]}",Mark >/dev/null 2>&1 || true
[ -e "$work/${dlls[0]}.loaded" ] || fail "the planted ${dlls[0]} leaves no mark even when loaded by its path"
rm -f "$work"/*.loaded
echo "ok   the planted DLL leaves its mark when loaded"

WINEDEBUG=+loaddll WINEDLLOVERRIDES="$overrides=n,b" "$wrapper" "$prefix" "$planted" "$@" >"$work/modules.txt" 2>&1 &
program_pid=$!
deadline=$((SECONDS + 120))
case $done_when in
  window:*)
    title=${done_when#window:}
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
      kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window $title showed"
      [ $SECONDS -lt $deadline ] || fail "no window $title within 120 s"
      sleep 0.2
    done
    echo "ok   the window $title shows"
    # Its painting is what loads the theme functions: give the window its
    # first paint by waiting until the DLLs show in the module list.
    ;;
  exit)
    code=0
    wait "$program_pid" || code=$?
    program_pid=
    [ "$code" = 0 ] || fail "the program ended with exit code $code"
    echo "ok   the program ended with exit code 0"
    ;;
esac
for dll in "${dlls[@]}"; do
  until tr -d '\r' <"$work/modules.txt" | grep -qi "Loaded L\"C:\\\\\\\\windows\\\\\\\\system32\\\\\\\\${dll}\""; do
    [ $SECONDS -lt $deadline ] || fail "$dll was not loaded from System32 within 120 s"
    sleep 0.2
  done
done
echo "ok   loaded from System32: ${dlls[*]}"
status=0
for dll in "${dlls[@]}"; do
  if [ -e "$work/$dll.loaded" ]; then
    echo "FAIL the $dll planted beside the program was loaded"
    status=1
  else
    echo "ok   the $dll planted beside the program was not loaded"
  fi
done
[ $status = 0 ] && echo "no planted DLL loaded" && echo PASS
exit $status
