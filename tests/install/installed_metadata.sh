#!/usr/bin/env bash
# installed_metadata.sh DESTDIR VERSION BINDIR DATAROOTDIR: the desktop entry, the AppStream
# metadata and the manual pages pass their validators, and they agree with the programs they
# describe and with each other.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
dest=$1 version=$2 bindir=$3 share=$dest/usr/$4
id=io.github.voidsentry.voidsentry
metainfo=$share/metainfo/$id.metainfo.xml

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata names no release $version"
grep -q '<url type="bugtracker">https://' "$metainfo" || fail "the metadata names no bug tracker"
grep -q '<update_contact>[^<]*@' "$metainfo" || fail "the metadata names no developer contact"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"

# man_text PAGE: the page as a reader sees it, with its hyphens plain.
man_text() { zcat "$share/man/man6/$1.6.gz" | sed 's/\\-/-/g'; }
for page in void-sentry void-sentry-unpack; do
  warnings=$(zcat "$share/man/man6/$page.6.gz" | groff -ww -man -Tutf8 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "groff warns about $page(6): $warnings"
  # Every option the program offers is in its manual page.
  options=$("$dest/usr/$bindir/$page" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  text=$(man_text "$page")
  for option in $options; do
    [[ $text == *"$option"* ]] || fail "$page(6) does not mention $option"
  done
  echo "installed_metadata: $page(6) documents $(wc -w <<<"$options") options"
done
game=$(man_text void-sentry)
for part in ".SH CONTROLS" ".SH FILES" ".BR void-sentry-unpack (6)" "/void-sentry/data/" "/void-sentry/Save/"; do
  [[ $game == *"$part"* ]] || fail "void-sentry(6) lacks '$part'"
done
[[ $(man_text void-sentry-unpack) == *".BR void-sentry (6)"* ]] || fail "void-sentry-unpack(6) does not point at void-sentry(6)"
echo "installed_metadata: validators pass"
