#!/usr/bin/env bash
# Times void-sentry-unpack against oggdec (vorbis-tools) on the same Ogg files and prints the
# wall-time ratio unpacker / oggdec (target: at most 0.5 on two cores). Every WAV the unpacker
# writes is checked against oggdec's PCM first, so the ratio is only reported for identical output.
#
# usage: bench/unpack_vs_oggdec.sh [UNPACKER] [DATA_DIR]
#   UNPACKER  the program to time (default build/void-sentry-unpack; use a build without
#             sanitizers, e.g. cmake -B build-release -DCMAKE_BUILD_TYPE=Release)
#   DATA_DIR  a data directory with Oggdata.z (default build/data); skipped when it has none
# Environment:
#   RUNS       timed runs per program, default 7. The two programs take turns, so a change in
#              the machine's load hits both alike; the medians of both and the median of the
#              per-turn ratios are printed.
#   REFERENCE  another unpacker build: every WAV file must then equal, byte for byte, what that
#              build writes (to compare a change against the program before it).
#   SETS       the sets to run, default "shipped dozen mixed".
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
unpacker=$(realpath "${1:-$root/build/void-sentry-unpack}")
data_dir=${2:-$root/build/data}
runs=${RUNS:-7}
reference=${REFERENCE:+$(realpath "$REFERENCE")}
sets=${SETS:-shipped dozen mixed}
for tool in oggdec oggenc sox cmp; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
[ -x "$unpacker" ] || { echo "no unpacker at $unpacker" >&2; exit 2; }
[ -z "$reference" ] || [ -x "$reference" ] || { echo "no reference unpacker at $REFERENCE" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }

# Wall time of one run of a command, in seconds.
wall_time() {
  local start
  start=$(now)
  "$@" >/dev/null 2>&1
  awk -v a="$(now)" -v b="$start" 'BEGIN {print a - b}'
}

median() { sort -g | awk '{t[NR]=$1} END {print t[int((NR+1)/2)]}'; }

# The names listed in a set's Oggdata.z.
listed_names() { tail -n +2 "$1/Oggdata.z" | head -n "$(head -n 1 "$1/Oggdata.z" | tr -d '\r ')" | tr -d '\r'; }

wav_name() {
  local name=$1
  if [[ ${name,,} == *.ogg ]]; then echo "${name:0:${#name}-4}.wav"; else echo "$name.wav"; fi
}

# Runs an unpacker on the set; keeps a copy of its WAV files in `keep`.
unpack_into() {
  local program=$1 set_dir=$2 keep=$3 name
  (cd "$set_dir" && "$program" --no-window >/dev/null 2>&1) || { echo "$program failed on $set_dir" >&2; exit 1; }
  mkdir -p "$keep"
  while IFS= read -r name; do cp "$set_dir/$(wav_name "$name")" "$keep/$(basename "$name").wav"; done \
    < <(listed_names "$set_dir")
}

# Checks every WAV of the set against oggdec's raw PCM of its Ogg file (and the reference build's
# WAV file, when there is one).
check_identical() {
  local set_dir=$1 name
  unpack_into "$unpacker" "$set_dir" "$work/ours"
  [ -z "$reference" ] || unpack_into "$reference" "$set_dir" "$work/theirs"
  while IFS= read -r name; do
    oggdec -Q -R -o "$work/ref.raw" "$set_dir/$name"
    tail -c +45 "$work/ours/$(basename "$name").wav" | cmp -s - "$work/ref.raw" ||
      { echo "PCM of $name differs from oggdec's" >&2; exit 1; }
    [ -z "$reference" ] || cmp -s "$work/ours/$(basename "$name").wav" "$work/theirs/$(basename "$name").wav" ||
      { echo "WAV of $name differs from the reference build's" >&2; exit 1; }
  done < <(listed_names "$set_dir")
  rm -rf "$work/ours" "$work/theirs"
}

run_oggdec() {
  local set_dir=$1 names=()
  mapfile -t names < <(listed_names "$set_dir")
  (cd "$set_dir" && oggdec -Q "${names[@]}")
}

