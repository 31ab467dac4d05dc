# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# x_session.sh: sourced by the tests that drive the real kalkulacka.exe under
# Wine on their own Xvfb server with real X input (xdotool; keys reach Wine
# only while the pointer is over its window). Sources tests/lib.sh and sets
# no shell options. start_x_session takes the session's inputs; the other
# functions act within it. Every wait polls until what it waits for is there,
# and fails when its deadline passes.

# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# start_x_session RUN_UNDER_WINE PREFIX PROBE.exe PAINTED.exe WORK ARTIFACTS NAME
# Starts the X server and the window probe: PROBE.exe, run once for the
# whole session, answers question after question (every Wine program started
# costs seconds in the test guest). PAINTED.exe is the kalkulacka.exe whose
# resources the probe paints the expected window from. WORK is a folder for
# pictures; on a failure the screen goes to ARTIFACTS/windows-NAME-failure.png.
start_x_session() {
    x_session_wine=$1 x_session_prefix=$2
    local probe=$3
    x_session_painted=$4 x_session_work=$5
    x_session_artifacts=$6
    local name=$7
    mkdir -p "$x_session_work" "$x_session_artifacts"
    export WINEDEBUG=-all
    # No key repeats: on a busy machine a key held a moment too long
    # (ctrl+a) would be typed again and again.
    start_private_x_server x_session_x_server -ardelay 60000
    at_exit "stop_wine '$x_session_prefix'"
    stop_wine "$x_session_prefix"
    at_failure "save_screen '$x_session_artifacts/windows-$name-failure.png'"

    local pipes
    make_scratch pipes
    mkfifo "$pipes/questions" "$pipes/answers"
    run_under_wine "$probe" serve <"$pipes/questions" >"$pipes/answers" &
    at_exit "stop_process $!"
    exec {x_session_questions}>"$pipes/questions" {x_session_answers}<"$pipes/answers"
    x_session_program_pid=
}

# run_under_wine PROGRAM [ARGUMENTS...]: runs a Windows program in the
# session's prefix.
run_under_wine() { "$x_session_wine" "$x_session_prefix" "$@"; }

# ask_probe QUESTION...: prints the answer and returns the probe's status for it.
ask_probe() {
    local IFS=$'\t' line
    printf '%s\n' "$*" >&"$x_session_questions"
    while IFS= read -r -t 300 line <&"$x_session_answers"; do
        line=${line%$'\r'}
        [[ $line == "--- answered "* ]] && return "${line#--- answered }"
        printf '%s\n' "$line"
    done
    echo "FAIL the probe gave no answer to [$*] within 300 s" >&2
    return 1
}

# start PROGRAM [ARGUMENTS...]: runs it in the background; its Wine
# process's exit code is the program's.
start() {
    start_under_wine x_session_program_pid "$x_session_wine" "$x_session_prefix" "$@"
    at_exit "stop_process $x_session_program_pid"
}

# program_running: the program last started has not ended.
program_running() { running "$x_session_program_pid"; }

# finish EXPECTED_CODE WHAT: waits (120 s at most) for the program to end.
finish() {
    local code
    wait_for_end 120 "$x_session_program_pid" code "$2: the program"
    [ "$code" = "$1" ] || fail "$2: exit code $code, expected $1"
    echo "ok   $2: exit code $code"
}

# wait_for_calculator VARIABLE: waits (240 s at most) for the window
# Kalkulacka, puts its X window in VARIABLE, takes its client area as the
# one that click and expect_painted act on and measures its controls.
wait_for_calculator() {
    wait_for_window 240 Kalkulacka >/dev/null
    local calculator X Y WIDTH HEIGHT
    calculator=$(shown_window Kalkulacka)
    # shellcheck disable=SC2034 # the geometry's screen number, unused
    local SCREEN
    eval "$(xdotool getwindowgeometry --shell "$calculator")"
    x_session_client_x=$X x_session_client_y=$Y
    measure_controls
    printf -v "$1" '%s' "$calculator"
}

