#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: upgrade_on_fresh_debian_test.sh OLD.deb NEW.deb [SUITE]
# The upgrade a user makes: in a fresh Debian root (SUITE, bookworm unless
# named; a copy of the bare root kept in this machine's cache by
# tests/debian/debian_root.sh), `apt-get install ./OLD.deb`, then
# `apt-get install ./NEW.deb` over it. Then: NEW's version is installed; one
# desktop entry, NEW's; no file of Kalkulacka under /usr that NEW does not
# own (no stale icon, metainfo, desktop entry or manual page of OLD, whose
# application ID was another); and the program, started by the name its
# desktop entry gives, shows its window "Kalkulacka" on an X server of this
# machine. OLD.deb is made from the project's history by old_package.sh.
# The packages apt downloads are kept beside the cached roots. Needs root.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib.sh
source "$here/../lib.sh"

old_deb=$(realpath "$1") new_deb=$(realpath "$2") suite=${3:-bookworm}
[ -f "$old_deb" ] || fail "no package $old_deb"
[ -f "$new_deb" ] || fail "no package $new_deb"
[ "$(id -u)" -eq 0 ] || fail "making a Debian root needs root"
cache=${KALKULACKA_DEBIAN_ROOT_CACHE:-/var/cache/kalkulacka/debian-root}
mkdir -p "$cache"
old_version=$(dpkg-deb --field "$old_deb" Version)
new_version=$(dpkg-deb --field "$new_deb" Version)
[ "$old_version" != "$new_version" ] || fail "both packages are of version $new_version: no upgrade to test"

work=$(mktemp -d /var/tmp/kalkulacka-upgrade-debian.XXXXXX)
at_exit "rm -rf --one-file-system '$work'"
started=$SECONDS

# in_root ROOT COMMAND...: runs COMMAND in ROOT (enter_root.sh), in a mount
# namespace of its own.
in_root() { unshare --mount --fork --kill-child "$here/enter_root.sh" "$@"; }

bare=$(flock "$cache/$suite-bare.lock" "$here/../debian/debian_root.sh" "$suite" bare | tail -n 1) ||
  fail "no bare $suite root"
[ -d "$bare" ] || fail "no bare $suite root"
root=$work/root
cp -a "$bare" "$root"
mkdir -p "$cache/$suite-archives/partial"
ln -s "$cache/$suite-archives" "$root.archives"
cp "$old_deb" "$root/tmp/old.deb"
cp "$new_deb" "$root/tmp/new.deb"
in_root "$root" apt-get update -q >"$work/update.log" 2>&1 || fail "apt-get update: $(tail -n 5 "$work/update.log")"

# apt_install PACKAGE VERSION: apt-get install ./PACKAGE, and VERSION installed.
apt_install() {
  in_root "$root" apt-get install -y -o DPkg::Options::=--force-unsafe-io "./tmp/$1" >"$work/$1.log" 2>&1 ||
    fail "apt-get install ./$1: $(tail -n 20 "$work/$1.log")"
  local version
  # shellcheck disable=SC2016 # a field of dpkg-query's format
  version=$(in_root "$root" dpkg-query -W -f='${Version}' kalkulacka)
  [ "$version" = "$2" ] || fail "after apt-get install ./$1: version \"$version\" installed, expected $2"
}
# kalkulacka_files: every file and link under /usr whose name has
# "kalkulacka" in it, in any case.
kalkulacka_files() { (cd "$root" && find usr \( -type f -o -type l \) -iname '*kalkulacka*' -printf '/%p\n' | sort); }

apt_install old.deb "$old_version"
kalkulacka_files >"$work/old-files.txt"
grep -q '^/usr/share/applications/.*\.desktop$' "$work/old-files.txt" || fail "$old_version installed no desktop entry"
echo "ok   $old_version installed: $(wc -l <"$work/old-files.txt") files"

apt_install new.deb "$new_version"
in_root "$root" dpkg-query -L kalkulacka | sort >"$work/owned.txt"
kalkulacka_files >"$work/new-files.txt"
stale=$(comm -23 "$work/new-files.txt" "$work/owned.txt")
[ -z "$stale" ] || fail "after the upgrade, files $new_version does not own: $(echo "$stale" | tr '\n' ' ')"
entries=$(grep -c '^/usr/share/applications/.*\.desktop$' "$work/new-files.txt" || true)
[ "$entries" = 1 ] || fail "after the upgrade $entries desktop entries: $(grep '^/usr/share/applications/' "$work/new-files.txt" | tr '\n' ' ')"
echo "ok   $new_version over $old_version: one desktop entry, every Kalkulacka file under /usr its own ($(wc -l <"$work/new-files.txt"))"
echo "     gone: $(comm -23 "$work/old-files.txt" "$work/new-files.txt" | tr '\n' ' ')"

# Started by the name its desktop entry gives.
program_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root$(grep '^/usr/share/applications/.*\.desktop$' "$work/new-files.txt")")
[ -n "$program_name" ] || fail "the desktop entry names no program"
start_private_x_server x_server
in_root "$root" "$program_name" >"$work/program.log" 2>&1 &
program=$!
at_exit "stop_process $program"
wait_for_window --while-running "$program" 60 Kalkulacka >/dev/null || fail "no window: $(cat "$work/program.log")"
running "$program" || fail "kalkulacka ended: $(cat "$work/program.log")"
echo "ok   $program_name shows its window \"Kalkulacka\""
echo "=== $((SECONDS - started)) s"
echo PASS
