#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release of the checked-out commit twice, with ./scripts/release
# in this tree and in a clone of the same commit at another path, and
# compares the two dist/ folders byte for byte. On a difference it shows
# what differs with diffoscope and fails. The first build compiles through
# the compiler cache the test builds share, where ccache is installed; the
# second runs without it, so that it compiles everything itself: an object
# of the first that held a path or a time of an earlier build would differ.
# Then checks the release files (release_files_test.sh).
# Usage: tests/release/reproducible_release.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../lib.sh
source "$here/tests/lib.sh"
cd "$here"
commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  fail "uncommitted changes; the release check compares builds of a commit"
fi

declare other
make_scratch other
echo "=== first build: $here"
first_started=$SECONDS
if command -v ccache >/dev/null; then
  env CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache \
    CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=true ./scripts/release
else
  ./scripts/release
fi
first_time=$((SECONDS - first_started))

echo "=== second build: $other/elsewhere/kalkulacka"
git clone -q --no-hardlinks "$here" "$other/elsewhere/kalkulacka"
git -C "$other/elsewhere/kalkulacka" checkout -q --detach "$commit"
second_started=$SECONDS
(cd "$other/elsewhere/kalkulacka" && env CCACHE_DISABLE=1 ./scripts/release)
second_time=$((SECONDS - second_started))
echo "release time: first $first_time s, second (without ccache) $second_time s"

first=$here/dist second=$other/elsewhere/kalkulacka/dist
diff <(cd "$first" && ls) <(cd "$second" && ls) || fail "the two dist/ folders hold different files"
differing=()
for file in "$first"/*; do
  name=$(basename "$file")
  if cmp -s "$file" "$second/$name"; then
    echo "ok: identical $name ($(stat -c %s "$file") bytes)"
  else
    differing+=("$name")
  fi
done
if [ ${#differing[@]} -gt 0 ]; then
  for name in "${differing[@]}"; do
    echo "--- $name differs:"
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$first/$name" "$second/$name" | head -n 200 || true
    else
      cmp "$first/$name" "$second/$name" || true
    fi
  done
  fail "the release is not reproducible: ${differing[*]}"
fi
echo "ok: two builds at different paths give the same dist/"
"$here/tests/release/release_files_test.sh" "$first"
