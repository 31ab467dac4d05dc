#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the calculator on a real display server: `xcb` under a private Xvfb,
# or `wayland` under a headless weston. Usage: display_platform_test.sh PROGRAM xcb|wayland
set -euo pipefail
# shellcheck source=desktop_test_helpers.sh
source "$(dirname "$0")/desktop_test_helpers.sh"

program=$1
platform=$2
declare scratch
make_scratch scratch
use_private_runtime_directory "$scratch"

# Desktops match a window to its desktop entry (name, icon) by the X11 class
# or the Wayland application id, which must be the entry's StartupWMClass.
desktop_entry=$(dirname "$0")/../../resources/linux/sk.kalkulacka.kalkulacka.desktop
window_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
# Desktops match a window to its entry by the entry's file name.
desktop_id=$(basename "$desktop_entry" .desktop)
[ -n "$window_class" ] || fail "the desktop entry names no StartupWMClass"

test_xcb() {
    local pid window
    start_private_x_server x_server
    start_background pid env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        QT_LOGGING_RULES="$PAINTING_LOG_RULES" "$program" 2>"$scratch/stderr.txt"
    wait_for_calculator_window 20 "$pid"
    window=$(shown_window "$WINDOW_TITLE")
    wait_until --while-running "$pid" 20 "$program paints its window on X11" window_painted "$scratch/stderr.txt"
    local geometry
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
    echo "window $window \"$WINDOW_TITLE\" on $DISPLAY, size $geometry"
    [ "$geometry" = 622x441 ] || fail "window size $geometry, expected 622x441"
    local class
    class=$(xprop -id "$window" WM_CLASS)
    echo "$class"
    grep -q "\"$window_class\"\$" <<<"$class" || fail "window class is not \"$window_class\""
    expect_alive "$pid" "$program on X11"
    expect_clean_stderr
}

test_wayland() {
    command -v weston >/dev/null || skip "weston is not installed, so no Wayland compositor can be run"
    # The compositor's socket goes into the private XDG_RUNTIME_DIR.
    local socket=kalkulacka-test-$$ weston_log=$scratch/weston.log
    # The "proto" log scope records every request of every client, which
    # shows whether the calculator created and filled its window.
    local weston_pid
    start_background weston_pid weston --backend=headless-backend.so --socket="$socket" \
        --idle-time=0 --no-config --log="$weston_log" --logger-scopes=log,proto
    local status=0
    poll --while-running "$weston_pid" 10 test -S "$XDG_RUNTIME_DIR/$socket" || status=$?
    case $status in
    0) ;;
    1) skip "headless weston opened no socket within 10 s" ;;
    *) skip "headless weston does not start here: $(tail -n 5 "$weston_log" 2>/dev/null)" ;;
    esac

    local pid
    start_background pid env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
        "$program" 2>"$scratch/stderr.txt"
    wait_until --while-running "$pid" 20 "the compositor sees a window titled \"$WINDOW_TITLE\"" \
        grep -q "xdg_toplevel@[0-9]*\.set_title(\"$WINDOW_TITLE\")" "$weston_log"
    wait_until --while-running "$pid" 20 "the window is drawn: the compositor receives a buffer" \
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$weston_log"
    expect_alive "$pid" "$program on Wayland"
    grep -Eq "xdg_toplevel@[0-9]*\.set_app_id\(\"($window_class|${desktop_id//./\\.})\"\)" "$weston_log" ||
        fail "the window's application id matches neither the desktop entry nor its StartupWMClass: $(grep -o 'set_app_id([^)]*)' "$weston_log")"
    echo "the compositor saw a window \"$WINDOW_TITLE\" with a drawn buffer"
    expect_clean_stderr
}

# Connection or plugin failures are what this test is about; anything else
# the program prints is shown but tolerated.
expect_clean_stderr() {
    if grep -Ei 'could not connect|failed to create wl_display|could not load the qt platform plugin|no qt platform plugin|connection.*(refused|lost|closed)|protocol error' \
        "$scratch/stderr.txt"; then
        fail "$program reported a display connection problem"
    fi
    if grep -qv '^qt\.widgets\.painting' "$scratch/stderr.txt"; then
        echo "its messages:"
        grep -v '^qt\.widgets\.painting' "$scratch/stderr.txt"
    fi
    echo "ok: $program runs on $platform"
}

case $platform in
xcb) test_xcb ;;
wayland) test_wayland ;;
*) fail "unknown platform $platform" ;;
esac
echo PASS
