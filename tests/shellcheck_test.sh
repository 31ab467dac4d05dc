#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: tests/shellcheck_test.sh SOURCE_FOLDER
# Every shell script of the repository passes shellcheck with no remark at
# all, with the settings of the repository's .shellcheckrc. A shell script is
# a committed file named *.sh or starting with a bash or sh #! line.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
cd "$1"
command -v shellcheck >/dev/null || fail "shellcheck is not installed (Debian package shellcheck)"

scripts=()
while IFS= read -r -d '' file; do
  if [[ $file == *.sh ]] || head -n 1 "$file" | grep -Eq '^#!(/usr)?/bin/(env )?(ba)?sh\b'; then
    scripts+=("$file")
  fi
done < <(if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard
else
  find . -mindepth 1 \( -name '.*' -o -name 'build*' -o -name dist -o -name artifacts \) -prune -o -type f -printf '%P\0'
fi)
[ ${#scripts[@]} -gt 0 ] || fail "no shell script found in $1"

# One shellcheck for them all: a script's sourced files are read once, not
# once for every script that sources them, which keeps the test short on a
# busy machine.
shellcheck "${scripts[@]}" || fail "shellcheck has remarks on the scripts above (${#scripts[@]} checked)"
echo "all ${#scripts[@]} shell scripts pass shellcheck"
echo PASS
