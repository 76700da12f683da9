#!/usr/bin/env bash
# deb_build.sh PACKAGE_TREE SCRATCH: cpack makes the two .deb packages and the .tar.gz of a
# Release tree with the games layout, for the package tests that follow.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
tree=$1 scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch"
cpack --config "$tree/CPackConfig.cmake" -G "DEB;TGZ" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$scratch/cpack.log")"
for pattern in 'void-sentry_*.deb' 'void-sentry-data_*_all.deb' 'void-sentry-*-Linux.tar.gz'; do
  compgen -G "$scratch/$pattern" >/dev/null || fail "cpack made no $pattern: $(ls "$scratch")"
done
(cd "$scratch" && du -h ./*.deb ./*.tar.gz)
