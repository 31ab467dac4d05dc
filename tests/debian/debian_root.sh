#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a Debian root of a release (a suite: trixie, bookworm, ...) with one
# set of packages of scripts/setup installed, or none (the set "bare": a
# user's fresh minimal Debian, its package lists fetched), and keeps it in
# this machine's cache; prints the root's path as its last line.
#
# The root is made from this machine's own apt sources with the suite
# changed: the same mirrors (a local one too), the same components. It is made
# again only when its key changes: the suite, the set's packages, this script
# or the mirrors. Older roots of the same suite and set are removed.
# Needs root (debootstrap, chroot) and the debootstrap package. One run at a
# time makes a root of a suite and set (a lock held by this script alone);
# debootstrap and the install run in PID and mount namespaces of their own
# (in_own_namespaces, tests/lib.sh), so that, ended or killed at any point,
# they leave no process and no mount behind (debootstrap mounts /proc and
# /sys inside the root), and a half-made root is removed by the next run.
#
# Usage: debian_root.sh SUITE SET|bare
#   KALKULACKA_DEBIAN_ROOT_CACHE  the cache (default /var/cache/kalkulacka/debian-root)
set -euo pipefail

suite=$1 set_name=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib.sh
source "$here/../lib.sh"
source_root=$(cd "$here/../.." && pwd)
cache=${KALKULACKA_DEBIAN_ROOT_CACHE:-/var/cache/kalkulacka/debian-root}

[ "$(id -u)" -eq 0 ] || { echo "debian_root.sh: making a Debian root needs root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debian_root.sh: needs the debootstrap package" >&2; exit 1; }

# This machine's sources in one of apt's two formats, with its own release's
# name (and its -updates and -security suites) changed to the suite.
host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
sources_text() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        echo "### $(basename "$file")"
        sed "s/\b$host_suite\b/$suite/g" "$file"
    done
}
# debootstrap's mirror: the first source of the main archive (not -security).
mirror=$(sources_text | awk '
    /^URIs:/ { for (i = 2; i <= NF; i++) if ($i !~ /security/) { print $i; exit } }
    /^deb / { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { if ($i !~ /security/) { print $i; exit } break } }')
[ -n "$mirror" ] || { echo "debian_root.sh: found no Debian mirror in this machine's apt sources" >&2; exit 1; }

packages=
[ "$set_name" = bare ] || packages=$("$source_root/scripts/setup" --list "$set_name")
key=$({
    echo "$suite $set_name"
    echo "$packages"
    sources_text
    cat "$0"
} | sha256sum | cut -c1-16)
name=$suite-$set_name
root=$cache/$name-$key
mkdir -p "$cache"
exec {lock}>"$cache/$name.lock"
flock "$lock"
if [ -f "$root.complete" ]; then
    echo "Debian root $suite ($set_name set) kept from an earlier run: $root" >&2
    echo "$root"
    exit 0
fi

started=$SECONDS
# Mounts left in a half-made root by a run from before debootstrap had
# namespaces of its own would make its removal fail.
findmnt -rn -o TARGET | { grep "^$cache/$name-" || true; } | sort -r | while read -r mounted; do
    umount -l "$mounted"
done
# Older roots of this suite and set go; so does a half-made one.
find "$cache" -mindepth 1 -maxdepth 1 -name "$name-*" -exec rm -rf --one-file-system {} +
partial=$root.partial
log=$cache/$name.log
echo "Making a Debian root $suite ($set_name set) from $mirror (log: $log)" >&2
in_own_namespaces nice debootstrap --variant=minbase "$suite" "$partial" "$mirror" >"$log" 2>&1 {lock}>&- ||
    { tail -n 20 "$log" >&2; echo "debian_root.sh: debootstrap failed, see $log" >&2; exit 1; }
rm -f "$partial/etc/apt/sources.list" "$partial"/etc/apt/sources.list.d/*
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed "s/\b$host_suite\b/$suite/g" "$file" >"$partial${file}"
done
mkdir -p "$partial/tmp/setup"
cp "$source_root/scripts/setup" "$partial/tmp/setup/"
# No services start in the root.
printf '#!/bin/sh\nexit 101\n' >"$partial/usr/sbin/policy-rc.d"
chmod +x "$partial/usr/sbin/policy-rc.d"
# The set itself, the way a user of that release installs it.
install=(/tmp/setup/setup "$set_name")
[ "$set_name" != bare ] || install=(apt-get update -q)
# shellcheck disable=SC2016 # expanded by the inner shell
if ! in_own_namespaces sh -c '
    root=$1
    shift
    mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" && mount --rbind /sys "$root/sys" &&
    nice chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"' \
    _ "$partial" "${install[@]}" >>"$log" 2>&1 {lock}>&-; then
    tail -n 20 "$log" >&2
    echo "debian_root.sh: installing the $set_name set failed, see $log" >&2
    exit 1
fi
chroot "$partial" apt-get clean
rm -rf "$partial/tmp/setup"
mv -T "$partial" "$root"
touch "$root.complete"
echo "Debian root $suite ($set_name set) made in $((SECONDS - started)) s: $(du -sh --one-file-system "$root" | cut -f1)" >&2
echo "$root"
