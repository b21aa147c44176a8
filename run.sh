#!/usr/bin/env bash
# Builds the game (Release) and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target pellow
exec build/release/app/pellow "$@"
