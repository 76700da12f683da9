#!/usr/bin/env bash
# Plays every campaign row (4 sides x 14 levels) and the Survival row of each side at every
# difficulty for three minutes of simulated play each (3600 frames of 50 ms), headless at
# 256x192, two runs at a time. The script dismisses the briefing and fires while the pointer
# circles the ship. Run by hand, not in CI:
#
#   scripts/campaign_matrix.sh [BUILD_DIR] [SIDE:LEVEL:DIFFICULTY ...]
#
# BUILD_DIR (default build-rel, relative to the repository) holds void-sentry and data/. Runs
# named after it (for example earth:3:easy, lords:survival:hard) replace the whole matrix.
# One line per run: side, level, difficulty, exit status, complete/failed, levelIndex after,
# wall seconds, level-load and median frame milliseconds ("-" when the report has none), peak
# resident memory of the run in megabytes (MiB, to a tenth), sanitizer findings.
# The blank timedemo (a cleared frame) runs before and after the matrix, and its median frame is
# printed beside the figures: frame times compare between runs only when it is low (under 0.5 ms
# on a quiet machine). Ends with a summary; the exit status is 1 when any run crashed (non-zero exit status, a
# sanitizer finding or no report).
#
# The environment changes the measure: MATRIX_JOBS runs at a time (2), MATRIX_FRAMES per run
# (3600), MATRIX_SIZE of the picture (256x192), MATRIX_LP_THREADS for llvmpipe (1) and
# MATRIX_TIMEOUT, the seconds after which a run counts as hung (600): it is then aborted, so
# that it leaves a core file when core dumps are on, and its line shows exit=124. Each
# line also gives the median frame time, so for example
#   MATRIX_JOBS=1 MATRIX_SIZE=1024x768 MATRIX_FRAMES=400 MATRIX_LP_THREADS=2 \
#     scripts/campaign_matrix.sh build-rel earth:1:medium ...
# measures the frame rate of missions as a player sees them. The game inherits the environment,
# so glibc's heap checks can be put around every run (LD_PRELOAD=libc_malloc_debug.so.0
# GLIBC_TUNABLES=glibc.malloc.check=3 MALLOC_PERTURB_=165; with ulimit -c unlimited an abort
# leaves a core file).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-rel}
[[ $# -gt 0 ]] && shift
[[ $build = /* ]] || build=$repo/$build
game=$build/void-sentry
data=$build/data
if [[ ! -x $game || ! -d $data ]]; then
  echo "campaign_matrix: no void-sentry and data/ in $build" >&2
  exit 2
fi
command -v python3 >/dev/null || { echo "campaign_matrix: python3 is needed to read the reports" >&2; exit 2; }

readonly frames=${MATRIX_FRAMES:-3600}
readonly size=${MATRIX_SIZE:-256x192}
readonly lp_threads=${MATRIX_LP_THREADS:-1}
readonly run_limit=${MATRIX_TIMEOUT:-600}
readonly step_ms=50
work=$(mktemp -d "${TMPDIR:-/tmp}/campaign-matrix.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

# Space at frame 12 dismisses the briefing (it takes no key while it fades in, about 400 ms);
# pressed again from frame 16 it fires; the pointer circles the ship.
awk -v last="$frames" 'BEGIN {
  print "12 key down SPACE"
  print "13 key up SPACE"
  print "16 key down SPACE"
  for (f = 10; f < last; f += 8) {
    a = f * 0.05
    x = 496 + 300 * cos(a); y = 368 + 300 * sin(a)
    printf "%d mouse %d %d\n", f, (x < 0 ? -int(-x + 0.5) : int(x + 0.5)), (y < 0 ? -int(-y + 0.5) : int(y + 0.5))
  }
}' >"$work/script.txt"

runs=()
if [[ $# -gt 0 ]]; then
  for run in "$@"; do
    if [[ ! $run =~ ^(earth|vudariian|blackfaith|lords|[0-3]):([1-9]|1[0-4]|survival):(easy|medium|hard)$ ]]; then
      echo "campaign_matrix: not a run: $run (SIDE:LEVEL:DIFFICULTY, LEVEL 1..14 or survival)" >&2
      exit 2
    fi
    runs+=("$run")
  done
else
  for side in earth vudariian blackfaith lords; do
    for level in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 survival; do
      for difficulty in easy medium hard; do runs+=("$side:$level:$difficulty"); done
    done
  done
fi

# The report's outcome: complete, failed, levelIndex, mission.loadMs and the median frame time,
# "-" where missing.
read_report() {
  python3 - "$1" <<'EOF'
import json, sys
try:
    with open(sys.argv[1]) as f:
        report = json.load(f)
except (OSError, ValueError):
    print("- - - - -")
    sys.exit(0)
mission = report.get("mission", {})
def text(value):
    if value is None:
        return "-"
    if isinstance(value, bool):
        return "yes" if value else "no"
    if isinstance(value, float):
        return "%.1f" % value
    return str(value)
frame_ms = report.get("timing", {}).get("frameMs", {}).get("median")
print(text(mission.get("complete")), text(mission.get("failed")),
      text(report.get("game", {}).get("levelIndex")), text(mission.get("loadMs")), text(frame_ms))
EOF
}

# Runs a command and writes its peak resident memory (the kernel's high-water mark of the
# process, in megabytes) to the file given first; exits with the command's status.
peak_mb() {
  python3 - "$@" <<'EOF'
import resource, subprocess, sys
status = subprocess.call(sys.argv[2:])
with open(sys.argv[1], "w") as out:
    print("%.1f" % (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024), file=out)
sys.exit(status if status >= 0 else 128 - status)
EOF
}

# One run: plays it and prints its line; a crash also leaves a marker file.
run_one() {
  local run=$1 side level difficulty quick name
  IFS=: read -r side level difficulty <<<"$run"
  if [[ $level = survival ]]; then quick=(--survival "$side:$difficulty"); else quick=(--mission "$run"); fi
  name=${run//:/-}
  local report=$work/$name.json output=$work/$name.out
  local start end status=0
  start=$(date +%s.%N)
  peak_mb "$work/$name.peak" timeout -s ABRT -k 30 "$run_limit" env SDL_AUDIODRIVER=dummy LP_NUM_THREADS="$lp_threads" \
    ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 "LSAN_OPTIONS=suppressions=$repo/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$game" --headless --size "$size" --data "$data" "${quick[@]}" --fixed-step "$step_ms" \
    --frames "$frames" --script "$work/script.txt" --report "$report" >"$output" 2>&1 || status=$?
  end=$(date +%s.%N)
  local complete failed level_after load_ms frame_ms
  read -r complete failed level_after load_ms frame_ms < <(read_report "$report")
  [[ $load_ms = - ]] || load_ms+=ms
  [[ $frame_ms = - ]] || frame_ms+=ms
  local peak
  peak=$(cat "$work/$name.peak" 2>/dev/null || echo -)
  local finding
  finding=$(grep -m1 -E 'Sanitizer|runtime error' "$output" | cut -c1-160 || true)
  [[ -n $finding ]] || finding=-
  if [[ $status -ne 0 || $finding != - || ! -s $report ]]; then : >"$work/$name.crashed"; fi
  printf '%-10s %-8s %-6s exit=%-3s complete=%-3s failed=%-3s levelIndex=%-2s %6.1fs load=%s frame=%s peak=%sMB %s\n' \
    "$side" "$level" "$difficulty" "$status" "$complete" "$failed" "$level_after" \
    "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" "$load_ms" "$frame_ms" "$peak" "$finding"
}
export -f run_one read_report peak_mb
export work repo game data frames size lp_threads step_ms run_limit

# The median frame of the blank timedemo, at the matrix's size and llvmpipe threads.
blank_frame() {
  env SDL_AUDIODRIVER=dummy LP_NUM_THREADS="$lp_threads" "$game" --headless --size "$size" --data "$data" \
    --timedemo blank 2>/dev/null | sed -n 's/.*(median \([0-9.]*\)).*/\1/p' | head -1
}

echo "campaign_matrix: blank frame before ${size}: $(blank_frame) ms"
printf '%s\n' "${runs[@]}" | xargs -P "${MATRIX_JOBS:-2}" -I{} bash -c 'run_one "$1"' _ {}

echo "campaign_matrix: blank frame after ${size}: $(blank_frame) ms"
crashed=$(find "$work" -name '*.crashed' | wc -l)
echo "campaign_matrix: ${#runs[@]} runs, $crashed crashed"
[[ $crashed -eq 0 ]]
