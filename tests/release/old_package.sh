#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# old_package.sh SOURCE COMMIT WORK OUTPUT
# Builds the Debian package of an earlier version from the project's own
# history, as its ./scripts/release built it: the sources of COMMIT (git
# archive of the repository SOURCE) in WORK/source, its release preset and
# cpack, its commit time as SOURCE_DATE_EPOCH; the package is copied to
# OUTPUT. Uses the compiler cache where the caller set it up.
set -euo pipefail
source=$1 commit=$2 work=$3 output=$4
rm -rf "$work"
mkdir -p "$work/source"
git -C "$source" archive "$commit" | tar -x -C "$work/source"
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then export CCACHE_BASEDIR=$work/source; fi
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH LC_ALL=C.UTF-8 TZ=UTC
cd "$work/source"
cmake --preset release >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
cmake --build build-release --parallel 2 >"$work/build.log" 2>&1 || { tail -n 50 "$work/build.log" >&2; exit 1; }
cpack --config build-release/CPackConfig.cmake -B build-release/package >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
cp build-release/package/kalkulacka_*_amd64.deb "$output"
