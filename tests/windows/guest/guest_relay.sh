#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# guest_relay.sh RESULTS COMMAND [ARGUMENTS...]
# Every Windows test goes through here where its programs run in the test
# guest. In the guest (KALKULACKA_IN_GUEST=1) it runs COMMAND, showing its
# output as it comes, and keeps output and exit code in RESULTS under a name
# made from the command line. On the host it gives back what the guest kept
# for the same command line: the output, then the exit code. Commands that a
# relayed command starts itself run directly.
set -uo pipefail
results=$1
shift
key=$(printf '%s\0' "$@" | sha1sum | cut -c1-40)
log=$results/$key.log code=$results/$key.code

if [ "${KALKULACKA_RELAYED:-}" = 1 ]; then
  exec "$@"
fi
if [ "${KALKULACKA_IN_GUEST:-}" = 1 ]; then
  mkdir -p "$results"
  printf '%q ' "$@" >"$results/$key.command"
  rm -f "$code"
  export KALKULACKA_RELAYED=1
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  echo "$status" >"$code"
  exit "$status"
fi

if [ ! -f "$code" ]; then
  echo "FAIL the test guest gave back no result for: $(printf '%q ' "$@")"
  if [ -f "$log" ]; then
    echo "--- its output in the guest, which it did not finish:"
    cat "$log"
  fi
  echo "(the guest's test log: $results/job.log; its console: $results/console.log)"
  exit 1
fi
cat "$log"
status=$(cat "$code")
[ "$status" = 0 ] || echo "(in the test guest: exit code $status)"
exit "$status"
