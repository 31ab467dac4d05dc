#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# function_length_test.sh SOURCE_DIR [LIMIT]
# No function of the program's code in ui/ and conversion/ runs past LIMIT
# lines (50 unless given), as pmccabe counts them; tests, fuzzers and
# benchmarks are not the program. Lists every function over the limit.
set -euo pipefail
source "$(dirname "$0")/../../../tests/lib.sh"
source_dir=$1 limit=${2:-50}
cd "$source_dir"
# Read from the folders themselves, not from git: a copy of the sources
# without its history (a build root of another release) is checked too.
mapfile -t files < <(find ui conversion -type f \( -name '*.cpp' -o -name '*.h' \) |
  grep -Ev '/(tests|fuzz|benchmark)/' | sort)
[ "${#files[@]}" -gt 0 ] || fail "no program sources found under $source_dir"
command -v pmccabe >/dev/null || fail "pmccabe is not installed"
# pmccabe: modified and traditional complexity, statements, first line,
# lines, then file(line): function.
long=$(pmccabe "${files[@]}" | awk -v limit="$limit" '$5 > limit')
[ -z "$long" ] || fail "functions over $limit lines (fifth column):"$'\n'"$long"
echo "${#files[@]} files, no function over $limit lines"
echo PASS
