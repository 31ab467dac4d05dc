#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that a built Linux program carries the hardening Debian builds with,
# from its ELF headers (readelf): position-independent (PIE), full RELRO
# (read-only relocations, bound at start), a non-executable stack (NX) and
# the stack protector's canary. Fortified calls (the _chk variants) are
# listed; the compiler makes one only where it knows the buffer's size, so
# a program may have none and still be built with _FORTIFY_SOURCE.
# Prints checksec's line too where checksec is installed.
# Usage: hardening_test.sh PROGRAM
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
program=$1
failed=0
fail_check() { echo "FAIL: $*"; failed=1; }

header=$(readelf --file-header --wide "$program")
dynamic=$(readelf --dynamic --wide "$program")
segments=$(readelf --program-headers --wide "$program")
imports=$(readelf --dyn-syms --wide "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')

if grep -q 'Type: *DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic"; then
  echo "ok: PIE"
else
  fail_check "not a position-independent executable"
fi
if grep -q 'GNU_RELRO' <<<"$segments" && grep -Eq '\(BIND_NOW\)|\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic"; then
  echo "ok: full RELRO"
else
  fail_check "no full RELRO (GNU_RELRO segment and BIND_NOW)"
fi
stack=$(awk '$1 == "GNU_STACK" { print $(NF - 1) }' <<<"$segments")
if [ "$stack" = RW ]; then
  echo "ok: NX (stack $stack)"
else
  fail_check "executable or missing stack segment: '${stack}'"
fi
if grep -qx '__stack_chk_fail' <<<"$imports"; then
  echo "ok: stack canary"
else
  fail_check "no stack protector (__stack_chk_fail not imported)"
fi
fortified=$(grep -E '^__.*_chk$' <<<"$imports" | grep -vx '__stack_chk_fail' | tr '\n' ' ' || true)
fortifiable=$(grep -Ex 'mem(cpy|move|set)|str(n?cpy|n?cat)|stpcpy|v?s?n?printf|fgets|read|realpath' <<<"$imports" | tr '\n' ' ' || true)
echo "fortified calls: ${fortified:-none}; unchecked fortifiable calls: ${fortifiable:-none}"

if command -v checksec >/dev/null; then
  checksec --file="$program" --output=csv 2>/dev/null || true
fi
[ "$failed" -eq 0 ] || fail "$program lacks hardening Debian builds with (above)"
echo PASS
