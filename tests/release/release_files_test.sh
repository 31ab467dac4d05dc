#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the files ./scripts/release wrote: the sums verify; the zip holds the
# program, the licence and a read-me, and its program is byte for byte the one
# the installer installs; the Debian packages are hardened (their programs'
# ELF headers, lintian); the arm64 program shows the amd64 one's window
# (arm64_program_test.sh); as root, the amd64 package installs, starts and is
# removed again.
# Usage: release_files_test.sh DIST
set -euo pipefail
# shellcheck source=../desktop/desktop_test_helpers.sh
source "$(dirname "$0")/../desktop/desktop_test_helpers.sh"
declare scratch
make_scratch scratch
use_private_runtime_directory "$scratch"
here=$(cd "$(dirname "$0")/../.." && pwd)
dist=$(cd "$1" && pwd)
package=kalkulacka

debs=("$dist/${package}"_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "no ${package}_*_amd64.deb in $dist"
version=$(dpkg-deb --field "$deb" Version)
arm64_deb=$dist/${package}_${version}_arm64.deb
setup=$dist/$package-$version-setup.exe
zip=$dist/$package-$version-win32.zip

# The sums name exactly the four files, and they hold.
expected=$(printf '%s\n' "$(basename "$deb")" "$(basename "$arm64_deb")" "$(basename "$setup")" \
  "$(basename "$zip")" | sort)
listed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort)
[ "$listed" = "$expected" ] || fail "SHA256SUMS lists: $listed"
(cd "$dist" && sha256sum --check --strict SHA256SUMS) || fail "the sums do not verify"
echo "ok: SHA256SUMS verifies"

# The zip: the program, the licence, a read-me; the same program as the installer's.
entries=$(unzip -Z1 "$zip")
echo "zip: $(tr '\n' ' ' <<<"$entries")"
grep -qx 'kalkulacka.exe' <<<"$entries" || fail "the zip lacks kalkulacka.exe"
grep -qx 'LICENSE[^/]*' <<<"$entries" || fail "the zip lacks the licence"
grep -qix 'read[-_]*me[^/]*' <<<"$entries" || fail "the zip lacks a read-me"
unzip -q -d "$scratch/zip" "$zip" kalkulacka.exe
7zz x -y -o"$scratch/setup" "$setup" >"$scratch/7z.log" 2>&1 || fail "7zz cannot read the installer: $(cat "$scratch/7z.log")"
installed=$(find "$scratch/setup" -iname kalkulacka.exe -print -quit)
[ -n "$installed" ] || fail "the installer holds no kalkulacka.exe: $(cd "$scratch/setup" && find . -type f)"
cmp "$scratch/zip/kalkulacka.exe" "$installed" || fail "the zip's kalkulacka.exe differs from the installer's"
echo "ok: the zip's kalkulacka.exe is the installer's ($(stat -c %s "$installed") bytes)"

# Each package's program is hardened, and lintian finds no hardening missing.
for architecture in amd64 arm64; do
  architecture_deb=$dist/${package}_${version}_$architecture.deb
  [ "$(dpkg-deb --field "$architecture_deb" Architecture)" = "$architecture" ] ||
    fail "$(basename "$architecture_deb") is not of architecture $architecture"
  dpkg-deb -x "$architecture_deb" "$scratch/deb-$architecture"
  "$here/tests/desktop/hardening_test.sh" "$scratch/deb-$architecture/usr/bin/kalkulacka" ||
    fail "the $architecture package's program is not hardened"
  lintian --tag-display-limit 0 --display-info "$architecture_deb" >"$scratch/lintian.txt" 2>&1 || true
  cat "$scratch/lintian.txt"
  missing=$(missing_hardening "$scratch/lintian.txt")
  [ -z "$missing" ] || fail "lintian finds hardening missing in the $architecture package: $missing"
  if grep -q '^E:' "$scratch/lintian.txt"; then
    fail "lintian found errors in the $architecture package"
  fi
  echo "ok: lintian finds no hardening missing in the $architecture package"
done

# The arm64 program under qemu-user shows the amd64 program's window.
"$here/tests/release/arm64_program_test.sh" "$deb" "$arm64_deb" || fail "the arm64 program's window"

# Installing and starting the package needs root and a system without it.
if [ "$(id -u)" -ne 0 ]; then
  echo "note: not root; the package is not installed"
elif [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ]; then
  echo "note: $package is already installed on this machine; not replacing it"
else
  export DEBIAN_FRONTEND=noninteractive
  at_exit "apt-get purge -y -q $package >/dev/null 2>&1"
  apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=120 "$deb" >"$scratch/apt.log" 2>&1 ||
    fail "apt-get install failed: $(cat "$scratch/apt.log")"
  expect_window_offscreen /usr/bin/kalkulacka
  apt-get purge -y -q -o DPkg::Lock::Timeout=120 "$package" >"$scratch/apt-purge.log" 2>&1 ||
    fail "apt-get purge failed: $(cat "$scratch/apt-purge.log")"
  echo "ok: the package installs, starts and is removed"
fi
echo "PASS"
