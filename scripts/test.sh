#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets (clang), the Release configuration a packager
# builds (with its tests compiled), the sanitised test build (gcc) and the Windows release (MinGW,
# its tests run under Wine), and runs the whole test suite through ctest: unit tests, end-to-end
# runs, short fuzz runs, and the Windows programs against the Linux ones. Each stage's time is
# printed at the end (and kept in build-test/stage-times.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
times=()
stage_start=$SECONDS
# Ends the current stage: its name and seconds go into the summary.
stage() {
  times+=("$(printf '%-34s %5d s' "$1" $((SECONDS - stage_start)))")
  stage_start=$SECONDS
}
summary() {
  mkdir -p "$root/build-test"
  printf '%s\n' "${times[@]}" "$(printf '%-34s %5d s' total "$SECONDS")" | tee "$root/build-test/stage-times.txt" >&2
}
trap summary EXIT

scripts/install-deps.sh
scripts/install-deps.sh windows
stage "packages"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
# The tests' precompiled header is cached too: its content, not its time stamps, decides.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths inside the tree are hashed relative to it, so a checkout elsewhere reuses the same objects.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

# Layout first: every C++ source must already be in the repository's clang-format style.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVS_WERROR=ON \
  -DVS_FUZZ=ON -DVS_TESTS=OFF -DVS_BENCH=OFF -DVS_DATA=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j "$jobs"
stage "fuzz targets (clang)"

# The Release configuration a Debian packager builds (Debian's games layout): the programs and
# their data, warnings as errors; the test build checks the packages made from it. Its tests are
# the test build's, so they are not compiled a second time here.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVS_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games -DVS_TESTS=OFF -DVS_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-release -j "$jobs"
stage "release build"

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVS_SANITIZE=ON -DVS_WERROR=ON \
  -DVS_FUZZ_DIR="$PWD/build-fuzz" -DVS_PACKAGE_BUILD_DIR="$PWD/build-release" "${launcher[@]}" >/dev/null
cmake --build build-test -j "$jobs"
stage "sanitised test build"
# The game's sources through clang-tidy's checks (.clang-tidy), with the test build's compile commands.
run-clang-tidy -p build-test -j "$jobs" -quiet "$PWD/src/" >build-test/clang-tidy.log 2>&1 ||
  { grep -E "error:|warning:" build-test/clang-tidy.log; exit 1; }
stage "clang-tidy"
# The game built with ThreadSanitizer plays a short mission of every side with the mixer live.
TSAN_SMOKE_DATA="$PWD/build-test/data" scripts/tsan-smoke.sh build-tsan
stage "thread sanitizer smoke run"

# The Windows release, its data and icon taken from the test build's generator.
VS_HOST_BUILD="$PWD/build-test" scripts/build-windows.sh
stage "windows build"

(cd build-test && VS_WINDOWS_BUILD="$root/build-windows" ctest --output-on-failure -j "$jobs" --timeout 900)
stage "linux tests"
(cd build-windows && ctest --output-on-failure -j "$jobs" --timeout 900)
stage "windows tests (wine)"
