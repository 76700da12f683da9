#!/usr/bin/env bash
# deb_lintian.sh SCRATCH: lintian, Debian's package checker, finds no error and no warning in
# either package (its notes and pedantic remarks are printed, not failed on). Skipped (status 77)
# only where lintian is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
scratch=$1
if ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed; scripts/install-deps.sh installs it"
  exit 77
fi
status=0
lintian --info --display-info --pedantic --fail-on error,warning "$scratch"/*.deb >"$scratch/lintian.txt" 2>&1 || status=$?
cat "$scratch/lintian.txt"
(( status == 0 )) || fail "lintian found errors or warnings (status $status)"
echo "deb_lintian: no error and no warning in $(cd "$scratch" && echo ./*.deb)"
