#!/usr/bin/env bash
# Cross-builds, for 64-bit Windows, every library the game, the unpacker and their tests link:
# static libraries from Debian's own source packages (apt-get source), nothing downloaded from
# anywhere else. The result lands in a cache folder keyed by the source versions and by this
# script, so a second run reuses it at once. Prints the prefix on its last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$root/cmake/mingw-w64.cmake"
cache="${VS_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/void-sentry/windows}"
jobs=$(nproc)
trap 'echo "windows-deps.sh: failed at line $LINENO" >&2' ERR
triplet=x86_64-w64-mingw32

# Debian source packages, in the order they depend on each other.
SOURCES=(zlib libpng1.6 libjpeg-turbo libogg libvorbis libsdl2 libsdl2-mixer googletest)

# apt-get source needs a deb-src line for the archive this machine already uses.
ensure_source_lines() {
  if apt-get source --print-uris zlib 2>/dev/null | grep -q '\.dsc'; then return; fi
  local list=/etc/apt/sources.list.d/void-sentry-sources.sources
  local uris
  uris=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 2>/dev/null | grep -v security |
    sort -u | head -n 1)
  uris=${uris:-http://deb.debian.org/debian/}
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Adding Debian source lines ($uris) in $list" >&2
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: %s\n' \
    "$uris" /usr/share/keyrings/debian-archive-keyring.gpg | $sudo tee "$list" >/dev/null
  $sudo apt-get update -qq
}

# The .dsc names carry the exact versions; with the build steps (as bash prints the functions,
# without comments), the toolchain and the compiler they make the key.
cache_key() {
  {
    for p in "${SOURCES[@]}"; do apt-get source --print-uris "$p" 2>/dev/null | awk '/\.dsc /{print $2}'; done
    declare -f cmake_lib build_zlib build_one copy_licence install_headers
    sha256sum "$toolchain" | cut -d' ' -f1
    $triplet-g++-posix --version | head -n 1
    dpkg-query -W nlohmann-json3-dev libcli11-dev libsdl2-ttf-dev
  } | sha256sum | cut -c1-16
}

cmake_lib() {
  local src=$1
  shift
  cmake -S "$src" -B "$src/build-windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$src/configure.log" 2>&1 ||
    { tail -n 30 "$src/configure.log"; return 1; }
  cmake --build "$src/build-windows" -j "$jobs" >"$src/build.log" 2>&1 || { tail -n 30 "$src/build.log"; return 1; }
  cmake --install "$src/build-windows" >/dev/null
}

# Debian's zlib source has no Windows makefile: its few C files are compiled directly.
build_zlib() {
  local objects=()
  for name in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    $triplet-gcc-posix -O2 -c "$1/$name.c" -o "$1/$name.o"
    objects+=("$1/$name.o")
  done
  rm -f "$1/libz.a"
  $triplet-ar rcs "$1/libz.a" "${objects[@]}"
  install -D -m 644 "$1/libz.a" "$prefix/lib/libz.a"
  install -D -m 644 -t "$prefix/include" "$1/zlib.h" "$1/zconf.h"
}

build_one() {
  local package=$1 src=$2
  case $package in
    zlib) build_zlib "$src" ;;
    libpng1.6) cmake_lib "$src" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix" ;;
    libjpeg-turbo) cmake_lib "$src" -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON ;;
    libogg) cmake_lib "$src" -DINSTALL_DOCS=OFF ;;
    # Compiled as Debian compiles it (its configure's x86 Linux flags, then -O2): the decoder's
    # arithmetic then rounds as the Linux library's does, so both unpackers write the same WAVs.
    libvorbis) cmake_lib "$src" -DCMAKE_BUILD_TYPE=None -DCMAKE_C_FLAGS="-O2 -ffast-math -mno-ieee-fp -fsigned-char -D_REENTRANT" ;;
    # Only the parts the game uses: no 2D renderer back ends, no HID drivers of its own, no Vulkan.
    libsdl2) cmake_lib "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_HIDAPI=OFF -DSDL_RENDER_D3D=OFF \
      -DSDL_VULKAN=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF ;;
    libsdl2-mixer)
      # Only what the game plays: WAV samples and streamed WAV music.
      cmake_lib "$src" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS="" -DSDL2MIXER_WAVE=ON ;;
    googletest) cmake_lib "$src" -DINSTALL_GTEST=ON ;;
  esac
}

# Each library's licence, for the release archive.
copy_licence() {
  local package=$1 src=$2
  local target="$prefix/licences/$package"
  mkdir -p "$target"
  for name in copyright; do cp "$src/debian/$name" "$target/" 2>/dev/null || true; done
  for name in COPYING LICENSE LICENSE.txt LICENSE.md README.ijg; do
    [ -f "$src/$name" ] && cp "$src/$name" "$target/"
  done
  return 0
}

# Header-only pieces, as Debian's packages install them: the JSON and command-line libraries,
# and SDL_ttf's header for the unpacker's optional window (which loads the library at run time).
install_headers() {
  mkdir -p "$prefix/include/header-only"
  cp -r /usr/include/nlohmann /usr/include/CLI /usr/include/SDL2/SDL_ttf.h "$prefix/include/header-only/"
  for package in nlohmann-json3-dev libcli11-dev; do
    install -D -m 644 "/usr/share/doc/$package/copyright" "$prefix/licences/$package/copyright"
  done
}

ensure_source_lines
key=$(cache_key)
prefix="$cache/prefix-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
export VS_WINDOWS_PREFIX="$prefix"
for package in "${SOURCES[@]}"; do
  echo "Windows libraries: $package" >&2
  (cd "$work" && apt-get source -qq "$package" >"$work/$package.fetch.log" 2>&1) ||
    { cat "$work/$package.fetch.log" >&2; exit 1; }
  # apt-get source unpacks into <source>-<upstream version>, Debian's patches applied.
  src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  build_one "$package" "$src" >&2
  copy_licence "$package" "$src"
done
install_headers
rm -rf "$work"
touch "$prefix/.complete"
# Only the newest set is kept.
find "$cache" -mindepth 1 -maxdepth 1 \( -name 'prefix-*' -o -name 'work-*' \) ! -name "*-$key" -exec rm -rf {} +
echo "$prefix"
