#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The native Linux stage of ./scripts/test, the `default` preset configured,
# built and tested, on another Debian release: in a root of that release that
# holds the native set of packages (scripts/setup), made from this machine's
# own apt sources and kept between runs (tests/debian/debian_root.sh). The
# source is this checkout as it is (tracked and new files, not ignored ones).
# The stage's compiler cache is kept beside the root, so that later runs, and
# the root made anew after a change of its packages, compile only what
# changed. Tests
# run in a network namespace of their own, so their X servers and buses never
# meet the host's. Needs root.
# Usage: native_stage.sh [SUITE]   (default trixie, Debian 13)
set -euo pipefail
suite=${1:-trixie}
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)

cache=${KALKULACKA_DEBIAN_ROOT_CACHE:-/var/cache/kalkulacka/debian-root}
mkdir -p "$cache"
# One stage at a time uses the root; another waits.
exec 9>"$cache/$suite-native.lock"
flock 9
root=$("$here/debian_root.sh" "$suite" native | tail -n 1)
compiler_cache=$cache/ccache-$suite-native
# The copy and the cache are in the home folder of the root's own user,
# named here relative to the root's top.
home=root
mkdir -p "$compiler_cache" "$root/$home/.ccache"
rm -rf --one-file-system "${root:?}/$home/kalkulacka"
mkdir -p "$root/$home/kalkulacka"
(cd "$source_root" && git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf -) | tar -xf - -C "$root/$home/kalkulacka"

# The stage itself, as scripts/test runs it, with the same compiler-cache
# settings.
# shellcheck disable=SC2016 # expanded in the root
stage='
cd "$HOME/kalkulacka"
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_DIR=$HOME/.ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros
. /etc/os-release
echo "$PRETTY_NAME: $(g++ --version | head -n 1), Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev)"
cmake --preset default >/dev/null &&
    nice cmake --build --preset default &&
    ctest --preset default
'
# shellcheck disable=SC2016 # expanded by the inner shell
unshare --mount --net --fork bash -c '
    set -e
    root=$1
    ip link set lo up 2>/dev/null || true
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    mount --bind "$3" "$root/$4/.ccache"
    exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="/$4" LANG=C.UTF-8 \
        bash -c "$2"' _ "$root" "$stage" "$compiler_cache" "$home"
