#!/usr/bin/env bash
# deb_package.sh BUILD_DIR SCRATCH VERSION: cpack makes the .deb and the .tar.gz; the .deb says
# what it is and what it needs, holds the installed tree, and the game runs from it unpacked
# anywhere (the data is found beside the program).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1 scratch=$2 version=$3
rm -rf "$scratch" && mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -G "DEB;TGZ" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$scratch/cpack.log")"
deb=$(echo "$scratch"/void-sentry_"$version"_*.deb)
tgz=$scratch/void-sentry-$version-Linux.tar.gz
[[ -f $deb && -f $tgz ]] || fail "no package: $(ls "$scratch")"

info=$(dpkg-deb --info "$deb")
[[ $info != *";"* ]] || fail "the description is a CMake list: $info"
for field in "Package: void-sentry" "Version: $version" "Section: games" "Maintainer: Void Sentry developers" \
    "Description: top-down space combat" "  Void Sentry is a single-player 3D space-combat game" "Homepage:"; do
  [[ $info == *"$field"* ]] || fail "dpkg-deb --info lacks '$field': $info"
done
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libjpeg62-turbo libvorbisfile3 fonts-dejavu-core; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb --contents "$deb")
id=io.github.voidsentry.VoidSentry
for path in ./usr/bin/void-sentry ./usr/bin/void-sentry-unpack ./usr/share/void-sentry/Pics/icon.png \
    ./usr/share/void-sentry/Save/ ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/man/man6/void-sentry.6 ./usr/share/doc/void-sentry/LICENSE; do
  grep -q " $path\$" <<<"$contents" || fail "the .deb lacks $path"
done
! grep -qi -e '\.ogg$' -e 'Oggdata.z$' <<<"$contents" || fail "the .deb holds the Ogg intermediates"

dpkg-deb -x "$deb" "$scratch/root"
run_installed_game "$scratch/root/usr/bin/void-sentry" "$scratch/run"
tar -tzf "$tgz" | grep -qx "void-sentry-$version-Linux/bin/void-sentry" || fail "the .tar.gz lacks bin/void-sentry"
echo "deb_package: $(basename "$deb") $(du -h "$deb" | cut -f1), $(basename "$tgz") $(du -h "$tgz" | cut -f1)"
echo "deb_package: Depends: $depends"
