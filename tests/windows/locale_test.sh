#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# locale_test.sh RUN_UNDER_WINE PREFIX PROBE.exe WORK_DIRECTORY LOCALE EXPECTED_START \
#   [SDECIMAL STHOUSAND EXPECTED_START_AFTER EXPECTED_CHANGED]
# Runs the locale probe under Wine, with the prefix PREFIX that the locale
# tests share (they run one at a time), in the Unix locale LOCALE (generated
# with localedef into WORK_DIRECTORY; every Wine process, the server too,
# runs in it) and compares its start-up reading. With the optional values it then sets sDecimal and sThousand in the user's
# "Control Panel\International" registry key, starts the probe again,
# broadcasts WM_SETTINGCHANGE and compares both readings.
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
run_under_wine=$1 prefix=$2 probe=$3 work=$4 locale=$5 expected_start=$6
shift 6
mkdir -p "$work/locales"
if [ ! -d "$work/locales/$locale" ]; then
  localedef -i "${locale%%.*}" -f UTF-8 "$work/locales/$locale"
fi
export LOCPATH=$work/locales
export LC_ALL=$locale LANG=$locale
# The prefix's server is stopped so that the next programs, the server too,
# run in this locale.
"$run_under_wine" "$prefix" "$probe" --start >/dev/null  # creates the prefix for the probe
stop_wine "$prefix"
key='HKCU\Control Panel\International'
# No changed separators left from an earlier run.
for value in sDecimal sThousand; do
  "$run_under_wine" "$prefix" reg delete "$key" /v $value /f >/dev/null 2>&1 || true
done

check() {  # check WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
  echo "ok   $1: $3"
}

check "start-up reading in $locale" "$expected_start" \
  "$("$run_under_wine" "$prefix" "$probe" --start | tr -d '\r')"
[ $# -ge 4 ] || { echo PASS; exit 0; }

# The probe's window, which the broadcast reaches, needs an X server.
start_private_x_server x_server -screen 0 640x480x24
at_exit "stop_wine '$prefix'"
stop_wine "$prefix"

# The two values come with escapes ("\\xc2\\xa0" for a no-break space).
"$run_under_wine" "$prefix" reg add "$key" /v sDecimal /d "$(printf '%b' "$1")" /f >/dev/null
"$run_under_wine" "$prefix" reg add "$key" /v sThousand /d "$(printf '%b' "$2")" /f >/dev/null

output=$work/probe-$locale.out
declare probe_pid
start_under_wine probe_pid "$run_under_wine" "$prefix" "$probe" >"$output"
at_failure "cat '$output'"
# The probe says "ready" once its window is there to receive the broadcast.
wait_until --while-running "$probe_pid" 180 "the probe is ready" grep -q ready "$output"
"$run_under_wine" "$prefix" "$probe" --broadcast
wait "$probe_pid" || fail "the probe did not end normally"
check "start-up reading after the change" "$3" "$(tr -d '\r' <"$output" | grep '^start')"
check "reading after WM_SETTINGCHANGE" "$4" "$(tr -d '\r' <"$output" | grep '^changed')"
echo PASS
