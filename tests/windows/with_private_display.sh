#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# with_private_display.sh PREFIX EMULATOR PROGRAM [ARGUMENTS...]
# Runs PROGRAM through EMULATOR (Wine with the prefix PREFIX) on an X server
# of its own, for programs that open windows. The prefix's Wine server is
# ended before and after, so that its desktop is on this X server.
set -uo pipefail
prefix=$1 emulator=$2
shift 2
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
start_private_x_server x_server
at_exit "stop_wine '$prefix'"
stop_wine "$prefix"
"$emulator" "$@"
