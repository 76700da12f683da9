#!/usr/bin/env bash
# Installs what is missing, builds the game and its data directory, and starts the game.
# Extra arguments go to the game (for example --windowed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVS_TESTS=OFF -DVS_BENCH=OFF >/dev/null
cmake --build build
exec build/void-sentry --data build/data "$@"
