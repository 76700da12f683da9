#!/usr/bin/env bash
# Long fuzzing by hand: runs every fuzz target (or the ones named) until it has made RUNS
# executions or spent SECONDS, whichever comes first, then merges what it found into the
# target's seed corpus in the repository: the seeds stay, and only inputs that reach new
# coverage are added.
#
#   scripts/fuzz-long.sh [BUILD_DIR] [TARGET ...]
#
# BUILD_DIR (default build-fuzz) is a VS_FUZZ build and holds fuzzers.txt. RUNS (10000000) and
# SECONDS_PER_TARGET (3600) set the limits; the targets run one after another at the lowest
# priority. One line per target: executions, seconds, crashes; a crash leaves its input in
# WORK_DIR/<target>/ (default /tmp/vs-fuzz-long) and makes the script exit 1.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fuzz}
[[ $# -gt 0 ]] && shift
[[ $build = /* ]] || build=$repo/$build
list=$build/fuzzers.txt
[[ -f $list ]] || { echo "fuzz-long: no fuzzers.txt in $build (configure with -DVS_FUZZ=ON)" >&2; exit 2; }

readonly runs=${RUNS:-10000000}
readonly seconds=${SECONDS_PER_TARGET:-3600}
readonly work=${WORK_DIR:-/tmp/vs-fuzz-long}
wanted=("$@")
failed=0

chosen() {
  [[ ${#wanted[@]} -eq 0 ]] && return 0
  local name
  for name in "${wanted[@]}"; do [[ $name = "$1" ]] && return 0; done
  return 1
}

while IFS='|' read -r target seeds; do
  [[ -n $target ]] && chosen "$target" || continue
  dir=$work/$target
  mkdir -p "$dir/corpus" "$dir/crashes"
  log=$dir/fuzz.log
  start=$(date +%s)
  status=0
  # A unit is reported slow only past ten minutes: a paused or starved run is not a finding.
  nice -n 19 "$build/$target" -runs="$runs" -max_total_time="$seconds" -print_final_stats=1 -report_slow_units=600 \
    -artifact_prefix="$dir/crashes/" "$dir/corpus" "$seeds" >"$log" 2>&1 || status=$?
  end=$(date +%s)
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  crashes=$(find "$dir/crashes" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' -o -name 'timeout-*' \) | wc -l)
  printf '%-22s executions=%-10s seconds=%-5s exit=%-3s crashes=%s\n' \
    "$target" "${executions:--}" "$((end - start))" "$status" "$crashes"
  if [[ $status -ne 0 || $crashes -ne 0 ]]; then
    failed=1
    continue
  fi
  # Keeps the named seeds and adds only the found inputs that reach new coverage.
  nice -n 19 "$build/$target" -merge=1 "$seeds" "$dir/corpus" >"$dir/merge.log" 2>&1
done <"$list"
exit "$failed"
