# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# lib.sh: the helpers of the shell tests and benchmarks. Source it:
#   source "$(dirname "$0")/../lib.sh"
# It sets no shell options (each script sets its own) and reads no variable
# of its caller: every function takes what it needs as arguments, and one
# that starts something stores the process id in a variable the caller names.
# A waiting function polls against a deadline; none sleeps a fixed time.

# CTest counts this exit code as "skipped" (SKIP_RETURN_CODE).
SKIP_CODE=77

# fail MESSAGE...: says why and ends the script with exit code 1 (the exit
# commands registered with at_exit still run).
fail() {
    echo "FAIL $*" >&2
    kalkulacka_said_why=1
    exit 1
}

# A script that ends with another exit code than 0 without a FAIL or SKIP
# (a command failing under errexit, an unset variable under nounset) says
# with what command it ended, on the standard error it had when it sourced
# this file: the command's own may have gone to /dev/null, and the exit
# commands then write there too.
kalkulacka_said_why=
exec {kalkulacka_error_output}>&2

# skip MESSAGE...: says why and ends the script as skipped.
skip() {
    echo "SKIP $*"
    kalkulacka_said_why=1
    exit "$SKIP_CODE"
}

# at_exit COMMAND...: runs COMMAND (one string, given to eval) when the
# script ends, however it ends; the latest registered runs first. The exit
# code stays the script's own.
kalkulacka_exit_commands=()
kalkulacka_failure_commands=()
at_exit() {
    kalkulacka_exit_commands=("$*" "${kalkulacka_exit_commands[@]}")
    kalkulacka_catch_exit
}
kalkulacka_catch_exit() {
    trap kalkulacka_run_exit_commands EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}
kalkulacka_run_exit_commands() {
    local status=$? last_command=$BASH_COMMAND command
    if [ "$status" -ne 0 ] && [ -z "$kalkulacka_said_why" ]; then
        echo "FAIL ended with exit code $status at: $last_command" >&"$kalkulacka_error_output"
    fi
    if [ "$status" -ne 0 ]; then
        for command in "${kalkulacka_failure_commands[@]}"; do
            eval "$command" || true
        done
    fi
    for command in "${kalkulacka_exit_commands[@]}"; do
        eval "$command" || true
    done
    exit "$status"
}

# at_failure COMMAND...: runs COMMAND when the script ends with an exit code
# other than 0, before every exit command (so that what it looks at, say the
# screen, is still there); in the order registered.
at_failure() {
    kalkulacka_failure_commands+=("$*")
    kalkulacka_catch_exit
}

# make_scratch VARIABLE: a new directory, removed when the script ends; its
# path goes into VARIABLE (declare it first: "declare scratch" or "local
# scratch", which tells shellcheck where it comes from).
make_scratch() {
    local scratch_path
    scratch_path=$(mktemp -d "${TMPDIR:-/tmp}/kalkulacka-test.XXXXXX")
    at_exit "rm -rf '$scratch_path'"
    printf -v "$1" '%s' "$scratch_path"
}

# running PID: the process has not ended.
running() {
    kill -0 "$1" 2>/dev/null
}

# poll [--while-running PID] SECONDS COMMAND...: runs COMMAND every tenth of
# a second until it succeeds (status 0). Status 1 when SECONDS pass first,
# 2 when process PID ends first.
poll() {
    local watched=
    if [ "$1" = --while-running ]; then
        watched=$2
        shift 2
    fi
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        if [ -n "$watched" ] && ! running "$watched"; then
            # It may have done what was waited for just before it ended.
            "$@" && return 0
            return 2
        fi
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# wait_until [--while-running PID] SECONDS WHAT COMMAND...: polls COMMAND;
# fails when SECONDS pass first, or when process PID (a child of this shell)
# ends first, with its exit code. WHAT completes "no sign that ...".
wait_until() {
    local watch=()
    if [ "$1" = --while-running ]; then
        watch=("$1" "$2")
        shift 2
    fi
    local seconds=$1 what=$2
    shift 2
    local status=0
    poll "${watch[@]}" "$seconds" "$@" || status=$?
    case $status in
        0) return 0 ;;
        1) fail "no sign within $seconds s that $what" ;;
        *)
            local code=0
            wait "${watch[1]}" 2>/dev/null || code=$?
            fail "ended with exit code $code before $what"
            ;;
    esac
}

# wait_for_end SECONDS PID CODE_VARIABLE WHAT: waits for process PID, a
# child of this shell, to end and puts its exit code in CODE_VARIABLE; fails
# when it is still running after SECONDS. WHAT names it.
wait_for_end() {
    local seconds=$1 ended_pid=$2 code_variable=$3 what=$4
    poll "$seconds" kalkulacka_ended "$ended_pid" ||
        fail "$what did not end within $seconds s"
    local ended_code=0
    wait "$ended_pid" || ended_code=$?
    printf -v "$code_variable" '%s' "$ended_code"
}
kalkulacka_ended() { ! running "$1"; }

