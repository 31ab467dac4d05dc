#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The native Linux stage of ./scripts/test, the `default` preset configured,
# built and tested, on another Debian release: in a root of that release that
# holds the native set of packages (scripts/setup), made from this machine's
# own apt sources and kept between runs (tests/debian/debian_root.sh). The
# source is this checkout as it is (tracked and new files, not ignored ones).
# The stage's compiler cache is kept beside the root, so that later runs, and
# the root made anew after a change of its packages, compile only what
# changed.
#
# The build and the tests run as the root's own unprivileged user
# (kalkulacka, made in the root when missing), in a network namespace of
# their own (their X servers and buses never meet the host's), with a /dev
# of their own (the few devices a build and its tests use, and a private
# pseudo-terminal instance) and /sys read-only. Everything runs in PID and
# mount namespaces of its own (in_own_namespaces, tests/lib.sh): ended or
# killed at any point, the stage leaves no process and no mount behind. Its
# lock is held by this script alone, never by what it starts, so a next run
# never waits for a leftover. Needs root.
# Usage: native_stage.sh [SUITE]   (default trixie, Debian 13)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib.sh
source "$here/../lib.sh"
suite=${1:-trixie}
source_root=$(cd "$here/../.." && pwd)
cache=${KALKULACKA_DEBIAN_ROOT_CACHE:-/var/cache/kalkulacka/debian-root}
user=kalkulacka

if [ "$$" != 1 ]; then
    [ "$(id -u)" -eq 0 ] || fail "the stage on another Debian release needs root"
    mkdir -p "$cache"
    # One stage at a time uses the root; another waits. The lock's
    # descriptor is closed for the stage's processes.
    exec {lock}>"$cache/$suite-native-stage.lock"
    flock "$lock"
    status=0
    in_own_namespaces "$here/native_stage.sh" "$suite" {lock}>&- || status=$?
    exit "$status"
fi

# From here on, the first process of the stage's own namespaces.
root=$("$here/debian_root.sh" "$suite" native | tail -n 1)
compiler_cache=$cache/ccache-$suite-native
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
in_root id -u "$user" >/dev/null 2>&1 || in_root useradd --create-home --shell /bin/bash "$user"
uid=$(in_root id -u "$user") gid=$(in_root id -g "$user")
home=home/$user
# The copy and the compiler cache are the user's, in its home folder.
mkdir -p "$compiler_cache" "$root/$home/.ccache"
chown -R "$uid:$gid" "$compiler_cache"
rm -rf --one-file-system "${root:?}/$home/kalkulacka" "$root/root/kalkulacka"
mkdir -p "$root/$home/kalkulacka"
(cd "$source_root" && git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf -) |
    tar --no-same-owner -xf - -C "$root/$home/kalkulacka"
chown -R "$uid:$gid" "$root/$home/kalkulacka"

# The stage itself, as scripts/test runs it, with the same compiler-cache
# settings.
# shellcheck disable=SC2016 # expanded in the root
stage='
cd "$HOME/kalkulacka"
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_DIR=$HOME/.ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros
. /etc/os-release
echo "$PRETTY_NAME: $(g++ --version | head -n 1), Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev), as $(id -un)"
cmake --preset default >/dev/null &&
    nice cmake --build --preset default &&
    ctest --preset default
'
mount -t proc proc "$root/proc"
mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys" 2>/dev/null ||
    mount -t tmpfs -o ro tmpfs "$root/sys"
mount -t tmpfs -o mode=755,nosuid tmpfs "$root/dev"
for device in null zero full random urandom tty; do
    touch "$root/dev/$device"
    mount --bind "/dev/$device" "$root/dev/$device"
done
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mount -t tmpfs -o mode=755 tmpfs "$root/run"
mount --bind "$compiler_cache" "$root/$home/.ccache"
# The network namespace: only its loopback. Not exec: this process, the
# first of the stage's PID namespace, keeps root's credentials, as a change
# of user would clear the signal that ends it with its parent.
# shellcheck disable=SC2016 # expanded by the inner shell
unshare --net sh -c 'ip link set lo up 2>/dev/null || true
    exec chroot --userspec="$2:$3" "$1" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="/$4" USER="$5" \
        LOGNAME="$5" LANG=C.UTF-8 bash -c "$6"' _ "$root" "$uid" "$gid" "$home" "$user" "$stage"
