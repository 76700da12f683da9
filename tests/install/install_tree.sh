#!/usr/bin/env bash
# install_tree.sh BUILD_DIR DESTDIR BINDIR GAME_DATA_DIR DATAROOTDIR: installs the build into a
# scratch DESTDIR with the prefix /usr and checks that every part lands where desktops and package
# tools look for it, whatever the configured layout: the programs in BINDIR, the game's data in
# GAME_DATA_DIR, what desktops read under DATAROOTDIR (never under a games data folder).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1 dest=$2 bindir=$3 data=$4 share=$5
rm -rf "$dest"
DESTDIR=$dest cmake --install "$build" --prefix /usr >"$dest.log" 2>&1 || fail "cmake --install: $(cat "$dest.log")"
id=io.github.voidsentry.voidsentry
for path in $bindir/void-sentry $bindir/void-sentry-unpack \
    $data/Pics/icon.png $data/Pics/title.tga $data/Save/misc.z \
    $share/applications/$id.desktop $share/metainfo/$id.metainfo.xml \
    $share/man/man6/void-sentry.6.gz $share/man/man6/void-sentry-unpack.6.gz \
    $share/icons/hicolor/scalable/apps/$id.svg \
    $share/doc/void-sentry/README.md $share/doc/void-sentry/copyright $share/doc/void-sentry/changelog.gz \
    $share/doc/void-sentry-data/copyright $share/doc/void-sentry-data/changelog.gz; do
  [[ -f $dest/usr/$path ]] || fail "not installed: /usr/$path"
done
for size in 48 64 128 256; do
  icon=$dest/usr/$share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] || fail "no ${size}x${size} icon at $icon"
done
# The sounds are there as the WAV files the game reads; the Ogg files they came from are not.
wavs=$(find "$dest/usr/$data/Sounds" -iname '*.wav' | wc -l)
(( wavs > 20 )) || fail "only $wavs WAV files installed"
leftovers=$(find "$dest/usr/$data" -iname '*.ogg' -o -iname 'Oggdata.z')
[[ -z $leftovers ]] || fail "build intermediates installed: $leftovers"
# Compressed as Debian wants: the most compression, no name or time stamp (reproducible).
for gz in "$dest/usr/$share/man/man6/"*.gz "$dest/usr/$share/doc/void-sentry/changelog.gz"; do
  info=$(file -b "$gz")
  [[ $info != *"last modified"* && $info == *"max compression"* ]] || fail "$gz: $info"
done
echo "install_tree: $(du -sh "$dest/usr" | cut -f1) installed, $wavs WAV files"
