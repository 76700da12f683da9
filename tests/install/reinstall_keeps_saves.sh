#!/usr/bin/env bash
# reinstall_keeps_saves.sh BUILD_DIR SCRATCH BINDIR: installs into a home's ~/.local (the prefix
# whose data root is the player's own $XDG_DATA_HOME), saves a game there through the pause menu,
# installs again, and finds the saved game and the high scores as they were.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1 scratch=$2 bindir=$3
home=$scratch/home
saves=$home/.local/share/void-sentry/Save
rm -rf "$scratch" && mkdir -p "$home"

install_into_home() {
  cmake --install "$build" --prefix "$home/.local" >"$scratch/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$scratch/install.log")"
}

install_into_home
[[ ! -e $saves ]] || fail "the install wrote into the player's save folder: $(ls "$saves")"

# Mission 3 of Earth: F1 closes the briefing, P pauses, Save Game, slot 3 (frames of 10 ms).
cat >"$scratch/save.txt" <<'SCRIPT'
5 key down F1
6 key up F1
60 key down P
61 key up P
70 mouse 256 385
71 click left
74 mouse 682 375
75 click left
SCRIPT
(cd / && env -u XDG_DATA_HOME -u VOID_SENTRY_DATA HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    "$home/.local/$bindir/void-sentry" --headless --size 320x240 --fixed-step 10 --frames 80 \
    --mission earth:3 --script "$scratch/save.txt") >"$scratch/game.txt" 2>&1 ||
  fail "the installed game ended with status $?: $(cat "$scratch/game.txt")"
[[ $(head -2 "$saves/sv3.z" 2>/dev/null | tr '\n' ' ') == "0 2 " ]] ||
  fail "no Earth level 3 game saved in slot 3: $(ls -R "$home/.local/share")"
cp "$saves/sv3.z" "$saves/misc.z" "$scratch/"

install_into_home
cmp -s "$saves/sv3.z" "$scratch/sv3.z" || fail "reinstalling changed the saved game: $(head -3 "$saves/sv3.z")"
cmp -s "$saves/misc.z" "$scratch/misc.z" || fail "reinstalling changed the high scores"
echo "reinstall_keeps_saves: slot 3 and the high scores outlive a second install into ~/.local"
