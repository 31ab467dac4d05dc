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
# them, so later runs download only what changed. The releases are tested
# side by side: each mostly waits for downloads and dpkg. The whole test runs
# in PID and mount namespaces of its own (in_own_namespaces, tests/lib.sh):
# ended or killed at any point, it leaves no process and no mount behind.
# Needs root.
# Usage: package_on_fresh_debian_test.sh DEB [SUITE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib.sh
source "$here/../lib.sh"
if [ "$$" != 1 ]; then
    [ "$(id -u)" -eq 0 ] || fail "making Debian roots needs root"
    # The fresh roots' folder, removed once everything in there has ended.
    work=$(mktemp -d /var/tmp/kalkulacka-fresh-debian.XXXXXX)
    at_exit "rm -rf --one-file-system '$work'"
    status=0
    in_own_namespaces env KALKULACKA_FRESH_DEBIAN_WORK="$work" "$here/package_on_fresh_debian_test.sh" "$@" ||
        status=$?
    exit "$status"
fi

deb=$(realpath "$1")
shift
suites=("$@")
[ ${#suites[@]} -gt 0 ] || suites=(bookworm trixie)
[ -f "$deb" ] || fail "no package $deb"
[ "$(id -u)" -eq 0 ] || fail "making Debian roots needs root"
cache=${KALKULACKA_DEBIAN_ROOT_CACHE:-/var/cache/kalkulacka/debian-root}
mkdir -p "$cache"
window_seconds=60

work=$KALKULACKA_FRESH_DEBIAN_WORK

# in_root ROOT COMMAND...: runs COMMAND in ROOT (enter_root.sh), in PID and
# mount namespaces of its own. Killing the shell that runs it (a subshell,
# when it runs in the background) kills COMMAND and all it started: unshare
# gets SIGKILL when its parent ends, and its child then too.
in_root() { setpriv --pdeathsig KILL unshare --mount --pid --fork --kill-child "$here/enter_root.sh" "$@"; }

# install_and_start SUITE: the whole test on one release, with an X server of
# its own; run as a process of its own (it ends with fail).
install_and_start() {
    local suite=$1
    local started=$SECONDS bare root name release version program window geometry
    bare=$("$here/../debian/debian_root.sh" "$suite" bare | tail -n 1) ||
        fail "no bare $suite root"
    [ -d "$bare" ] || fail "no bare $suite root"
    root=$work/$suite
    cp -a "$bare" "$root"
    mkdir -p "$cache/$suite-archives/partial"
    ln -s "$cache/$suite-archives" "$root.archives"
    cp "$deb" "$root/tmp/"
    name=$(basename "$deb")
    release=$(sed -n 's/^PRETTY_NAME="\(.*\)"$/\1/p' "$root/etc/os-release")
    echo "=== $release: apt-get install ./$name"
    in_root "$root" apt-get update -q >"$root.update.log" 2>&1 ||
        fail "$release: apt-get update: $(tail -n 5 "$root.update.log")"
    # Unsafe I/O (no sync after each file) changes nothing of what is installed.
    in_root "$root" apt-get install -y -o DPkg::Options::=--force-unsafe-io "./tmp/$name" \
        >"$root.install.log" 2>&1 ||
        fail "$release: apt-get install: $(tail -n 20 "$root.install.log")"
    grep -E '^[0-9]+ upgraded, [0-9]+ newly installed|^Need to get|^After this operation' "$root.install.log" || true
    # shellcheck disable=SC2016 # a field of dpkg-query's format
    version=$(in_root "$root" dpkg-query -W -f='${Version}' kalkulacka)
    [ "$version" = "$(dpkg-deb --field "$deb" Version)" ] || fail "$release: installed version \"$version\""
    echo "ok: $release: kalkulacka $version installed"

    # Started as a user starts it, by the name the desktop entry gives.
    start_private_x_server x_server
    in_root "$root" kalkulacka >"$root.program.log" 2>&1 &
    program=$!
    at_exit "stop_process $program"
    window=$(wait_for_window --while-running "$program" "$window_seconds" Kalkulacka) ||
        fail "$release: $(cat "$root.program.log")"
    geometry=$(xwininfo -id "$window" | sed -n 's/^ *\(Width\|Height\|Map State\): *//p' | paste -sd ' ')
    echo "ok: $release: window \"Kalkulacka\" shown ($geometry)"
    running "$program" || fail "$release: kalkulacka ended: $(cat "$root.program.log")"
    if [ -s "$root.program.log" ]; then
        echo "kalkulacka wrote:"
        cat "$root.program.log"
    fi
    echo "=== $release: $((SECONDS - started)) s"
}

declare -A tests
for suite in "${suites[@]}"; do
    (install_and_start "$suite") >"$work/$suite.log" 2>&1 &
    tests[$suite]=$!
done
failed=()
for suite in "${suites[@]}"; do
    wait "${tests[$suite]}" || failed+=("$suite")
    cat "$work/$suite.log"
done
[ ${#failed[@]} -eq 0 ] || fail "the package failed on ${failed[*]}"
echo "PASS"
