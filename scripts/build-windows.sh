#!/usr/bin/env bash
# Builds the Windows release from Linux: installs the MinGW-w64 cross compilers and Wine,
# cross-builds the libraries from Debian's source packages (once; cached), builds the two
# programs and the Windows tests, and makes build-windows/void-sentry-<version>-windows-x64.zip.
#
# The data directory and the icon come from a Linux build of the content generator: the one in
# $VS_HOST_BUILD (a build tree that has made its data/, as scripts/test.sh's build-test has), or
# else a small Release build in build-windows-host. VS_WINDOWS_TESTS=OFF skips the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
jobs=$(nproc)
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi

prefix=$(scripts/windows-deps.sh | tail -n 1)

host="${VS_HOST_BUILD:-}"
if [ -z "$host" ]; then
  host=$PWD/build-windows-host
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVS_TESTS=OFF -DVS_BENCH=OFF "${launcher[@]}" >/dev/null
  cmake --build "$host" -j "$jobs" --target game_data
fi
mkdir -p build-windows
# Libraries found in an older prefix would stay in the cache: a new prefix starts a fresh configuration.
if [ "$(cat build-windows/libraries-prefix 2>/dev/null)" != "$prefix" ]; then
  rm -f build-windows/CMakeCache.txt
  echo "$prefix" >build-windows/libraries-prefix
fi
"$host/tools/contentgen/contentgen" --windows-icon build-windows/void-sentry.ico

cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
  -DVS_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DVS_WERROR=ON \
  -DVS_HOST_DATA_DIR="$host/data" -DVS_WINDOWS_ICON="$PWD/build-windows/void-sentry.ico" \
  -DVS_TESTS="${VS_WINDOWS_TESTS:-ON}" -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh" \
  "${launcher[@]}" >/dev/null
cmake --build build-windows -j "$jobs"
(cd build-windows && cpack -G ZIP >/dev/null)
ls -l build-windows/void-sentry-*-windows-x64.zip
