#!/usr/bin/env bash
# A soak run, by hand (not in CI): plays the stress scene and a Survival game at Hard for thirty
# minutes of simulated time each, headless with fixed frame steps (so faster than real time) and
# with the mixer's audio thread live, and samples the game's resident memory at every simulated
# minute. Reports the growth from the end of minute 2 to the end of the run, which must stay
# under 2 %, and any sanitizer or heap message; exits 1 when either run fails.
#
#   scripts/soak.sh [BUILD_DIR]
#
# BUILD_DIR (default build-release) holds void-sentry and data/. SOAK_MINUTES (30), SOAK_STEP_MS
# (50) and SOAK_SIZE (256x192) change the run; the environment passes through to the game, so
#   GLIBC_TUNABLES=glibc.malloc.check=3 LD_PRELOAD=libc_malloc_debug.so.0 scripts/soak.sh
# soaks with glibc's heap checks.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-release}
[[ $build = /* ]] || build=$repo/$build
game=$build/void-sentry
data=$build/data
if [[ ! -x $game || ! -d $data ]]; then
  echo "soak: no void-sentry and data/ in $build" >&2
  exit 2
fi
readonly minutes=${SOAK_MINUTES:-30}
readonly step_ms=${SOAK_STEP_MS:-50}
readonly size=${SOAK_SIZE:-256x192}
readonly per_minute=$((60000 / step_ms))
readonly frames=$((minutes * per_minute))
readonly baseline_minute=2
if ((minutes <= baseline_minute)); then
  echo "soak: SOAK_MINUTES must be more than $baseline_minute" >&2
  exit 2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/soak.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

# Survival: Space dismisses the briefing, then fire is held and the ship turns left all along.
printf '12 key down SPACE\n13 key up SPACE\n16 key down SPACE\n16 key down A\n' >"$work/survival.txt"

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }

# One soak: the game writes a small picture at the last frame of every simulated minute; each
# picture is the cue to sample its resident memory. The game plays one more minute after the last
# picture, so that it is still there to be sampled.
soak() {
  local name=$1
  shift
  local shots=() minute
  for ((minute = 1; minute <= minutes; ++minute)); do
    shots+=(--screenshot "$((minute * per_minute - 1)):$work/$name-$minute.png")
  done
  local output=$work/$name.out status=0
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LP_NUM_THREADS=${LP_NUM_THREADS:-2} \
    XDG_DATA_HOME="$work/xdg-data" XDG_CONFIG_HOME="$work/xdg-config" \
    "$game" --headless --size "$size" --data "$data" --save-dir "$work/save-$name/" --fixed-step "$step_ms" \
    --frames "$((frames + per_minute))" --report "$work/$name.json" "$@" "${shots[@]}" >"$output" 2>&1 &
  local pid=$! samples=()
  for ((minute = 1; minute <= minutes; ++minute)); do
    while [[ ! -e $work/$name-$minute.png ]] && kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
    local rss
    rss=$(rss_kib "$pid")
    [[ -e $work/$name-$minute.png && $rss -gt 0 ]] || break
    samples+=("$rss")
  done
  wait "$pid" || status=$?
  local findings
  findings=$(grep -E -c 'Sanitizer|runtime error|malloc|free\(\)|corrupted|double free' "$output" || true)
  echo "$name: exit $status, ${#samples[@]} of $minutes samples, $findings sanitizer or heap messages," \
    "ends on $(grep -o '"screen": *"[A-Za-z]*"' "$work/$name.json" 2>/dev/null | cut -d'"' -f4 || echo "no report")"
  echo "  VmRSS by minute (MiB): $(printf '%s\n' "${samples[@]}" | awk '{ printf "%.1f ", $1 / 1024 }')"
  local verdict=ok
  if ((${#samples[@]} < minutes)); then
    verdict=FAILED
  else
    local base=${samples[baseline_minute - 1]} last=${samples[minutes - 1]} peak
    peak=$(printf '%s\n' "${samples[@]:baseline_minute}" | sort -n | tail -1)
    local growth
    growth=$(awk -v a="$base" -v b="$last" 'BEGIN { printf "%.2f", (b - a) * 100 / a }')
    echo "  growth after minute $baseline_minute: $growth % (peak $(awk -v a="$base" -v p="$peak" \
      'BEGIN { printf "%.2f", (p - a) * 100 / a }') %)"
    awk -v g="$growth" 'BEGIN { exit !(g < 2) }' || verdict=FAILED
  fi
  if ((status != 0 || findings != 0)); then
    verdict=FAILED
    grep -E -m5 'Sanitizer|runtime error|malloc|free\(\)|corrupted|double free' "$output" | sed 's/^/  /' || true
  fi
  echo "  $verdict"
  [[ $verdict = ok ]]
}

failed=0
soak stress --timedemo stress || failed=1
soak survival --survival earth:hard --script "$work/survival.txt" || failed=1
exit $failed
