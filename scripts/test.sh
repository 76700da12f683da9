#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets (clang), the Release configuration a packager
# builds (with its tests compiled) and the sanitised test build (gcc), and runs the whole test
# suite through ctest: unit tests, end-to-end runs and short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi

# Layout first: every C++ source must already be in the repository's clang-format style.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVS_WERROR=ON \
  -DVS_FUZZ=ON -DVS_TESTS=OFF -DVS_BENCH=OFF -DVS_DATA=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j "$jobs"

# Every build type must build: the Release configuration compiles everything, tests included. It
# is configured as a Debian packager would (Debian's games layout, with its data), and the test
# build checks the packages made from it.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVS_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games "${launcher[@]}" >/dev/null
cmake --build build-release -j "$jobs"

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVS_SANITIZE=ON -DVS_WERROR=ON \
  -DVS_FUZZ_DIR="$PWD/build-fuzz" -DVS_PACKAGE_BUILD_DIR="$PWD/build-release" "${launcher[@]}" >/dev/null
cmake --build build-test -j "$jobs"
# The game's sources through clang-tidy's checks (.clang-tidy), with the test build's compile commands.
run-clang-tidy -p build-test -j "$jobs" -quiet "$PWD/src/" >build-test/clang-tidy.log 2>&1 ||
  { grep -E "error:|warning:" build-test/clang-tidy.log; exit 1; }
# The game built with ThreadSanitizer plays a short mission of every side with the mixer live.
TSAN_SMOKE_DATA="$PWD/build-test/data" scripts/tsan-smoke.sh build-tsan
cd build-test
ctest --output-on-failure -j "$jobs" --timeout 900
