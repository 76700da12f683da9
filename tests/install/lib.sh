# Helpers of the install tests (sourced): failing with a reason, and running an installed game.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run_installed_game PROGRAM WORKDIR: runs the game headless from / (which holds no data) without
# --data for 100 frames of a mission's briefing, and checks its exit status, its report and its
# screenshot, both written into WORKDIR.
run_installed_game() {
  local program=$1 work=$2
  rm -rf "$work" && mkdir -p "$work"
  (cd / && env -u VOID_SENTRY_DATA "$program" --headless --size 320x240 --mission earth:2 --fixed-step 10 --frames 100 \
      --report "$work/report.json" --screenshot "99:$work/shot.png") >"$work/out.txt" 2>&1 ||
    fail "$program ended with status $?: $(cat "$work/out.txt")"
  python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1]))["frames"] != 100)' "$work/report.json" ||
    fail "$program: no report of 100 frames in $work/report.json"
  [[ $(identify -format '%wx%h' "$work/shot.png") == 320x240 ]] || fail "$program: no 320x240 screenshot"
  # The briefing over its map, not a black picture: the data was found and drawn.
  local mean
  mean=$(convert "$work/shot.png" -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.02) }' || fail "$program: the screenshot is black (mean $mean)"
}
