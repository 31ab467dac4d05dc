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
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
key='HKCU\Control Panel\International'
# No changed separators left from an earlier run.
for value in sDecimal sThousand; do
  "$run_under_wine" "$prefix" reg delete "$key" /v $value /f >/dev/null 2>&1 || true
done

check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL $1: expected [$2], got [$3]"
    exit 1
  fi
  echo "ok   $1: $3"
}

check "start-up reading in $locale" "$expected_start" \
  "$("$run_under_wine" "$prefix" "$probe" --start | tr -d '\r')"
[ $# -ge 4 ] || { echo PASS; exit 0; }

# The probe's window, which the broadcast reaches, needs an X server.
# shellcheck source=../private_x_server.sh
source "$(dirname "$0")/../private_x_server.sh"
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null; stop_private_x_server' EXIT
start_private_x_server -screen 0 640x480x24 || exit 1
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true

# The two values come as printf formats ("\\xc2\\xa0" for a no-break space).
"$run_under_wine" "$prefix" reg add "$key" /v sDecimal /d "$(printf "$1")" /f >/dev/null
"$run_under_wine" "$prefix" reg add "$key" /v sThousand /d "$(printf "$2")" /f >/dev/null

output=$work/probe-$locale.out
"$run_under_wine" "$prefix" "$probe" >"$output" &
probe_pid=$!
# The probe says "ready" once its window is there to receive the broadcast.
deadline=$((SECONDS + 180))
until grep -q ready "$output"; do
  kill -0 "$probe_pid" 2>/dev/null || { cat "$output"; echo "FAIL the probe ended before it was ready"; exit 1; }
  [ $SECONDS -lt $deadline ] || { cat "$output"; echo "FAIL the probe was not ready within 180 s"; exit 1; }
  sleep 0.2
done
"$run_under_wine" "$prefix" "$probe" --broadcast
wait "$probe_pid" || { cat "$output"; echo "FAIL the probe did not end normally"; exit 1; }
check "start-up reading after the change" "$3" "$(tr -d '\r' <"$output" | grep '^start')"
check "reading after WM_SETTINGCHANGE" "$4" "$(tr -d '\r' <"$output" | grep '^changed')"
echo PASS
