#!/usr/bin/env bash
# Times void-sentry-unpack against oggdec (vorbis-tools) on the same Ogg files and prints the
# wall-time ratio unpacker / oggdec (target: at most 0.6). Every WAV the unpacker writes is
# checked against oggdec's PCM first, so the ratio is only reported for identical output.
#
# usage: bench/unpack_vs_oggdec.sh [UNPACKER] [DATA_DIR]
#   UNPACKER  the program to time (default build/void-sentry-unpack; use a build without
#             sanitizers, e.g. cmake -B build-bench -DVS_SANITIZE=OFF)
#   DATA_DIR  a data directory with Oggdata.z (default build/data); skipped when it has none
# Environment: RUNS (timed runs per program, default 5; the median is used).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
unpacker=$(realpath "${1:-$root/build/void-sentry-unpack}")
data_dir=${2:-$root/build/data}
runs=${RUNS:-5}
for tool in oggdec sox cmp; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
[ -x "$unpacker" ] || { echo "no unpacker at $unpacker" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }

# Median wall time of RUNS runs of a command, in seconds.
median_time() {
  local times=() start
  for _ in $(seq "$runs"); do
    start=$(now)
    "$@" >/dev/null 2>&1
    times+=("$(awk -v a="$(now)" -v b="$start" 'BEGIN {print a - b}')")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{t[NR]=$1} END {print t[int((NR+1)/2)]}'
}

# The names listed in a set's Oggdata.z.
listed_names() { tail -n +2 "$1/Oggdata.z" | head -n "$(head -n 1 "$1/Oggdata.z" | tr -d '\r ')" | tr -d '\r'; }

wav_name() {
  local name=$1
  if [[ ${name,,} == *.ogg ]]; then echo "${name:0:${#name}-4}.wav"; else echo "$name.wav"; fi
}

# Checks every WAV of the set against oggdec's raw PCM of its Ogg file.
check_identical() {
  local set_dir=$1 name
  (cd "$set_dir" && "$unpacker" --no-window >/dev/null 2>&1) || { echo "unpacker failed on $set_dir" >&2; exit 1; }
  while IFS= read -r name; do
    oggdec -Q -R -o "$work/ref.raw" "$set_dir/$name"
    tail -c +45 "$set_dir/$(wav_name "$name")" | cmp -s - "$work/ref.raw" ||
      { echo "PCM of $name differs from oggdec's" >&2; exit 1; }
  done < <(listed_names "$set_dir")
}

run_oggdec() {
  local set_dir=$1 names=()
  mapfile -t names < <(listed_names "$set_dir")
  (cd "$set_dir" && oggdec -Q "${names[@]}")
}

run_unpacker() { (cd "$1" && "$unpacker" --no-window); }

bench_set() {
  local title=$1 set_dir=$2 files ours theirs
  files=$(listed_names "$set_dir" | wc -l)
  check_identical "$set_dir"
  ours=$(median_time run_unpacker "$set_dir")
  theirs=$(median_time run_oggdec "$set_dir")
  printf '%-28s files %3d  unpacker %7.3f s  oggdec %7.3f s  ratio %.2f\n' \
    "$title" "$files" "$ours" "$theirs" "$(awk -v a="$ours" -v b="$theirs" 'BEGIN {print a / b}')"
}

# The shipped list: copied with its Ogg files, so the data directory itself is not touched.
if [ -f "$data_dir/Oggdata.z" ]; then
  mkdir -p "$work/shipped"
  cp "$data_dir/Oggdata.z" "$work/shipped/"
  while IFS= read -r name; do
    mkdir -p "$work/shipped/$(dirname "$name")"
    cp "$data_dir/$name" "$work/shipped/$name"
  done < <(listed_names "$data_dir")
  bench_set "shipped list" "$work/shipped"
else
  echo "no $data_dir/Oggdata.z: shipped list skipped" >&2
fi

# A larger set: music-length stereo tracks and shorter mono and stereo effects.
mkdir -p "$work/large"
tracks=("60 2 44100" "45 2 44100" "40 2 44100" "30 2 44100" "20 1 44100" "12 2 22050"
       "8 1 22050" "5 2 44100" "3 1 44100" "2 1 22050" "1 2 44100" "1 1 22050")
echo "${#tracks[@]}" > "$work/large/Oggdata.z"
i=0
for track in "${tracks[@]}"; do
  read -r seconds channels rate <<<"$track"
  name="track$i.ogg"
  sox -n -r "$rate" -c "$channels" "$work/large/$name" synth "$seconds" \
    sine $((110 + 37 * i)) sine $((330 + 53 * i)) pinknoise tremolo 3 40 vol 0.4
  echo "$name" >> "$work/large/Oggdata.z"
  i=$((i + 1))
done
bench_set "generated set (3.8 min)" "$work/large"
echo "cores: $(nproc)  runs per program: $runs (median)  load average: $(cut -d" " -f1-3 /proc/loadavg)"
