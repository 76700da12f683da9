#!/usr/bin/env bash
# installed_game.sh DESTDIR: the installed game runs from another working directory without
# --data (it finds /usr/share/void-sentry beside its own bin/), and the installed unpacker answers --help.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
dest=$1
run_installed_game "$dest/usr/bin/void-sentry" "$dest.run"
help=$("$dest/usr/bin/void-sentry-unpack" --help) || fail "void-sentry-unpack --help ended with status $?"
[[ $help == *"usage: void-sentry-unpack"* ]] || fail "void-sentry-unpack --help printed: $help"
echo "installed_game: the installed game and unpacker run"
