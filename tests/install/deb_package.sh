#!/usr/bin/env bash
# deb_package.sh SCRATCH VERSION: the two .deb packages made by deb_build.sh say what they are and
# what they need, split the programs from the architecture-independent data, follow Debian's
# games layout, and the game runs from them unpacked, started from / without --data.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
scratch=$1 version=$2
id=io.github.voidsentry.voidsentry
game=$(echo "$scratch"/void-sentry_"$version"_*.deb)
data=$scratch/void-sentry-data_${version}_all.deb
[[ -f $game && -f $data ]] || fail "no packages of $version: $(ls "$scratch")"

# expect_fields DEB FIELD...: the package's control information holds each field as given.
expect_fields() {
  local deb=$1 info
  shift
  info=$(dpkg-deb --info "$deb")
  [[ $info != *";"* ]] || fail "$(basename "$deb"): a field is a CMake list: $info"
  for field in "$@"; do
    [[ $info == *"$field"* ]] || fail "$(basename "$deb") lacks '$field': $info"
  done
  # Debian wraps descriptions within 80 columns.
  dpkg-deb --field "$deb" Description | awk 'length > 80 { print; bad = 1 } END { exit bad }' >&2 ||
    fail "$(basename "$deb"): a description line is longer than 80 columns"
}
expect_fields "$game" "Package: void-sentry" "Version: $version" "Section: games" "Maintainer: Void Sentry developers" \
  "Description: top-down space combat" " Void Sentry is a single-player 3D space-combat game" "Homepage:"
expect_fields "$data" "Package: void-sentry-data" "Version: $version" "Architecture: all" "Section: games" \
  "Description: data files for the space-combat game Void Sentry"

depends=$(dpkg-deb --field "$game" Depends)
for needed in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libjpeg62-turbo libvorbisfile3 \
    "void-sentry-data (= $version)"; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
(( $(grep -o 'libsdl2-2\.0-0' <<<"$depends" | wc -l) == 1 )) || fail "Depends names libsdl2-2.0-0 twice: $depends"
recommends=$(dpkg-deb --field "$game" Recommends)
[[ $recommends == *fonts-dejavu-core* && $recommends == *libsdl2-ttf-2.0-0* && $depends != *ttf* ]] ||
  fail "the unpacker's window libraries are not just recommended: Depends $depends; Recommends $recommends"

# expect_paths CONTENTS PATH...: each path is in the package's file list.
expect_paths() {
  local contents=$1 path
  shift
  for path in "$@"; do
    grep -q " $path\$" <<<"$contents" || fail "no $path in the package"
  done
}
game_files=$(dpkg-deb --contents "$game")
data_files=$(dpkg-deb --contents "$data")
expect_paths "$game_files" ./usr/games/void-sentry ./usr/games/void-sentry-unpack \
  ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
  ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/man/man6/void-sentry.6.gz \
  ./usr/share/man/man6/void-sentry-unpack.6.gz ./usr/share/doc/void-sentry/copyright ./usr/share/doc/void-sentry/changelog.gz
expect_paths "$data_files" ./usr/share/games/void-sentry/data/Pics/icon.png ./usr/share/games/void-sentry/data/Save/ \
  ./usr/share/doc/void-sentry-data/copyright ./usr/share/doc/void-sentry-data/changelog.gz
! grep -q '/usr/share/games/' <<<"$game_files" || fail "the programs' package holds data: $(grep /usr/share/games/ <<<"$game_files")"
! grep -q -e '/usr/games/' -e '/usr/bin/' <<<"$data_files" || fail "the data package holds programs"
! grep -qi -e '\.ogg$' -e 'Oggdata.z$' <<<"$data_files" || fail "the data package holds the Ogg intermediates"
latest=$(dpkg-deb --fsys-tarfile "$game" | tar -xOf - ./usr/share/doc/void-sentry/changelog.gz | zcat | sed -n 1p)
[[ $latest == "void-sentry ($version) "* ]] || fail "the changelog's latest entry is not $version: $latest"

root=$scratch/root
rm -rf "$root"
dpkg-deb -x "$game" "$root" && dpkg-deb -x "$data" "$root"
run_installed_game "$root/usr/games/void-sentry" "$scratch/run"
tar -tzf "$(echo "$scratch"/void-sentry-"$version"-Linux.tar.gz)" | grep -qx "void-sentry-$version-Linux/games/void-sentry" ||
  fail "the .tar.gz lacks games/void-sentry"
echo "deb_package: Depends: $depends"
echo "deb_package: Recommends: $recommends"
