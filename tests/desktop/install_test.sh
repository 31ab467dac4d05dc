#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix, checks what a desktop needs from
# it (desktop entry, AppStream metainfo, icons, manual page) and starts the
# installed program. Usage: install_test.sh BUILD_DIRECTORY
set -euo pipefail
# shellcheck source=desktop_test_helpers.sh
source "$(dirname "$0")/desktop_test_helpers.sh"
# shellcheck source=installed_files_checks.sh
source "$(dirname "$0")/installed_files_checks.sh"

build=$1
declare scratch
make_scratch scratch
use_private_runtime_directory "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    fail "cmake --install failed: $(cat "$scratch/install.log")"

check_installed_files "$prefix"

expect_window_offscreen "$prefix/bin/kalkulacka"
start_private_x_server x_server
expect_window_on_x11 "$prefix/bin/kalkulacka"
echo "PASS"
