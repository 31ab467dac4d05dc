#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: tests/setup_test.sh SOURCE_FOLDER
# scripts/setup asked for no set, or for one it does not have, prints its
# usage and fails without asking dpkg or apt anything, as root too; asked
# for a set, --list prints its packages and nothing else. dpkg, dpkg-query
# and apt-get are stand-ins here that write down that they were called.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
setup=$1/scripts/setup
declare scratch
make_scratch scratch

mkdir "$scratch/bin"
for tool in apt-get dpkg dpkg-query; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$scratch" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done
touch "$scratch/called"

# arguments | exit code | where the usage goes
cases=(
  "|2|error"
  "--list|2|error"
  "no-such-set|2|error"
  "--list no-such-set|2|error"
  "run extra|2|error"
  "--help|0|output"
)
for case in "${cases[@]}"; do
  IFS='|' read -r arguments expected_code usage_on <<<"$case"
  code=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  PATH="$scratch/bin:$PATH" "$setup" $arguments >"$scratch/output" 2>"$scratch/error" || code=$?
  [ "$code" -eq "$expected_code" ] ||
    fail "setup $arguments: exit code $code, not $expected_code; it said: $(cat "$scratch/output" "$scratch/error")"
  grep -q '^Usage: ' "$scratch/$usage_on" || fail "setup $arguments: no usage on its standard $usage_on"
  grep -Eq '^ +run +' "$scratch/$usage_on" || fail "setup $arguments: the usage lists no sets"
  [ ! -s "$scratch/called" ] || fail "setup $arguments called: $(cat "$scratch/called")"
  echo "ok   setup $arguments: exit code $code, usage on its standard $usage_on"
done

PATH="$scratch/bin:$PATH" "$setup" --list run >"$scratch/output" || fail "setup --list run failed"
grep -qx cmake "$scratch/output" || fail "setup --list run does not list cmake: $(cat "$scratch/output")"
[ ! -s "$scratch/called" ] || fail "setup --list run called: $(cat "$scratch/called")"
echo "ok   setup --list run: $(wc -l <"$scratch/output") packages, dpkg and apt not asked"
echo PASS
