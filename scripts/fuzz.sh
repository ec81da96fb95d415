#!/usr/bin/env bash
# Builds the conversion's fuzz target with clang in its own build folder and
# runs it on a copy of the seed corpus for a bounded time.
# Usage: scripts/fuzz.sh [seconds, default 60] [parallel jobs, default 1]
# Fails on any finding; the input that caused it is kept under the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

seconds=${1:-60}
jobs=${2:-1}
build=$source/build-fuzz

# What building needs, and clang with its fuzzing and sanitizer runtimes.
bash scripts/setup.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B "$build" -DQUENBY_FUZZ=ON -DQUENBY_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target conversion_fuzz -j"$(nproc)"

# The fuzzer adds what it finds to the corpus it runs on; the committed seeds stay as they are.
work=$build/fuzz-run
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
cp fuzz/corpus/* "$work/corpus/"
cd "$work"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
options=(
  -max_total_time="$seconds"
  -timeout=10 # an input that takes this long counts as a hang
  -rss_limit_mb=2048
  -max_len=65536
  -dict="$source/fuzz/map.dict"
  -artifact_prefix="$work/findings/"
  -print_final_stats=1
)
if [ "$jobs" -gt 1 ]; then
  # The jobs run side by side, each for the whole time, each with its own log here.
  options+=(-jobs="$jobs" -workers="$jobs")
fi
status=0
"$build/bin/conversion_fuzz" "${options[@]}" corpus || status=$?
if [ "$jobs" -gt 1 ]; then
  tail -n 15 fuzz-*.log
  grep -l -E 'ERROR: |finding: |deadly signal|Timeout|out-of-memory' fuzz-*.log && status=1
fi
if [ -n "$(ls -A findings)" ]; then
  echo "fuzz: findings kept in $work/findings:" >&2
  ls -l findings >&2
  status=1
fi
exit "$status"
