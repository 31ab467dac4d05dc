#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: enter_root.sh ROOT COMMAND...
# Runs COMMAND in the Debian root ROOT with /proc, /dev, this machine's X
# sockets and the kept downloads (ROOT.archives) mounted in it, with a bare
# environment (but DISPLAY). Run it in a mount namespace of its own (unshare
# --mount), which takes the mounts away when it ends.
root=$1
shift
mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
  mkdir -p "$root/tmp/.X11-unix" && mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" &&
  mount --bind "$root.archives" "$root/var/cache/apt/archives" &&
  exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive ${DISPLAY:+DISPLAY=$DISPLAY} "$@"
