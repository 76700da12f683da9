#!/usr/bin/env bash
# A short ThreadSanitizer run for CI: builds the game and its data with ThreadSanitizer (clang,
# build-tsan, no tests or benchmarks) and plays one short scripted mission of every side with the
# mixer's audio thread live (SDL's disk driver writes the mix to a scratch file), then fails on
# any ThreadSanitizer report.
#
#   scripts/tsan-smoke.sh [BUILD_DIR]
#
# BUILD_DIR defaults to build-tsan in the repository. TSAN_SMOKE_FRAMES sets the frames of 50 ms
# per mission (400: twenty seconds of play, from the briefing through the first fights).
# llvmpipe draws on the main thread (LP_NUM_THREADS=0): its rasteriser threads race on their own
# frame fences inside Mesa, which the game cannot reach, so with them every run would report that
# race. Without them the only threads are the game's and the mixer's, and no suppression is needed.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-tsan}
[[ $build = /* ]] || build=$repo/$build
readonly frames=${TSAN_SMOKE_FRAMES:-400}
readonly missions=(earth:2:medium vudariian:6:medium blackfaith:3:medium lords:4:medium)

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVS_TSAN=ON -DVS_TESTS=OFF -DVS_BENCH=OFF -DVS_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j2 --target void-sentry game_data

work=$(mktemp -d "${TMPDIR:-/tmp}/tsan-smoke.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

# Space dismisses the briefing and then fires; the pointer circles the ship; Escape opens the
# pause menu (every sound stops) and closes it again (they resume), twice.
awk -v last="$frames" 'BEGIN {
  print "5 key down SPACE"; print "6 key up SPACE"; print "8 key down SPACE"
  for (f = 10; f < last; f += 8) {
    a = f * 0.05
    printf "%d mouse %d %d\n", f, 496 + int(300 * cos(a)), 368 + int(300 * sin(a))
  }
  for (p = 1; p <= 2; ++p) {
    f = int(last * p / 3)
    printf "%d key down ESCAPE\n%d key up ESCAPE\n%d key down ESCAPE\n%d key up ESCAPE\n", f, f + 1, f + 20, f + 21
  }
}' >"$work/script.txt"

failed=0
for mission in "${missions[@]}"; do
  name=${mission//:/-}
  mix=$work/$name.raw
  output=$work/$name.out
  status=0
  env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$mix" LP_NUM_THREADS=0 \
    TSAN_OPTIONS="halt_on_error=0:exitcode=66:second_deadlock_stack=1" \
    XDG_DATA_HOME="$work/xdg-data" XDG_CONFIG_HOME="$work/xdg-config" \
    "$build/void-sentry" --headless --size 256x192 --data "$build/data" --mission "$mission" --fixed-step 50 \
    --frames "$frames" --script "$work/script.txt" --report "$work/$name.json" >"$output" 2>&1 || status=$?
  reports=$(grep -c 'WARNING: ThreadSanitizer' "$output" || true)
  mixed=$(stat -c %s "$mix" 2>/dev/null || echo 0)
  printf '%-22s exit=%-3s reports=%-3s mixed=%s bytes\n' "$mission" "$status" "$reports" "$mixed"
  if [[ $status -ne 0 || $reports -ne 0 || $mixed -eq 0 || ! -s $work/$name.json ]]; then
    failed=1
    sed -n '1,200p' "$output"
  fi
done
[[ $failed -eq 0 ]] && echo "tsan-smoke: no ThreadSanitizer report"
exit $failed
