#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# with_private_display.sh PREFIX EMULATOR PROGRAM [ARGUMENTS...]
# Runs PROGRAM through EMULATOR (Wine with the prefix PREFIX) on an X server
# of its own, for programs that open windows. The prefix's Wine server is
# ended before and after, so that its desktop is on this X server.
set -uo pipefail
prefix=$1 emulator=$2
shift 2
end_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }

exec 8< <(exec Xvfb -displayfd 9 -screen 0 1920x1080x24 -noreset -nolisten tcp 9>&1 2>/dev/null)
xvfb_pid=$!
trap 'end_wine; kill "$xvfb_pid" 2>/dev/null' EXIT
read -r -t 20 display <&8 || { echo "FAIL: Xvfb gave no display number within 20 s"; exit 1; }
export DISPLAY=:$display
end_wine
"$emulator" "$@"
