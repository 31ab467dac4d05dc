# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# desktop_test_helpers.sh: what the desktop tests share on top of tests/lib.sh
# (which it sources): the checks that the calculator really opened its
# window. Sets no shell options; each function takes what it needs.

# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

WINDOW_TITLE=Kalkulacka

# use_private_runtime_directory SCRATCH: a runtime directory of the
# script's own in SCRATCH, as a desktop session gives each user (a Wayland
# compositor puts its socket there).
use_private_runtime_directory() {
    export XDG_RUNTIME_DIR=$1/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

# start_background PID_VARIABLE COMMAND...: starts COMMAND, puts its process
# id in PID_VARIABLE and stops it when the script ends.
start_background() {
    local background_pid_variable=$1
    shift
    "$@" &
    at_exit "stop_process $!"
    printf -v "$background_pid_variable" '%s' "$!"
}

# expect_alive PID WHAT: fails if the process has ended.
expect_alive() {
    running "$1" || fail "$2 ended"
}

# Qt's widget painting log on standard error: the window's first flush to the
# screen comes from its event loop, which paints updates later.
PAINTING_LOG_RULES='qt.widgets.painting=true'
window_painted() {
    grep -q 'Flushing .* of \(kalkulacka::\)\?TKalkulacka' "$1"
}

# wait_for_calculator_window SECONDS PID: waits until the running process
# PID shows the top-level window titled exactly "Kalkulacka" on $DISPLAY.
wait_for_calculator_window() {
    wait_until --while-running "$2" "$1" "the window \"$WINDOW_TITLE\" is shown" shown_window "$WINDOW_TITLE" >/dev/null
}

# expect_window_offscreen PROGRAM: starts PROGRAM on Qt's offscreen platform
# and checks that it reaches its event loop with the window up: the window is
# painted, and no error report went to its debug log (a failed start-up also
# waits, but in an error report, which the log records).
expect_window_offscreen() {
    local program=$1 files pid
    make_scratch files
    start_background pid env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES="$PAINTING_LOG_RULES" "$program" --debug-log="$files/debug.log" 2>"$files/stderr.txt"
    wait_until --while-running "$pid" 30 "$program paints its window on the offscreen platform" \
        window_painted "$files/stderr.txt"
    if [ -e "$files/debug.log" ] && grep -q 'HandleException' "$files/debug.log"; then
        fail "$program reported an error at start: $(cat "$files/debug.log")"
    fi
    expect_alive "$pid" "$program on the offscreen platform"
    stop_process "$pid"
    echo "ok: $program runs on the offscreen platform"
}

# expect_window_on_x11 PROGRAM: starts PROGRAM on the xcb platform under
# $DISPLAY and waits for its window to appear and be painted.
expect_window_on_x11() {
    local program=$1 files pid window
    make_scratch files
    start_background pid env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        QT_LOGGING_RULES="$PAINTING_LOG_RULES" "$program" 2>"$files/stderr.txt"
    wait_for_calculator_window 20 "$pid" >/dev/null
    window=$(shown_window "$WINDOW_TITLE")
    wait_until --while-running "$pid" 20 "$program paints its window on X11" window_painted "$files/stderr.txt"
    expect_alive "$pid" "$program after showing its window"
    echo "ok: $program shows window $window \"$WINDOW_TITLE\" on X display $DISPLAY"
    stop_process "$pid"
}
