#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang with libFuzzer, address and undefined-behaviour
# sanitizers) and runs each for SECONDS (default 60), as many at once as there are cores.
# Exits non-zero when a target crashes, leaks, hits undefined behaviour or a timeout; the input
# that did it is kept in <build>/findings/ and named in the report.
#   tools/fuzz.sh [SECONDS]          BUILD_DIR (default build/fuzz), FUZZ_JOBS (default: cores)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: tools/fuzz.sh [SECONDS]" >&2
  exit 2
fi
./tools/install-deps.sh fuzz
build=${BUILD_DIR:-build/fuzz}

targets=()
for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELLOW_FUZZ=ON \
  -DPELLOW_BUILD_TESTS=OFF -DPELLOW_BUILD_BENCH=OFF >/dev/null
# Sanitizer builds take about 1.5 GB a compile job: keep the jobs within the free memory.
mem_jobs=$(awk '/MemAvailable/ {print int($2 / 1500000)}' /proc/meminfo)
jobs=$(nproc)
if [ "$mem_jobs" -ge 1 ] && [ "$mem_jobs" -lt "$jobs" ]; then jobs=$mem_jobs; fi
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

runs="$build/runs"
findings="$build/findings"
rm -rf "$runs"
mkdir -p "$runs" "$findings"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export TMPDIR="$runs/tmp"
mkdir -p "$TMPDIR"
symbolizer=$(command -v llvm-symbolizer-14 || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
export UBSAN_OPTIONS=print_stacktrace=1

# One target: its corpus grows in <build>/corpus/<name> from the seeds in fuzz/corpus/<name>.
run_target() {
  local name=$1 status=0
  local corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$corpus" "fuzz/corpus/$name" >"$runs/$name.log" 2>&1 || status=$?
  echo "$status" >"$runs/$name.status"
}

parallel=${FUZZ_JOBS:-$(nproc)}
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run_target "$name" &
done
wait

failed=0
for name in "${targets[@]}"; do
  status=$(cat "$runs/$name.status")
  inputs=$(awk '/stat::number_of_executed_units/ {print $2}' "$runs/$name.log")
  if [ "$status" -eq 0 ]; then
    printf '%-18s ok      %s inputs in %ss\n' "$name" "${inputs:-?}" "$seconds"
  else
    failed=1
    printf '%-18s FAILED  exit %s\n' "$name" "$status"
    grep -m1 -E 'ERROR: |runtime error|fuzz check failed' "$runs/$name.log" | sed 's/^/  /' || true
    grep -h 'Test unit written to' "$runs/$name.log" | sed 's/^/  /' || true
    echo "  log: $runs/$name.log"
  fi
done
rm -rf "$TMPDIR"
exit "$failed"
