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

# shellcheck source=../private_x_server.sh
source "$(dirname "$0")/../private_x_server.sh"
trap 'end_wine; stop_private_x_server' EXIT
start_private_x_server || exit 1
end_wine
"$emulator" "$@"
