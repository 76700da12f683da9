#!/usr/bin/env bash
# Installs every Debian 12 package the game, its tools and its tests need; `install-deps.sh
# windows` adds what the Windows cross build and its tests under Wine need.
# Safe to run again: packages already present are skipped by apt.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang libclang-rt-14-dev clang-format clang-tidy
  # game libraries
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libgl-dev libglu1-mesa-dev libegl-dev
  libgl1-mesa-dri libegl-mesa0
  libjpeg-dev libpng-dev libvorbis-dev libogg-dev
  libcli11-dev nlohmann-json3-dev
  # content generator
  libfreetype-dev fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick vorbis-tools sox
  # packaging and its checks: .deb tools, desktop entry and metadata validators, man page,
  # and a small window manager for the full-screen tests
  dpkg-dev file desktop-file-utils appstream groff-base librsvg2-bin openbox
  # compiler cache: a second build of a configuration reuses every unchanged object
  ccache
  # the Debian package checks: lintian, and hardening-check (in devscripts)
  lintian devscripts
)
if [ "${1:-}" = windows ]; then
  PACKAGES+=(
    # the MinGW-w64 cross compilers (posix threads), the assembler libjpeg-turbo's SIMD needs,
    # and Wine to run the Windows programs and their tests
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nasm wine64 wine
  )
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
