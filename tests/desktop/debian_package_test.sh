#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack, checks it with lintian, installs it
# with apt-get, starts the installed program and removes the package again.
# Needs root (it installs into the system); skips otherwise.
# Usage: debian_package_test.sh BUILD_DIRECTORY
set -euo pipefail
# shellcheck source=desktop_test_helpers.sh
source "$(dirname "$0")/desktop_test_helpers.sh"
# shellcheck source=installed_files_checks.sh
source "$(dirname "$0")/installed_files_checks.sh"

build=$1
package=kalkulacka
declare scratch
make_scratch scratch
use_private_runtime_directory "$scratch"

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ]; then
    skip "$package is already installed on this machine; not replacing it"
fi

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
debs=("$scratch/package/${package}"_*.deb)
[ -f "${debs[0]}" ] || fail "cpack wrote no ${package}_*.deb: $(ls "$scratch/package")"
deb=${debs[0]}
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Architecture Section Maintainer Depends Recommends

# The package, its changelog and the metainfo's latest release name one version.
version=$(dpkg-deb --field "$deb" Version)
changelog_version=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/$package/changelog.gz |
    gzip -dc | sed -n "1s/^$package (\([^)]*\)).*/\1/p")
[ "$changelog_version" = "$version" ] || fail "changelog version $changelog_version, package $version"
release_version=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/metainfo/$APP_ID.metainfo.xml" |
    sed -n 's/.*<release version="\([^"]*\)".*/\1/p' | head -n 1)
[ "$release_version" = "$version" ] || fail "metainfo release $release_version, package $version"

depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks the Qt libraries found by shlibdeps: $depends"

# Errors fail the test; warnings and the rest are shown.
echo "lintian:"
lintian --fail-on error --tag-display-limit 0 --display-info "$deb" >"$scratch/lintian.txt" 2>&1 ||
    { cat "$scratch/lintian.txt"; fail "lintian found errors"; }
cat "$scratch/lintian.txt"
# The hardening of Debian's own builds: lintian finds none of it missing.
missing_hardening=$(missing_hardening "$scratch/lintian.txt")
if [ -n "$missing_hardening" ]; then
    fail "lintian finds hardening missing: $missing_hardening"
fi

export DEBIAN_FRONTEND=noninteractive
at_exit "apt-get purge -y -q $package >/dev/null 2>&1"
apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=120 "$deb" >"$scratch/apt-install.log" 2>&1 ||
    fail "apt-get install failed: $(cat "$scratch/apt-install.log")"
echo "ok: installed $(dpkg-query -W -f='${Package} ${Version}' "$package")"

check_installed_files /usr
expect_window_offscreen /usr/bin/kalkulacka
start_private_x_server x_server
expect_window_on_x11 /usr/bin/kalkulacka

apt-get purge -y -q -o DPkg::Lock::Timeout=120 "$package" >"$scratch/apt-purge.log" 2>&1 ||
    fail "apt-get purge failed: $(cat "$scratch/apt-purge.log")"
[ ! -e /usr/bin/kalkulacka ] || fail "/usr/bin/kalkulacka is still there after purge"
echo "ok: removed"
echo "PASS"
