#!/usr/bin/env bash
# deb_hardening.sh SCRATCH: both packaged programs are built with the hardening of Debian's own
# packages (position-independent, stack protector, fortified functions, read-only relocations,
# immediate binding), as hardening-check (devscripts) reads them. Skipped (status 77) only where
# hardening-check is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
scratch=$1
if ! command -v hardening-check >/dev/null; then
  echo "SKIPPED: hardening-check is not installed; scripts/install-deps.sh installs devscripts"
  exit 77
fi
root=$scratch/hardening
rm -rf "$root" && dpkg-deb -x "$(echo "$scratch"/void-sentry_*.deb)" "$root"
# Control-flow protection is marked on a program only when every object linked into it has the
# mark; Debian 12's C library start files (Scrt1.o) have none, so no program built there has it,
# Debian's own included. It is required wherever the start files carry it.
relax=(--nocfprotection)
if readelf -n "$(gcc -print-file-name=Scrt1.o)" | grep -q 'IBT'; then relax=(); fi
status=0
hardening-check "${relax[@]}" "$root/usr/games/void-sentry" "$root/usr/games/void-sentry-unpack" || status=$?
(( status == 0 )) || fail "hardening-check found a protection missing (status $status)"
