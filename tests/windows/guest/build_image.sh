#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# build_image.sh FOLDER [RUN_UNDER_WINE PREFIX...]
# Builds the test guest, a 64-bit Debian 12 system that runs 32-bit Wine,
# from Debian's packages: its kernel (this machine's linux-image-amd64) with a
# small initramfs, and a root file system made by debootstrap with the
# packages listed in "packages" beside this script, in a sparse ext4 image.
# Then boots it once to make each 32-bit Wine PREFIX on its disk with
# RUN_UNDER_WINE: minutes each in the emulated machine, which no test run
# should pay.
# Writes FOLDER/vmlinuz, FOLDER/initrd.img and FOLDER/root.ext4 (copied from
# this machine's cache when it has them); prints the time it took. Needs
# root (debootstrap, chroot): as another user it builds nothing and says so,
# and the tests that need the guest fail.
# The packages come from where this machine's apt takes Debian 12 from (its
# sources, and its proxy if it has one); KALKULACKA_DEBIAN_MIRROR overrides.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$(realpath -m "$1")
run_under_wine=${2:-}
prefixes=("${@:3}")
started=$SECONDS

# machine_mirror: the first archive in this machine's apt sources that
# carries bookworm itself (not only its updates or security suites), from
# the deb822 files first, then the one-line format.
machine_mirror() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'BEGIN { RS = "" }
      {
        types = uris = suites = ""
        n = split($0, lines, "\n")
        for (i = 1; i <= n; i++) {
          if (lines[i] ~ /^#/) continue
          if (lines[i] ~ /^Types:/) types = " " substr(lines[i], 7) " "
          if (lines[i] ~ /^URIs:/) uris = substr(lines[i], 6)
          if (lines[i] ~ /^Suites:/) suites = " " substr(lines[i], 8) " "
        }
        split(uris, uri, " ")
        if (types ~ / deb / && suites ~ /[ \t]bookworm[ \t]/ && uri[1] != "") { print uri[1]; exit }
      }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^deb[ \t]\+\(\[[^]]*\][ \t]\+\)\?\([^ \t]\+\)[ \t]\+bookworm[ \t].*/\2/p' "$file"
  done
}
mirror=${KALKULACKA_DEBIAN_MIRROR:-$(machine_mirror | head -n 1)}
if [ -z "$mirror" ]; then
  echo "build_image.sh: this machine's apt sources name no archive of bookworm; set KALKULACKA_DEBIAN_MIRROR" >&2
  exit 1
fi
# A proxy apt is set to use serves debootstrap and the guest's apt as well.
eval "$(apt-config shell apt_proxy Acquire::http::Proxy)"
if [ -n "${apt_proxy:-}" ]; then
  export http_proxy=$apt_proxy
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "build_image.sh: not building the test guest, which needs root (debootstrap, chroot)" >&2
  exit 0
fi
# The build in PID and mount namespaces of its own (in_own_namespaces,
# tests/lib.sh): stopped at any point, it leaves no process (QEMU making the
# prefixes) and no mount (/proc, /sys and /dev in the new system) behind.
if [ "$$" != 1 ]; then
  # shellcheck source=../../lib.sh
  source "$here/../../lib.sh"
  status=0
  in_own_namespaces "$here/build_image.sh" "$@" || status=$?
  exit "$status"
