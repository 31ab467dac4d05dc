# SPDX-License-Identifier: MIT
# Shared by the desktop tests: a scratch directory that is always removed,
# processes that are always stopped, a private X server, and the checks that
# the calculator really opened its window. Source it; it sets `set -euo pipefail`.
set -euo pipefail

# CTest treats this exit code as "skipped" (SKIP_RETURN_CODE).
readonly SKIP=77
readonly WINDOW_TITLE=Kalkulacka

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kalkulacka-desktop-test.XXXXXX")
# A private runtime directory, as a desktop session gives each user.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cleanup_commands=()

# at_exit COMMAND...: runs COMMAND on exit, latest first, even after a failure.
at_exit() {
    cleanup_commands=("$*" "${cleanup_commands[@]}")
}

run_cleanup() {
    local status=$?
    local command
    for command in "${cleanup_commands[@]}"; do
        eval "$command" || true
    done
    rm -rf "$scratch"
    exit "$status"
}
trap run_cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit "$SKIP"
}

# stop_process PID: asks the process to end, then makes sure it has.
stop_process() {
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || return 0
    local tick
    for tick in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# start_background VARIABLE COMMAND...: starts COMMAND, stores its process id
# in VARIABLE and stops it on exit.
start_background() {
    local variable=$1
    shift
    "$@" &
    printf -v "$variable" '%s' "$!"
    at_exit stop_process "$!"
}

# shellcheck source=../private_x_server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../private_x_server.sh"

# start_xvfb: a private X server on the first free display; sets DISPLAY.
start_xvfb() {
    start_private_x_server >"$scratch/xvfb-start" || fail "$(sed 's/^FAIL //' "$scratch/xvfb-start")"
    xvfb_pid=$private_x_server_pid
    at_exit stop_process "$xvfb_pid"
}

# wait_for_window SECONDS: prints the id of the visible top-level window
# titled exactly "Kalkulacka" on $DISPLAY, or fails after SECONDS.
wait_for_window() {
    local seconds=$1
    local window
    window=$(timeout "$seconds" xdotool search --sync --onlyvisible --name "^${WINDOW_TITLE}\$" 2>/dev/null | head -n 1) ||
        fail "no visible window titled \"$WINDOW_TITLE\" within $seconds s"
    [ -n "$window" ] || fail "no visible window titled \"$WINDOW_TITLE\""
    echo "$window"
}

# wait_until SECONDS PID WHAT COMMAND...: polls COMMAND until it succeeds;
# fails when process PID ends first or when SECONDS pass.
wait_until() {
    local seconds=$1 pid=$2 what=$3
    shift 3
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            local status=0
            wait "$pid" || status=$?
            fail "ended with exit code $status before $what"
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "no sign within $seconds s that $what"
        sleep 0.1
    done
}

# expect_alive PID WHAT: fails if the process has ended.
expect_alive() {
    kill -0 "$1" 2>/dev/null || fail "$2 ended"
}

# Qt's widget painting log on standard error: the window's first flush to the
# screen comes from its event loop, which paints updates later.
readonly PAINTING_LOG_RULES='qt.widgets.painting=true'
window_painted() {
    grep -q 'Flushing .* of \(kalkulacka::\)\?TKalkulacka' "$1"
}

# expect_window_offscreen PROGRAM: starts PROGRAM on Qt's offscreen platform
# and checks that it reaches its event loop with the window up: the window is
# painted, and no error report went to its debug log (a failed start-up also
# waits, but in an error report, which the log records).
expect_window_offscreen() {
    local program=$1
    local log=$scratch/offscreen-debug.log errors=$scratch/offscreen-stderr.txt
    local pid
    start_background pid env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES="$PAINTING_LOG_RULES" "$program" --debug-log="$log" 2>"$errors"
    wait_until 30 "$pid" "$program paints its window on the offscreen platform" \
        window_painted "$errors"
    if [ -e "$log" ] && grep -q 'HandleException' "$log"; then
        fail "$program reported an error at start: $(cat "$log")"
    fi
    expect_alive "$pid" "$program on the offscreen platform"
    stop_process "$pid"
    echo "ok: $program runs on the offscreen platform"
}

# expect_window_on_x11 PROGRAM: starts PROGRAM on the xcb platform under
# $DISPLAY and waits for its window to appear and be painted.
expect_window_on_x11() {
    local program=$1
    local pid window errors=$scratch/x11-stderr.txt
    start_background pid env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        QT_LOGGING_RULES="$PAINTING_LOG_RULES" "$program" 2>"$errors"
    window=$(wait_for_window 20)
    wait_until 20 "$pid" "$program paints its window on X11" window_painted "$errors"
    expect_alive "$pid" "$program after showing its window"
    echo "ok: $program shows window $window \"$WINDOW_TITLE\" on X display $DISPLAY"
    stop_process "$pid"
}
