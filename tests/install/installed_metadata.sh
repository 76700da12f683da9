#!/usr/bin/env bash
# installed_metadata.sh DESTDIR VERSION: the desktop entry, the AppStream metadata and the manual
# page pass their validators, and they agree with the program they describe.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
dest=$1 version=$2
id=io.github.voidsentry.VoidSentry
share=$dest/usr/share

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" || fail "the metadata names no release $version"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"

man=$share/man/man6/void-sentry.6
warnings=$(groff -ww -man -Tutf8 "$man" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"
# Every option the game offers is in the manual.
page=$(sed 's/\\-/-/g' "$man")
options=$("$dest/usr/bin/void-sentry" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
for option in $options; do
  [[ $page == *"$option"* ]] || fail "the manual page does not mention $option"
done
echo "installed_metadata: validators pass, $(wc -w <<<"$options") options documented"
