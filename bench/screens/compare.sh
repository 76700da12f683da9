#!/usr/bin/env bash
# Compares two sets of review screenshots (bench/screens/shoot.sh) pixel by pixel with
# ImageMagick's compare: per picture, the pixels that differ at all and those that differ by more
# than TOLERANCE levels of 255 in a channel (default 2). Exits 1 when any picture has pixels over
# the tolerance or is missing.
#
#   bench/screens/compare.sh BEFORE_DIR AFTER_DIR
set -euo pipefail
before=${1:?BEFORE_DIR}
after=${2:?AFTER_DIR}
tolerance=${TOLERANCE:-2}
fuzz=$(awk -v t="$tolerance" 'BEGIN { printf "%.4f%%", (t + 0.5) * 100 / 255 }')
status=0
for shot in "$before"/*.png; do
  name=$(basename "$shot")
  if [[ ! -f $after/$name ]]; then
    echo "$name: missing after"
    status=1
    continue
  fi
  differing=$(compare -metric AE "$shot" "$after/$name" null: 2>&1 || true)
  over=$(compare -metric AE -fuzz "$fuzz" "$shot" "$after/$name" null: 2>&1 || true)
  printf '%-28s differing=%-8s over %s levels=%s\n' "$name" "$differing" "$tolerance" "$over"
  [[ $over = 0 ]] || status=1
done
exit "$status"
