#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The arm64 package's program, started under qemu-user on a private Xvfb,
# shows the same window as the amd64 package's program, pixel for pixel: the
# same stored face and pictures, drawn by the same code with the same fonts.
# The arm64 program runs against this machine's arm64 libraries (Debian's
# multiarch Qt, which the release set installs). Each package is unpacked,
# not installed; each program starts in the C.UTF-8 locale.
# Usage: arm64_program_test.sh AMD64_DEB ARM64_DEB
set -euo pipefail
# shellcheck source=../desktop/desktop_test_helpers.sh
source "$(dirname "$0")/../desktop/desktop_test_helpers.sh"
declare scratch
make_scratch scratch
use_private_runtime_directory "$scratch"
command -v qemu-aarch64 >/dev/null || fail "no qemu-aarch64 (the test set's qemu-user)"
[ -e /lib/ld-linux-aarch64.so.1 ] || fail "no arm64 C library here (the release set's arm64 packages)"

dpkg-deb -x "$1" "$scratch/amd64"
dpkg-deb -x "$2" "$scratch/arm64"
file -b "$scratch/arm64/usr/bin/kalkulacka" | grep -q 'ARM aarch64' ||
  fail "the arm64 package's program is $(file -b "$scratch/arm64/usr/bin/kalkulacka")"

export LC_ALL=C.UTF-8
start_private_x_server x_server

# The window's picture, once two pictures taken in turn agree (the first
# flush of the window need not be its last).
shot=0
window_settled() {
  shot=$((shot + 1))
  import -window "$1" "$scratch/shot-$shot.png" 2>/dev/null || return 1
  [ "$shot" -gt 1 ] && cmp -s "$scratch/shot-$((shot - 1)).png" "$scratch/shot-$shot.png"
}

# picture_of NAME SECONDS COMMAND...: starts the program, waits for its
# window to be painted and settled, saves the window's picture as NAME.png
# and stops the program.
picture_of() {
  local name=$1 seconds=$2 pid window
  shift 2
  start_background pid env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="$PAINTING_LOG_RULES" \
    "$@" 2>"$scratch/$name.stderr.txt"
  wait_for_calculator_window "$seconds" "$pid"
  window=$(shown_window "$WINDOW_TITLE")
  wait_until --while-running "$pid" "$seconds" "$name paints its window" window_painted "$scratch/$name.stderr.txt"
  wait_until --while-running "$pid" "$seconds" "the window of $name is settled" window_settled "$window"
  cp "$scratch/shot-$shot.png" "$scratch/$name.png"
  echo "ok: $name shows its window $(identify -format '%wx%h' "$scratch/$name.png")"
  stop_process "$pid"
}

picture_of amd64 30 "$scratch/amd64/usr/bin/kalkulacka"
# Emulated, the program starts some ten times slower.
picture_of arm64 180 qemu-aarch64 "$scratch/arm64/usr/bin/kalkulacka"

# compare prints the number of differing pixels on standard error, and
# exits with 1 when there are some.
differing=$(compare -metric AE "$scratch/amd64.png" "$scratch/arm64.png" null: 2>&1 || true)
if [ "$differing" != 0 ]; then
  artifacts=$(dirname "$0")/../../artifacts
  mkdir -p "$artifacts"
  cp "$scratch/amd64.png" "$artifacts/window_amd64.png"
  cp "$scratch/arm64.png" "$artifacts/window_arm64.png"
  fail "the arm64 window differs from the amd64 one in $differing pixels (artifacts/window_*.png)"
fi
echo "ok: the arm64 window is the amd64 one, pixel for pixel"
echo PASS