# The client area's stored size, which the window keeps.
read -r _ _ x_session_width x_session_height <<<"$(designed_box Kalkulacka)"
x_session_boxes=
x_session_masks=()

# measure_controls: the calculator's controls (the radio buttons, the edit,
# the button) as they stand in its window, into x_session_boxes (see
# control_box), and their boxes into the masks. The controls paint
# themselves: they are masked out before the window is compared with the
# expected picture, which has the picture and the labels only.
measure_controls() {
    local name left top width height
    x_session_boxes=$(ask_probe boxes "$(windows_path "$x_session_painted")" Kalkulacka) ||
        fail "the probe could not measure the controls: $x_session_boxes"
    x_session_masks=(-fill black)
    while read -r name left top width height; do
        x_session_masks+=(-draw "rectangle $left,$top $((left + width - 1)),$((top + height - 1))")
    done <<<"$x_session_boxes"
}

# painted_box NAME: prints "LEFT TOP WIDTH HEIGHT" of the calculator's
# control NAME as measure_controls found it.
painted_box() { control_box "$x_session_boxes" "$1"; }

# shown_as_expected: the calculator's client area on the screen, masked,
# equals the expected picture; the number of differing pixels in
# x_session_differing.
shown_as_expected() {
    import -window root "$x_session_work/screen.png"
    convert "$x_session_work/screen.png" \
        -crop "${x_session_width}x$x_session_height+$x_session_client_x+$x_session_client_y" +repage "${x_session_masks[@]}" \
        "$x_session_work/shown.png"
    x_session_differing=$(compare -metric AE "$x_session_work/shown.png" "$x_session_work/expected.png" null: 2>&1 || true)
    [ "$x_session_differing" = 0 ]
}

# expect_painted WHAT LABEL=CAPTION...: the window shows these captions
# (within 60 s).
expect_painted() {
    local what=$1
    shift
    ask_probe paint "$(windows_path "$x_session_painted")" "$(windows_path "$x_session_work/expected.bmp")" "$@" ||
        fail "$what: the probe could not paint"
    convert "$x_session_work/expected.bmp" "${x_session_masks[@]}" "$x_session_work/expected.png"
    if ! poll 60 shown_as_expected; then
        cp "$x_session_work/shown.png" "$x_session_artifacts/windows-shown.png"
        cp "$x_session_work/expected.png" "$x_session_artifacts/windows-expected.png"
        fail "$what: $x_session_differing pixels differ from $* (see $x_session_artifacts/windows-shown.png)"
    fi
    echo "ok   $what: shows $*"
}

# expect_report VARIABLE CAPTION MESSAGE: the error report's caption, text
# and buttons; its X window goes into VARIABLE.
expect_report() {
    local report texts expected
    wait_for_window 240 "$2" >/dev/null
    report=$(shown_window "$2")
    texts=$(ask_probe texts "$2")
    expected=$(expected_report_text "$3")
    grep -qxF "$expected" <<<"$texts" || fail "report text: expected [$expected] among [$texts]"
    grep -qxF '&OK' <<<"$texts" || fail "report: no &OK button among [$texts]"
    grep -qxF 'Cancel' <<<"$texts" || fail "report: no Cancel button among [$texts]"
    echo "ok   report captioned $2: $3"
    printf -v "$1" '%s' "$report"
}

# answer WINDOW KEY: a key pressed in the window, the pointer over it and
# the input focus in it (the program learns of both before the key comes).
answer() { press_in_window "$@"; }

# click_on CONTROL: a click on the calculator's control as it stands (see
# click_on_control).
click_on() { click_on_control "$x_session_client_x" "$x_session_client_y" "$x_session_boxes" "$1"; }

# report_closed WINDOW WHAT: the error report's window is no longer shown
# (60 s at most).
report_closed() {
    wait_until 60 "$2: the error report closed" x_session_window_gone "$1"
}
x_session_window_gone() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }

# type_amount TEXT: replaces the entry's text.
type_amount() {
    click_on Edit1
    xdotool key ctrl+a BackSpace
    [ -z "$1" ] || xdotool type --delay 30 -- "$1"
}
