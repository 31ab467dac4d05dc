#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# old_installer.sh SOURCE COMMIT TOOLCHAIN WORK OUTPUT
# Builds the Windows installer of an earlier version from the project's own
# history: the sources of COMMIT (git archive of the repository SOURCE) in
# WORK/source, built in WORK/build with the toolchain file of that commit
# named TOOLCHAIN (cmake/TOOLCHAIN), without tests and reproducibly, as its
# release was; the installer is copied to OUTPUT. The compiler cache is used
# where the caller set it up (its base folder is the old sources').
set -euo pipefail
source=$1 commit=$2 toolchain=$3 work=$4 output=$5
rm -rf "$work"
mkdir -p "$work/source"
git -C "$source" archive "$commit" | tar -x -C "$work/source"
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then export CCACHE_BASEDIR=$work/source; fi
cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/source/cmake/$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DKALKULACKA_BUILD_TESTS=OFF -DKALKULACKA_REPRODUCIBLE=ON >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; exit 1; }
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct "$commit") \
  cmake --build "$work/build" --target kalkulacka_installer -j 2 >"$work/build.log" 2>&1 ||
  { tail -n 50 "$work/build.log" >&2; exit 1; }
cp "$work/build/installer/kalkulacka-setup.exe" "$output"
