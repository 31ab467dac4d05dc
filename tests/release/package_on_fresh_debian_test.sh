#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the release's Debian package into fresh Debian roots, one per
# release (Debian 12 and 13 unless named), as a user does it:
# `apt-get install ./kalkulacka_….deb` on a minimal system with nothing but
# its package lists (recommended packages too, as apt installs them by
# default). Then it starts the installed program on an X server of this
# machine and waits for its window "Kalkulacka" to be shown. The fresh roots
# are copies of bare roots kept in this machine's cache
# (tests/debian/debian_root.sh); the packages apt downloads are kept beside
# them, so later runs download only what changed. Needs root.
# Usage: package_on_fresh_debian_test.sh DEB [SUITE...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../private_x_server.sh"

deb=$(realpath "$1")
shift
suites=("$@")
[ ${#suites[@]} -gt 0 ] || suites=(bookworm trixie)
[ -f "$deb" ] || { echo "FAIL no package $deb"; exit 1; }
cache=${KALKULACKA_DEBIAN_ROOT_CACHE:-/var/cache/kalkulacka/debian-root}
deadline_seconds=60

work=$(mktemp -d /var/tmp/kalkulacka-fresh-debian.XXXXXX)
cleanup() {
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
declare -A tests

fail() {
    echo "FAIL $*"
    exit 1
}

# in_root ROOT COMMAND...: runs COMMAND in ROOT with /proc, /dev and this
# machine's X sockets, in a mount namespace of its own.
in_root() {
    local root=$1
    shift
    unshare --mount --fork --kill-child sh -c '
        root=$1
        shift
        mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
        mkdir -p "$root/tmp/.X11-unix" && mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" &&
        mount --bind "$root.archives" "$root/var/cache/apt/archives" &&
        exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive ${DISPLAY:+DISPLAY=$DISPLAY} "$@"' _ "$root" "$@"
}

# install_and_start SUITE: the whole test on one release, with an X server of
# its own.
install_and_start() {
    local suite=$1
    trap stop_private_x_server EXIT
    start_private_x_server || exit 1
    local started=$SECONDS bare root name release version program window deadline geometry
    bare=$(mkdir -p "$cache" && flock "$cache/$suite-bare.lock" "$here/../debian/debian_root.sh" "$suite" bare |
        tail -n 1) || fail "no bare $suite root"
    root=$work/$suite
    cp -a "$bare" "$root"
    mkdir -p "$cache/$suite-archives/partial"
    ln -s "$cache/$suite-archives" "$root.archives"
    cp "$deb" "$root/tmp/"
    name=$(basename "$deb")
    release=$(. "$root/etc/os-release" && echo "$PRETTY_NAME")
    echo "=== $release: apt-get install ./$name"
    in_root "$root" apt-get update -q >"$root.update.log" 2>&1 ||
        fail "$release: apt-get update: $(tail -n 5 "$root.update.log")"
    # Unsafe I/O (no sync after each file) changes nothing of what is installed.
    in_root "$root" apt-get install -y -o DPkg::Options::=--force-unsafe-io "./tmp/$name" >"$root.install.log" 2>&1 ||
        fail "$release: apt-get install: $(tail -n 20 "$root.install.log")"
    grep -E '^[0-9]+ upgraded, [0-9]+ newly installed|^Need to get|^After this operation' "$root.install.log"
    version=$(in_root "$root" dpkg-query -W -f='${Version}' kalkulacka)
    [ "$version" = "$(dpkg-deb --field "$deb" Version)" ] || fail "$release: installed version \"$version\""
    echo "ok: $release: kalkulacka $version installed"

    # Started as a user starts it, from the path the desktop entry names.
    in_root "$root" kalkulacka >"$root.program.log" 2>&1 &
    program=$!
    window=
    deadline=$((SECONDS + deadline_seconds))
    until window=$(xdotool search --onlyvisible --name '^Kalkulacka$' 2>/dev/null | head -n 1) && [ -n "$window" ]; do
        kill -0 "$program" 2>/dev/null || fail "$release: kalkulacka ended before its window showed: $(cat "$root.program.log")"
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "$release: no window \"Kalkulacka\" within $deadline_seconds s: $(cat "$root.program.log")"
        sleep 0.1
    done
    geometry=$(xwininfo -id "$window" | sed -n 's/^ *\(Width\|Height\|Map State\): *//p' | paste -sd ' ')
    echo "ok: $release: window \"Kalkulacka\" shown ($geometry)"
    kill -0 "$program" 2>/dev/null || fail "$release: kalkulacka ended"
    kill "$program"
    wait "$program" 2>/dev/null
    [ ! -s "$root.program.log" ] || { echo "kalkulacka wrote:"; cat "$root.program.log"; }
    echo "=== $release: $((SECONDS - started)) s"
}

# The releases side by side: each mostly waits for downloads and dpkg.
for suite in "${suites[@]}"; do
    install_and_start "$suite" >"$work/$suite.log" 2>&1 &
    tests[$suite]=$!
done
failed=0
for suite in "${suites[@]}"; do
    wait "${tests[$suite]}" || failed=1
    cat "$work/$suite.log"
done
[ "$failed" -eq 0 ] || exit 1
echo "PASS"
