#!/usr/bin/env bash
# install_tree.sh BUILD_DIR DESTDIR: installs the build into a scratch DESTDIR with the prefix
# /usr and checks that every part lands where desktops and package tools look for it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1 dest=$2
rm -rf "$dest"
DESTDIR=$dest cmake --install "$build" --prefix /usr >"$dest.log" 2>&1 || fail "cmake --install: $(cat "$dest.log")"
id=io.github.voidsentry.VoidSentry
for path in bin/void-sentry bin/void-sentry-unpack \
    share/void-sentry/Pics/icon.png share/void-sentry/Pics/title.tga share/void-sentry/Save/misc.z \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/void-sentry.6 \
    share/icons/hicolor/scalable/apps/$id.svg share/doc/void-sentry/README.md share/doc/void-sentry/LICENSE; do
  [[ -f $dest/usr/$path ]] || fail "not installed: /usr/$path"
done
for size in 48 64 128 256; do
  icon=$dest/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] || fail "no ${size}x${size} icon at $icon"
done
# The sounds are there as the WAV files the game reads; the Ogg files they came from are not.
wavs=$(find "$dest/usr/share/void-sentry/Sounds" -iname '*.wav' | wc -l)
(( wavs > 20 )) || fail "only $wavs WAV files installed"
leftovers=$(find "$dest/usr/share/void-sentry" -iname '*.ogg' -o -iname 'Oggdata.z')
[[ -z $leftovers ]] || fail "build intermediates installed: $leftovers"
echo "install_tree: $(du -sh "$dest/usr" | cut -f1) installed, $wavs WAV files"
