#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The stage on another Debian release (native_stage.sh) cannot wedge the
# machine: it is killed with SIGKILL in the middle of its build, when no
# clean-up of its own can run; then no process is left in its root, no mount
# under the roots' cache and no lock held; then the stage runs again, whole,
# and must pass. The second run is the stage CI runs anyway: the test costs
# only the part before the kill. Needs root and makes the root if missing
# (run by .ci/run, not by ./scripts/test).
# Usage: interrupted_stage_test.sh [SUITE]   (default trixie, Debian 13)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib.sh
source "$here/../lib.sh"
suite=${1:-trixie}
cache=${KALKULACKA_DEBIAN_ROOT_CACHE:-/var/cache/kalkulacka/debian-root}
[ "$(id -u)" -eq 0 ] || fail "the stage on another Debian release needs root"

# The stage's roots (another test may use other roots of the cache).
roots=$cache/$suite-native-
# in_stage_roots [FIND_TEST...]: prints the process ids, with a root folder
# in one of the stage's roots, of the processes that pass the tests of find
# (run on their /proc/PID/root link, which is owned by the process's user).
in_stage_roots() {
    find /proc/[0-9]*/root -maxdepth 0 -lname "$roots*" "$@" 2>/dev/null | cut -d/ -f3
}
# leftovers: prints every process in one of the stage's roots and every mount
# under them; status 0 if there is none.
leftovers() {
    local process found=1
    for process in $(in_stage_roots); do
        echo "process $process: $(tr '\0' ' ' 2>/dev/null <"/proc/$process/cmdline")"
        found=0
    done
    if findmnt -rn -o TARGET | grep "^$roots"; then found=0; fi
    [ "$found" = 1 ]
}
# building: some process of the stage's unprivileged user runs in the root.
building() { [ -n "$(in_stage_roots ! -uid 0)" ]; }

leftovers >/dev/null || fail "processes or mounts of an earlier stage are still there: $(leftovers)"
log=$(mktemp /tmp/kalkulacka-interrupted-stage.XXXXXX)
at_exit "rm -f '$log'"
started=$SECONDS
"$here/native_stage.sh" "$suite" >"$log" 2>&1 &
stage=$!
at_exit "stop_process $stage"
# The root may have to be made first: up to an hour on a cold machine.
wait_until --while-running "$stage" 3600 "the stage's build started in its root" building
kill -KILL "$stage"
wait "$stage" 2>/dev/null || true
echo "ok   the stage killed with SIGKILL in its build, $((SECONDS - started)) s after its start"
echo "--- its output until then (last lines):"
tail -n 5 "$log"

# The kernel ends the namespaces' processes at once, but not in no time.
if ! poll 30 leftovers >/dev/null; then
    fail "the killed stage left behind: $(leftovers)"
fi
echo "ok   no process in the stage's roots ($roots*), no mount under them"
for lock in "$cache/$suite-native-stage.lock" "$cache/$suite-native.lock"; do
    flock --nonblock "$lock" true || fail "the lock $lock is still held"
done
echo "ok   the stage's locks are free"

echo "--- the stage again, whole"
"$here/native_stage.sh" "$suite" || fail "the stage failed when run again"
leftovers >/dev/null || fail "the stage that passed left behind: $(leftovers)"
echo "ok   the stage run again passed and left nothing behind"
echo PASS
