# SPDX-License-Identifier: MIT
# private_x_server.sh: sourced by every shell test and benchmark that needs an
# X server of its own.
#
# start_private_x_server [XVFB OPTIONS...]
#   Starts Xvfb on the first free display (Xvfb picks the number itself and
#   writes it, so servers started side by side never share one), with a
#   1920x1080 screen unless the options give -screen, and -noreset: with no
#   client left the server must not reset between a test's programs. Sets
#   DISPLAY and private_x_server_pid and unsets WAYLAND_DISPLAY. Waits for
#   the display number against a deadline of 60 s; prints why and returns 1
#   when the server ended or gave none. The caller stops the server
#   (stop_private_x_server, or its own exit trap).
start_private_x_server() {
    local screen=(-screen 0 1920x1080x24)
    [[ " $* " == *" -screen "* ]] && screen=()
    local number_file log
    number_file=$(mktemp "${TMPDIR:-/tmp}/kalkulacka-x-display.XXXXXX")
    log=$number_file.log
    Xvfb -displayfd 3 "${screen[@]}" -noreset -nolisten tcp "$@" 3>"$number_file" >"$log" 2>&1 &
    private_x_server_pid=$!
    local deadline=$((SECONDS + 60))
    # The number is whole once its line has ended.
    until [ "$(wc -l <"$number_file")" -ge 1 ]; do
        if ! kill -0 "$private_x_server_pid" 2>/dev/null; then
            echo "FAIL Xvfb ended before it gave a display number: $(cat "$log")"
            rm -f "$number_file" "$log"
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "FAIL Xvfb gave no display number within 60 s"
            stop_private_x_server
            rm -f "$number_file" "$log"
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$number_file")"
    unset WAYLAND_DISPLAY
    rm -f "$number_file" "$log"
}

stop_private_x_server() {
    [ -n "${private_x_server_pid:-}" ] || return 0
    kill "$private_x_server_pid" 2>/dev/null || true
    wait "$private_x_server_pid" 2>/dev/null || true
    private_x_server_pid=
}

# point_at X Y: moves the pointer to X,Y on the screen and returns once it is
# there. xdotool's --sync waits for the pointer to move, so sent where the
# pointer already is it would wait out its own limit of 15 s.
point_at() {
    local at
    at=$(xdotool getmouselocation | sed -n 's/^x:\([0-9-]*\) y:\([0-9-]*\) .*/\1 \2/p')
    [ "$at" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}
