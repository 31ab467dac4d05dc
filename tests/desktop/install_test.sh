#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix, checks what a desktop needs from
# it (desktop entry, AppStream metainfo, icons, manual page) and starts the
# installed program. Usage: install_test.sh BUILD_DIRECTORY
source "$(dirname "$0")/desktop_test_helpers.sh"

build=$1
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    fail "cmake --install failed: $(cat "$scratch/install.log")"

source "$(dirname "$0")/installed_files_checks.sh"
check_installed_files "$prefix"

expect_window_offscreen "$prefix/bin/kalkulacka"
start_xvfb
expect_window_on_x11 "$prefix/bin/kalkulacka"
echo "PASS"
