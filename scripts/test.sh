#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets (clang) and the sanitised test build (gcc),
# and runs the whole test suite through ctest: unit tests, end-to-end runs and short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVS_FUZZ=ON -DVS_TESTS=OFF -DVS_BENCH=OFF -DVS_DATA=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVS_SANITIZE=ON \
  -DVS_FUZZ_DIR="$PWD/build-fuzz" >/dev/null
cmake --build build-test -j "$jobs"
cd build-test
ctest --output-on-failure -j "$jobs" --timeout 900
