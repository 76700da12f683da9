#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own scratch prefix (never the user's
# ~/.wine): booted once, without the Mono and Gecko installers, quietly. The cross build's
# ctest uses it as its emulator; the end-to-end tests run the game and the unpacker through it.
set -euo pipefail
export WINEPREFIX="${VS_WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build-windows/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Debian installs the 64-bit loader in the package's own folder, not on PATH.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # One boot at a time: parallel tests share the prefix.
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$wine" wineboot --init >/dev/null 2>&1 || true
      "${wine%64}server" -w 2>/dev/null || wineserver -w 2>/dev/null || true
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