# stop_process PID: asks the process to end, gives it 5 s, then kills it.
stop_process() {
    running "$1" || { wait "$1" 2>/dev/null || true; return 0; }
    kill -TERM "$1" 2>/dev/null || true
    poll 5 kalkulacka_ended "$1" || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# in_own_namespaces COMMAND...: runs COMMAND as the first process of a PID
# namespace and a mount namespace of its own (with its own /proc) and
# returns its exit code. Whenever COMMAND ends, or this shell ends (normally,
# failing, on a signal, even on SIGKILL), every process started in there is
# killed and every mount made in there goes with the namespace: a stage run
# this way leaves no process to hold a lock or a file, and no mount, behind.
# (The first process of a PID namespace takes no signal it does not catch,
# and unshare passes none on: the chain ends with SIGKILL from the parent.
# A change of user clears that signal: COMMAND leaves it to a child.)
# Needs root.
in_own_namespaces() {
    setpriv --pdeathsig KILL unshare --pid --mount --fork --kill-child --mount-proc "$@" &
    local namespaces=$!
    at_exit "kill -KILL $namespaces 2>/dev/null || true"
    local status=0
    wait "$namespaces" || status=$?
    return "$status"
}

# start_private_x_server PID_VARIABLE [XVFB OPTIONS...]: starts Xvfb on the
# first free display (Xvfb picks the number itself, so servers started side
# by side never share one), with a 1920x1080 screen unless the options give
# -screen, and -noreset: with no client left the server must not reset
# between a test's programs. Exports DISPLAY, unsets WAYLAND_DISPLAY, puts
# the server's process id in PID_VARIABLE and stops the server when the
# script ends. Fails when the server ends or gives no display within 60 s.
start_private_x_server() {
    local x_pid_variable=$1
    shift
    local screen=(-screen 0 1920x1080x24)
    [[ " $* " == *" -screen "* ]] && screen=()
    local number_file
    number_file=$(mktemp "${TMPDIR:-/tmp}/kalkulacka-x-display.XXXXXX")
    Xvfb -displayfd 3 "${screen[@]}" -noreset -nolisten tcp "$@" 3>"$number_file" >"$number_file.log" 2>&1 &
    local x_pid=$!
    at_exit "stop_process $x_pid"
    # The number is whole once its line has ended.
    local status=0
    poll --while-running "$x_pid" 60 kalkulacka_line_ended "$number_file" || status=$?
    local display log
    display=$(head -n 1 "$number_file")
    log=$(cat "$number_file.log")
    rm -f "$number_file" "$number_file.log"
    case $status in
        0) ;;
        1) fail "Xvfb gave no display number within 60 s: $log" ;;
        *) fail "Xvfb ended before it gave a display number: $log" ;;
    esac
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY
    printf -v "$x_pid_variable" '%s' "$x_pid"
}
kalkulacka_line_ended() { [ "$(wc -l <"$1")" -ge 1 ]; }

