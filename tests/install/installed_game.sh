#!/usr/bin/env bash
# installed_game.sh DESTDIR BINDIR: the installed game runs from / without --data (it finds its
# data from its own program's folder), and the installed unpacker answers --help.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
dest=$1 bindir=$2
run_installed_game "$dest/usr/$bindir/void-sentry" "$dest.run"
help=$("$dest/usr/$bindir/void-sentry-unpack" --help) || fail "void-sentry-unpack --help ended with status $?"
[[ $help == *"usage: void-sentry-unpack"* ]] || fail "void-sentry-unpack --help printed: $help"
echo "installed_game: the installed game and unpacker run"
