#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program started from a terminal with no window to show: --help and
# --version, arguments it refuses, and no display at all. None of them may
# need a display, and each ends at once with one answer.
# Usage: terminal_test.sh KALKULACKA VERSION MANUAL_PAGE
set -euo pipefail
program=$1
version=$2
manual_page=$3
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
declare scratch
make_scratch scratch

# run ENVIRONMENT... -- ARGUMENTS...: runs the program with neither display
# nor platform set unless ENVIRONMENT sets them, its output in
# $scratch/out and $scratch/err; the exit code in $code. A program that
# waited (for a window) would be stopped after 20 s and fail.
code=
run() {
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u kalkulacka_debuglog \
    XDG_RUNTIME_DIR="$scratch/runtime" "${environment[@]}" \
    "$program" "$@" >"$scratch/out" 2>"$scratch/err" &
  wait_for_end 20 $! code "kalkulacka $*"
}
mkdir -m 0700 "$scratch/runtime"

# --help and --version, with no display.
run -- --help
[ "$code" -eq 0 ] || fail "--help: exit code $code"
[ ! -s "$scratch/err" ] || fail "--help wrote to standard error: $(cat "$scratch/err")"
[ "$(head -n 1 "$scratch/out")" = "Usage: kalkulacka [--debug-log=FILE]" ] ||
  fail "--help: first line [$(head -n 1 "$scratch/out")]"
# The options it lists, each in the manual page's OPTIONS too.
mapfile -t options < <(sed -n 's/^  \(--[a-z-]*\).*/\1/p' "$scratch/out")
[ "${options[*]}" = "--debug-log --help --version" ] || fail "--help lists [${options[*]}]"
manual_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$manual_page" | sed 's/\\-/-/g')
for option in "${options[@]}"; do
  grep -q "^\.B[I]* $option" <<<"$manual_options" || fail "the manual page's OPTIONS lack $option"
done
echo "ok   --help with no display; the manual page lists ${options[*]}"

run -- --version
[ "$code" -eq 0 ] || fail "--version: exit code $code"
[ ! -s "$scratch/err" ] || fail "--version wrote to standard error: $(cat "$scratch/err")"
[ "$(head -n 1 "$scratch/out")" = "kalkulacka $version" ] ||
  fail "--version: first line [$(head -n 1 "$scratch/out")], not [kalkulacka $version]"
echo "ok   --version with no display: kalkulacka $version"

# An argument it cannot read: one line on standard error naming it, exit
# code 2, and no display asked for (without one, asking would end in the
# no-display line with exit code 1). Qt's own options are refused too.
while IFS='|' read -r arguments named; do
  read -ra words <<<"$arguments"
  run -- "${words[@]}"
  [ "$code" -eq 2 ] || fail "$arguments: exit code $code, not 2: $(cat "$scratch/err")"
  [ ! -s "$scratch/out" ] || fail "$arguments wrote to standard output"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$arguments: not one line: $(cat "$scratch/err")"
  [[ $(cat "$scratch/err") == "kalkulacka: "*"'$named'"* ]] ||
    fail "$arguments: the line does not name '$named': $(cat "$scratch/err")"
  echo "ok   refused: $(cat "$scratch/err")"
done <<'CASES'
--bogus|--bogus
-reverse|-reverse
-platform offscreen|-platform
--debug-log=/dev/null -qwindowtitle Other|-qwindowtitle
--debug-log|--debug-log
100|100
CASES

# No display: one line that says so, exit code 1 (not an abort).
while IFS='|' read -r environment arguments settings; do
  read -ra assignments <<<"$environment"
  read -ra words <<<"$arguments"
  run "${assignments[@]}" -- "${words[@]}"
  [ "$code" -eq 1 ] || fail "$environment $arguments: exit code $code, not 1: $(cat "$scratch/err")"
  [ ! -s "$scratch/out" ] || fail "$environment $arguments wrote to standard output"
  [ "$(cat "$scratch/err")" = "kalkulacka: no display could be opened ($settings)" ] ||
    fail "$environment $arguments: [$(cat "$scratch/err")]"
  echo "ok   $(cat "$scratch/err")"
done <<'CASES'
||DISPLAY and WAYLAND_DISPLAY are not set
|--debug-log=/dev/null|DISPLAY and WAYLAND_DISPLAY are not set
QT_QPA_PLATFORM=xcb||QT_QPA_PLATFORM=xcb; DISPLAY and WAYLAND_DISPLAY are not set
DISPLAY=:9999||DISPLAY=:9999; WAYLAND_DISPLAY is not set
WAYLAND_DISPLAY=wayland-9999 QT_QPA_PLATFORM=wayland||QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=wayland-9999; DISPLAY is not set
CASES
echo PASS
