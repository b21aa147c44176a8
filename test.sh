#!/usr/bin/env bash
# Builds the game and runs every test: Debug with sanitizers (shared libraries, to keep the build
# small), or with --release the optimised, statically linked build the game ships as.
#   ./test.sh [--release] [CTEST ARGUMENTS...]     BUILD_DIR overrides the build folder
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
if [ "${1:-}" = --release ]; then
  shift
  build=${BUILD_DIR:-build/release}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLOW_SANITIZE=OFF -DPELLOW_SHARED_LIBS=OFF \
    -DPELLOW_BUILD_TESTS=ON >/dev/null
  job_kb=1000000
else
  build=${BUILD_DIR:-build/debug}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELLOW_SANITIZE=ON -DPELLOW_SHARED_LIBS=ON \
    -DPELLOW_BUILD_TESTS=ON >/dev/null
  # A callback left pointing into a finished function's stack is caught; undefined behaviour fails.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
  job_kb=1500000  # sanitizer builds take about 1.5 GB a compile job
fi
# Keep the compile jobs within the free memory.
mem_jobs=$(awk -v per="$job_kb" '/MemAvailable/ {print int($2 / per)}' /proc/meminfo)
jobs=$(nproc)
if [ "$mem_jobs" -ge 1 ] && [ "$mem_jobs" -lt "$jobs" ]; then jobs=$mem_jobs; fi
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
