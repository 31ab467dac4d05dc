#!/usr/bin/env bash
# locale_test.sh RUN_UNDER_WINE PROBE.exe WORK_DIRECTORY LOCALE EXPECTED_START \
#   [SDECIMAL STHOUSAND EXPECTED_START_AFTER EXPECTED_CHANGED]
# Runs the locale probe under Wine in the Unix locale LOCALE (generated with
# localedef into WORK_DIRECTORY; every Wine process, the server too, runs in
# it, with a prefix of its own) and compares its start-up reading. With the
# optional values it then sets sDecimal and sThousand in the user's
# "Control Panel\International" registry key, starts the probe again,
# broadcasts WM_SETTINGCHANGE and compares both readings.
set -euo pipefail
run_under_wine=$1 probe=$2 work=$3 locale=$4 expected_start=$5
mkdir -p "$work/locales"
if [ ! -d "$work/locales/$locale" ]; then
  localedef -i "${locale%%.*}" -f UTF-8 "$work/locales/$locale"
fi
export LOCPATH=$work/locales LC_ALL=$locale LANG=$locale
prefix=$work/wineprefix-$locale
# A fresh prefix each run: the registry key changed below must start unset.
[ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix" "$prefix.lock"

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

key='HKCU\Control Panel\International'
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