# point_at X Y: moves the pointer to X,Y on the screen and returns once it is
# there. xdotool's --sync waits for the pointer to move, so sent where the
# pointer already is it would wait out its own limit of 15 s.
point_at() {
    local at
    at=$(xdotool getmouselocation | sed -n 's/^x:\([0-9-]*\) y:\([0-9-]*\) .*/\1 \2/p')
    [ "$at" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# shown_window TITLE: prints the id of a shown X window whose name is exactly
# TITLE, case and all (xdotool's own search ignores case); status 1 if none.
shown_window() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# wait_for_window [--while-running PID] SECONDS TITLE: prints the id of the
# shown window TITLE once there is one (see wait_until for the failures).
wait_for_window() {
    local watch=()
    if [ "$1" = --while-running ]; then
        watch=("$1" "$2")
        shift 2
    fi
    wait_until "${watch[@]}" "$1" "a window \"$2\" is shown" shown_window "$2" >/dev/null
    shown_window "$2"
}

# press_in_window WINDOW KEY...: presses the keys in the window, with the
# pointer over it and the input focus in it. With no window manager, keys go
# to the window under the pointer. Status 1 when the window is gone (or goes
# meanwhile).
press_in_window() {
    local window=$1 geometry X='' Y='' WIDTH='' HEIGHT=''
    shift
    # shellcheck disable=SC2034 # the geometry's screen number, unused
    local SCREEN
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || return 1
    eval "$geometry"
    [ -n "$X" ] && [ -n "$Y" ] && [ -n "$WIDTH" ] && [ -n "$HEIGHT" ] || return 1
    point_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    xdotool windowfocus --sync "$window" || return 1
    xdotool key "$@"
}

# save_screen FILE: a picture of the whole screen, when there is one.
save_screen() {
    import -window root "$1" 2>/dev/null || true
}

# stop_wine PREFIX: ends the Wine server of PREFIX and every program in it.
# A server left from an earlier program would keep its desktop on that
# program's display, so tests that show windows stop it before they start.
stop_wine() {
    WINEPREFIX=$1 wineserver -k 2>/dev/null || true
}

# start_under_wine PID_VARIABLE RUN_UNDER_WINE PREFIX PROGRAM [ARGUMENTS...]:
# starts the Windows program in the background (its exit code is the
# program's) and puts the process id in PID_VARIABLE. RUN_UNDER_WINE PREFIX
# is cmake/run-under-wine and a prefix, or the build's run-under-wine alone,
# which names its prefix itself.
start_under_wine() {
    local wine_pid_variable=$1
    shift
    "$@" &
    printf -v "$wine_pid_variable" '%s' "$!"
}

# windows_path PATH: the Windows name of a Unix path (Wine's drive Z:).
windows_path() {
    echo "Z:${1//\//\\}"
}

# What the tests expect to read is written once, in
# tests/expected/expected_texts.h; these read it from there.
kalkulacka_expected_texts=$(dirname "${BASH_SOURCE[0]}")/expected/expected_texts.h

# expected_text NAME: the text of the string constant NAME.
expected_text() {
    local text
    text=$(sed -n "s/^inline constexpr std::string_view $1 = \"\(.*\)\";\$/\1/p" "$kalkulacka_expected_texts")
    [ -n "$text" ] || fail "no text $1 in $kalkulacka_expected_texts"
    echo "$text"
}

# expected_result AMOUNT ROW: the result line after pressing Prepocitaj with
# AMOUNT typed and the currency ROW (Zlote, Dolar, Libra, Czk) chosen.
expected_result() {
    local result
    result=$(awk -F'"' -v amount="$1" -v row=", $2, " '$2 == amount && $3 == row { print $4 }' \
        "$kalkulacka_expected_texts")
    [ -n "$result" ] || fail "no expected result for $1 with $2 in $kalkulacka_expected_texts"
    echo "$result"
}

# expected_report_text MESSAGE: the whole text of an error report as the
# window probe prints it, line breaks written as \n.
expected_report_text() {
    printf '%s\\n\\n%s\\n%s' "$1" "$(expected_text kReportOkLine)" "$(expected_text kReportCancelLine)"
}

# designed_box NAME: "LEFT TOP WIDTH HEIGHT" of the component NAME (or of the
# window, Kalkulacka) as the stored description ui/unit1.ui places it.
kalkulacka_description=$(dirname "${BASH_SOURCE[0]}")/../ui/unit1.ui
designed_box() {
    local box
    box=$(awk -v name="$1" '
        index($0, "name=\"" name "\"") { found = 1; next }
        found && /<(x|y|width|height)>/ { gsub(/[^0-9-]/, ""); value[++count] = $0 }
        count == 4 { print value[1], value[2], value[3], value[4]; exit }' "$kalkulacka_description")
    [ -n "$box" ] || fail "no component $1 in $kalkulacka_description"
    echo "$box"
}

# measured_controls TOOL: the Qt window's controls as the window code places
# them on this X display, lines "NAME LEFT TOP WIDTH HEIGHT", from TOOL
# (kalkulacka_control_boxes). In a sanitized build the D-Bus library that Qt
# opens on X keeps an allocation to the end, which is not ours: the tool's
# leak check is off.
measured_controls() {
    local boxes
    boxes=$(QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$1") ||
        fail "the controls could not be measured: $boxes"
    echo "$boxes"
}

# missing_hardening LINTIAN_OUTPUT: lintian's tags of hardening missing from
# a package, one a line, but for its one guess: hardening-no-fortify-functions
# means only that no call kept a run-time check, which is so when the
# compiler proved every fortifiable call safe (the debug log's poll of one
# descriptor, say); hardening_test.sh lists the calls.
missing_hardening() {
    grep 'hardening-' "$1" | grep -v 'hardening-no-fortify-functions' || true
}

# control_box BOXES NAME: prints "LEFT TOP WIDTH HEIGHT" of the control NAME
# from BOXES, lines "NAME LEFT TOP WIDTH HEIGHT" in which a measuring tool
# gave the controls as they stand in the window (the Qt window's
# kalkulacka_control_boxes, the Windows window probe's "boxes"): their sizes
# follow the fonts, so no test takes them from the stored description.
control_box() {
    local box
    box=$(awk -v name="$2" '$1 == name && NF == 5 { print $2, $3, $4, $5; exit }' <<<"$1")
    [ -n "$box" ] || fail "no control $2 measured in the window"
    echo "$box"
}

# click_on_control CLIENT_X CLIENT_Y BOXES NAME: a click on the control NAME
# (its box from BOXES, see control_box) of the calculator whose client area is
# at CLIENT_X,CLIENT_Y on the screen, 20 pixels in from its left edge (half-way
# in, if it is narrower than 40) and half-way down: on the entry, on the
# button, on a radio button's mark or caption.
click_on_control() {
    local box left top width height
    box=$(control_box "$3" "$4") || exit 1
    read -r left top width height <<<"$box"
    point_at $(($1 + left + (width < 40 ? width / 2 : 20))) $(($2 + top + height / 2))
    xdotool click 1
}