fi
kernel=$(find /boot -maxdepth 1 -name 'vmlinuz-*-amd64' | sort -V | tail -1)
[ -n "$kernel" ] || { echo "build_image.sh: no Debian kernel in /boot (package linux-image-amd64)" >&2; exit 1; }
version=${kernel#/boot/vmlinuz-}

# The image is kept in this machine's cache, under a key made of everything
# it is built from, so that every clone and build tree after the first takes
# a copy (seconds) instead of building it (minutes). The build tree's copy is
# its own: its guest writes Wine prefixes to it.
cache=${KALKULACKA_GUEST_CACHE:-/var/cache/kalkulacka/test-guest}
key=$(cat "$here/build_image.sh" "$here/packages" "$here/init" "$here/run_guest.sh" "$kernel" \
  ${run_under_wine:+"$run_under_wine"} |
  { sha256sum; echo "$version $mirror ${prefixes[*]}"; } | sha256sum | cut -c1-16)
cached=$cache/$key
if [ -f "$cached/complete" ]; then
  mkdir -p "$folder"
  rm -f "$folder/root.ext4"
  cp --sparse=always "$cached/vmlinuz" "$cached/initrd.img" "$cached/root.ext4" "$folder/"
  echo "Test guest image copied in $((SECONDS - started)) s from $cached"
  exit 0
fi

mkdir -p "$folder"
work=$folder/build
root=$work/root
cleanup() {
  for mounted in "$root/proc" "$root/sys" "$root/dev"; do
    mountpoint -q "$mounted" 2>/dev/null && umount -l "$mounted"
  done
  rm -rf "$work"
}
cleanup
trap cleanup EXIT
mkdir -p "$work"

# The initramfs loads only what finding the root and the shares needs.
mkdir -p "$work/initramfs/conf.d" "$work/initramfs/scripts"
cat >"$work/initramfs/initramfs.conf" <<'CONF'
MODULES=list
BUSYBOX=auto
COMPRESS=gzip
RESUME=none
CONF
printf '%s\n' virtio_pci virtio_blk ext4 9p 9pnet_virtio >"$work/initramfs/modules"
echo "--- initramfs for $version"
mkinitramfs -d "$work/initramfs" -o "$work/initrd.img" "$version"

echo "--- debootstrap (minbase) from $mirror"
debootstrap --variant=minbase --arch=amd64 bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log" "$root/debootstrap/debootstrap.log" 2>/dev/null; exit 1; }

echo "--- packages: $(grep -v '^#' "$here/packages" | tr '\n' ' ')"
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mapfile -t packages < <(grep -v -e '^#' -e '^$' "$here/packages")
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }
in_root dpkg --add-architecture i386
if [ -n "${apt_proxy:-}" ]; then
  echo "Acquire::http::Proxy \"$apt_proxy\";" >"$root/etc/apt/apt.conf.d/01proxy"
fi
in_root apt-get update -q >"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; exit 1; }
# i386 packages install without running i386 code; the one set-up script
# that tries (libglib2.0-0:i386's) fails harmlessly.
in_root apt-get install -y -q --no-install-recommends "${packages[@]}" >>"$work/apt.log" 2>&1 ||
  { tail -30 "$work/apt.log"; exit 1; }
in_root apt-get clean
for mounted in "$root/proc" "$root/sys" "$root/dev"; do umount "$mounted"; done
rm -rf "$root"/var/lib/apt/lists/* "$root"/usr/share/doc/* "$root"/usr/share/man/*
install -m 755 "$here/init" "$root/sbin/kalkulacka-guest-init"

echo "--- root file system image"
rm -f "$work/root.ext4"
truncate -s 4G "$work/root.ext4"
mkfs.ext4 -q -F -L kalkulacka-guest -d "$root" "$work/root.ext4"
install -m 644 "$kernel" "$folder/vmlinuz"
mv "$work/initrd.img" "$folder/initrd.img"
mv "$work/root.ext4" "$folder/root.ext4"

if [ ${#prefixes[@]} -gt 0 ]; then
  echo "--- Wine prefixes on the guest's disk: ${prefixes[*]}"
  tools=$(dirname "$(realpath "$run_under_wine")")
  mkdir -p "$folder/prepare"
  # shellcheck disable=SC2016
  if ! (cd "$tools" && "$here/run_guest.sh" "$folder" "$folder/prepare/results" 180 1800 "$tools" "$folder/prepare" -- \
    bash -c 'tool=$1; shift; for prefix; do WINEARCH=win32 "$tool" "$prefix" || exit 1; done' \
    make-prefixes "$(realpath "$run_under_wine")" "${prefixes[@]}"); then
    rm -f "$folder/root.ext4"
    echo "build_image.sh: the guest could not make its Wine prefixes" >&2
    exit 1
  fi
  rm -rf "$folder/prepare"
fi

# Into the cache, whole or not at all; older images go.
find "$cache" -mindepth 1 -maxdepth 1 ! -name "$key*" -exec rm -rf {} + 2>/dev/null || true
partial=$(mkdir -p "$cache" && mktemp -d "$cache/$key.partial.XXXXXX")
cp --sparse=always "$folder/vmlinuz" "$folder/initrd.img" "$folder/root.ext4" "$partial/"
touch "$partial/complete"
mv -T "$partial" "$cached" 2>/dev/null || rm -rf "$partial"
echo "Test guest image built in $((SECONDS - started)) s: $folder ($(du -sh --apparent-size "$folder/root.ext4" | cut -f1) sparse, $(du -sh "$folder/root.ext4" | cut -f1) used)"
