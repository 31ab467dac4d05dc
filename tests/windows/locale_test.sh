#!/usr/bin/env bash
# locale_test.sh RUN_UNDER_WINE PROBE.exe WORK_DIRECTORY LOCALE EXPECTED_START \
#   [SDECIMAL STHOUSAND EXPECTED_START_AFTER EXPECTED_CHANGED]
# Runs the locale probe under Wine in the Unix locale LOCALE (generated with
# localedef into WORK_DIRECTORY; every Wine process, the server too, runs in
# it) and compares its start-up reading. With the
# optional values it then sets sDecimal and sThousand in the user's
# "Control Panel\International" registry key, starts the probe again,
# broadcasts WM_SETTINGCHANGE and compares both readings.
set -euo pipefail
run_under_wine=$1 probe=$2 work=$3 locale=$4 expected_start=$5
mkdir -p "$work/locales"
if [ ! -d "$work/locales/$locale" ]; then
  localedef -i "${locale%%.*}" -f UTF-8 "$work/locales/$locale"
fi
export LOCPATH=$work/locales
export LC_ALL=$locale LANG=$locale
# One prefix for all locale tests (they run one at a time); its server is
# stopped so that the next programs, the server too, run in this locale.
prefix=$work/wineprefix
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
[ $# -ge 9 ] || exit 0

# The probe's window, which the broadcast reaches, needs an X server.
exec 8< <(Xvfb -displayfd 9 -screen 0 640x480x24 -noreset -nolisten tcp 9>&1 2>/dev/null)
xvfb_pid=$!
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null; kill $xvfb_pid 2>/dev/null || true' EXIT
read -r -t 20 display <&8 || { echo "FAIL Xvfb did not start"; exit 1; }
export DISPLAY=:$display
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true

# The two values come as printf formats ("\\xc2\\xa0" for a no-break space).
"$run_under_wine" "$prefix" reg add "$key" /v sDecimal /d "$(printf "$6")" /f >/dev/null
"$run_under_wine" "$prefix" reg add "$key" /v sThousand /d "$(printf "$7")" /f >/dev/null

output=$work/probe-$locale.out
"$run_under_wine" "$prefix" "$probe" >"$output" &
probe_pid=$!
for _ in $(seq 100); do
  grep -q ready "$output" && break
  sleep 0.2
done
"$run_under_wine" "$prefix" "$probe" --broadcast
wait "$probe_pid" || { cat "$output"; echo "FAIL the probe did not end normally"; exit 1; }
check "start-up reading after the change" "$8" "$(tr -d '\r' <"$output" | grep '^start')"
check "reading after WM_SETTINGCHANGE" "$9" "$(tr -d '\r' <"$output" | grep '^changed')"
