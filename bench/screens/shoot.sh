#!/usr/bin/env bash
# Takes the review screenshots of a build at 1024x768, headless: the title menu, a briefing, and
# the first seconds of play (fire held, the pointer circling the ship as in the campaign matrix)
# on rows that stress the renderer, the briefing of a retry after the player's death, a frame of
# the fade-out at a mission's end and one of play at another size, plus the stress timedemo. Used to show that a rendering
# change leaves the picture as it was: shoot before and after, then compare.sh.
#
#   bench/screens/shoot.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:?BUILD_DIR}
out=${2:?OUT_DIR}
game=$build/void-sentry
data=$build/data
mkdir -p "$out"
script=$(mktemp)
trap 'rm -f -- "$script"' EXIT
awk 'BEGIN {
  print "12 key down SPACE"; print "13 key up SPACE"; print "16 key down SPACE"
  for (f = 10; f < 400; f += 8) {
    a = f * 0.05; x = 496 + 300 * cos(a); y = 368 + 300 * sin(a)
    printf "%d mouse %d %d\n", f, int(x + 0.5), int(y + 0.5)
  }
}' >"$script"

shoot() {
  local name=$1 frame=$2
  shift 2
  SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 "$game" --headless --size "${SHOT_SIZE:-1024x768}" --data "$data" --fixed-step 50 \
    --frames $((frame + 1)) --screenshot "$frame:$out/$name.png" "$@" >/dev/null 2>&1
}

shoot title 60
shoot earth-1-briefing 3 --mission earth:1:medium
for row in earth:1:medium vudariian:6:medium blackfaith:13:medium lords:3:medium; do
  shoot "${row//:/-}" 150 --mission "$row" --script "$script"
done
shoot survival-lords-hard 150 --survival lords:hard --script "$script"
shoot lords-3-retry-briefing 300 --mission lords:3:medium --script "$script"
shoot lords-3-fade-out 50 --mission lords:3:medium --script "$script"
SHOT_SIZE=1280x960 shoot blackfaith-1-1280x960 200 --mission blackfaith:1:medium --script "$script"
shoot stress 100 --timedemo stress
ls "$out"
