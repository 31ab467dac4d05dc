#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run_guest.sh IMAGE RESULTS BOOT_DEADLINE RUN_DEADLINE SHARE... -- COMMAND...
# Starts the test guest built by build_image.sh in IMAGE (software-emulated:
# no KVM is needed) with each SHARE folder mounted at its own path, runs
# COMMAND there in the folder it is started from, with KALKULACKA_IN_GUEST=1,
# and brings back its exit code. Its output goes to RESULTS/job.log and the
# guest's console to RESULTS/console.log; RESULTS is emptied first. Fails if
# the guest has not started its job BOOT_DEADLINE seconds after it was
# started, or has not ended RUN_DEADLINE seconds after that.
set -euo pipefail
# shellcheck source=../../lib.sh
source "$(dirname "$0")/../../lib.sh"
image=$(realpath "$1") results=$(realpath -m "$2") boot_deadline=$3 run_deadline=$4
shift 4
shares=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  shares+=("$(realpath "$1")")
  shift
done
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: run_guest.sh IMAGE RESULTS BOOT_DEADLINE RUN_DEADLINE SHARE... -- COMMAND..." >&2; exit 2; }

for part in vmlinuz initrd.img root.ext4; do
  [ -f "$image/$part" ] || fail "no test guest in $image (no $part): it is built with the Windows build, as root"
done
rm -rf "$results"
mkdir -p "$results"
{
  echo "cut -d' ' -f1 /proc/uptime >$(printf '%q' "$results/uptime")"
  echo "cd $(printf '%q' "$PWD")"
  echo "export KALKULACKA_IN_GUEST=1"
  printf '%q ' "$@"
  echo ">$(printf '%q' "$results/job.log") 2>&1"
} >"$results/job"

append="root=/dev/vda rw init=/sbin/kalkulacka-guest-init console=ttyS0 panic=-1 quiet"
append+=" kalkulacka.job=$results/job kalkulacka.status=$results"
virtfs=()
for index in "${!shares[@]}"; do
  case ${shares[index]} in *[[:space:]]*) echo "FAIL a share's path has a blank: ${shares[index]}"; exit 1 ;; esac
  virtfs+=(-virtfs "local,path=${shares[index]},mount_tag=share$index,security_model=none,id=share$index")
  append+=" kalkulacka.share=share$index:${shares[index]}"
done

# -cpu max without SMAP: QEMU 7.2 emulating SMAP makes the guest kernel oops
# on every 32-bit Wine process.
started=$SECONDS
qemu-system-x86_64 -nodefaults -no-user-config -no-reboot -display none \
  -accel tcg,thread=multi -cpu max,-smap -smp "${KALKULACKA_GUEST_CPUS:-2}" -m 2048 \
  -kernel "$image/vmlinuz" -initrd "$image/initrd.img" -append "$append" \
  -drive "file=$image/root.ext4,format=raw,if=virtio,cache=unsafe" \
  "${virtfs[@]}" -serial "file:$results/console.log" </dev/null >"$results/qemu.log" 2>&1 &
qemu=$!
at_exit "stop_process $qemu"
at_failure "echo \"--- the guest's console (last lines):\"; tail -30 '$results/console.log'; tail -5 '$results/qemu.log'"
echo "Test guest started; it must start its job within $boot_deadline s and end it within $run_deadline s more"

wait_until --while-running "$qemu" "$boot_deadline" "the test guest started its job" test -f "$results/booted"
booted=$SECONDS
echo "Test guest booted in $((booted - started)) s"

declare qemu_code
wait_for_end "$run_deadline" "$qemu" qemu_code "the job in the test guest"
[ "$qemu_code" = 0 ] || echo "(QEMU ended with exit code $qemu_code)"
[ -f "$results/exit-code" ] || fail "the test guest ended without giving back its job's exit code"
code=$(cat "$results/exit-code")
cat "$results/job.log"
echo "The guest's kernel had run $(cat "$results/uptime" 2>/dev/null) s when the job started"
echo "Job in the test guest ended with exit code $code after $((SECONDS - booted)) s" \
  "($((SECONDS - started)) s with the boot)"
exit "$code"