run_unpacker() { (cd "$1" && "$unpacker" --no-window); }

bench_set() {
  local title=$1 set_dir=$2 files ours=() theirs=() ratios=() a b
  files=$(listed_names "$set_dir" | wc -l)
  check_identical "$set_dir"
  for turn in $(seq "$runs"); do
    # Alternate which program goes first, so neither always runs on a cache the other warmed.
    if ((turn % 2)); then
      a=$(wall_time run_unpacker "$set_dir")
      b=$(wall_time run_oggdec "$set_dir")
    else
      b=$(wall_time run_oggdec "$set_dir")
      a=$(wall_time run_unpacker "$set_dir")
    fi
    ours+=("$a")
    theirs+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN {print a / b}')")
  done
  a=$(printf '%s\n' "${ours[@]}" | median)
  b=$(printf '%s\n' "${theirs[@]}" | median)
  printf '%-34s files %3d  unpacker %6.3f s  oggdec %6.3f s  ratio of medians %.2f  median ratio %.2f\n' \
    "$title" "$files" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {print a / b}')" \
    "$(printf '%s\n' "${ratios[@]}" | median)"
}

# Writes a chord with pink noise (so the encoder has real work) through sox, to an Ogg or WAV
# file by its name; extra arguments are sox's options for the output file.
synth_sound() {
  local path=$1 seconds=$2 channels=$3 rate=$4 tone=$5
  shift 5
  sox -n -r "$rate" -c "$channels" "$@" "$path" synth "$seconds" \
    sine $((110 + 37 * tone)) sine $((330 + 53 * tone)) pinknoise tremolo 3 40 vol 0.4
}

# The shipped list: copied with its Ogg files, so the data directory itself is not touched.
shipped_set() {
  [ -f "$data_dir/Oggdata.z" ] || { echo "no $data_dir/Oggdata.z: shipped list skipped" >&2; return; }
  mkdir -p "$work/shipped"
  cp "$data_dir/Oggdata.z" "$work/shipped/"
  while IFS= read -r name; do
    mkdir -p "$work/shipped/$(dirname "$name")"
    cp "$data_dir/$name" "$work/shipped/$name"
  done < <(listed_names "$data_dir")
  bench_set "shipped list" "$work/shipped"
}

# A dozen 20-second stereo 44.1 kHz files of equal length from oggenc at quality 6 (about 150
# kb/s, unlike the shipped list's 22 kHz files near 66 kb/s).
dozen_set() {
  local dir=$work/dozen i
  mkdir -p "$dir"
  echo 12 > "$dir/Oggdata.z"
  for i in $(seq 0 11); do
    synth_sound "$dir/clip$i.wav" 20 2 44100 "$i" -b 16
    oggenc -Q -q 6 -o "$dir/clip$i.ogg" "$dir/clip$i.wav"
    rm "$dir/clip$i.wav"
    echo "clip$i.ogg" >> "$dir/Oggdata.z"
  done
  bench_set "dozen 20 s stereo (oggenc -q 6)" "$dir"
}

# Music-length stereo tracks and shorter mono and stereo effects, of very unequal lengths.
mixed_set() {
  local dir=$work/mixed i=0 track seconds channels rate
  local tracks=("60 2 44100" "45 2 44100" "40 2 44100" "30 2 44100" "20 1 44100" "12 2 22050"
                "8 1 22050" "5 2 44100" "3 1 44100" "2 1 22050" "1 2 44100" "1 1 22050")
  mkdir -p "$dir"
  echo "${#tracks[@]}" > "$dir/Oggdata.z"
  for track in "${tracks[@]}"; do
    read -r seconds channels rate <<<"$track"
    synth_sound "$dir/track$i.ogg" "$seconds" "$channels" "$rate" "$i"
    echo "track$i.ogg" >> "$dir/Oggdata.z"
    i=$((i + 1))
  done
  bench_set "mixed lengths (sox, 3.8 min)" "$dir"
}

for set in $sets; do "${set}_set"; done
echo "cores: $(nproc)  turns per set: $runs (medians)  load average: $(cut -d" " -f1-3 /proc/loadavg)"
