#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# self_contained_test.sh OBJDUMP PROGRAM.exe
# The program needs no DLL but Windows' own: its run-time is linked in.
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
objdump=$1 program=$2
windows_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll"
windows_dlls+=" oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll windowscodecs.dll xmllite.dll "
# Read before the loop, so that objdump failing fails the test.
imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p') ||
  fail "$objdump cannot read $program"
# Every Windows program imports from kernel32.dll; none listed means the
# imports were not read.
grep -qix kernel32.dll <<<"$imports" || fail "no import of kernel32.dll read from $program"
status=0
while read -r dll; do
  if [[ "$windows_dlls" == *" ${dll,,} "* ]]; then
    echo "ok   $dll"
  else
    echo "FAIL $dll is not part of Windows"
    status=1
  fi
done <<<"$imports"
[ "$status" -eq 0 ] || fail "$program needs a DLL that is not part of Windows (above)"
echo PASS
