#!/usr/bin/env bash
# Builds in release mode and prints one table of the program's figures. The
# figures are measurements on this machine at this moment; nothing is asserted.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh >/dev/null
bash scripts/install-packages.sh libbenchmark-dev >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUENBY_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null

bin=build-bench/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/photo.map "$work/"
# The session's runtime folder is the benchmark's own, so that the toolkit
# leaves none in the temporary folder.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# The start-up rows and the waiting window are the program with its window,
# on a display; without one, a private X server.
if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
fi

row() { printf '| %s | %s |\n' "$1" "$2"; }

echo "| figure | value |"
echo "|---|---|"
# Google Benchmark's CSV (name,iterations,real_time,cpu_time,time_unit,...);
# one run per group, since a CSV report takes only one set of counters.
for group in 'Tick|CopyOnly' 'Convert|Floor' 'Drop'; do
  "$bin/quenby_bench" --benchmark_filter="$group" --benchmark_format=csv --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk -F, -v OFS='' '
      BEGIN {
        label["BM_Tick"] = "one animation tick: the frame copy and the repaint"
        label["BM_CopyOnly"] = "the frame copy alone"
        label["BM_ConvertAtLimits"] = "conversion at the limits (101 lines, 13 rectangles), file to page"
        label["BM_ConvertAtLimitsInMemory"] = "the same conversion without writing the page"
        label["BM_FloorReadAndWrite"] = "floor: reading and writing the same bytes"
        label["BM_FloorReadAndSafeReplace"] = "floor: the same, with the same safe replace of the page"
        label["BM_DropToPageWritten"] = "a drop on the window to its page written"
      }
      $1 ~ /_median"?$/ {
        name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/.*/, "", name)
        printf "| %s (median of 5) | %.2f %s |\n", (name in label ? label[name] : name), $3, $5
      }'
done
"$bin/quenby_process_bench" "$bin/quenby" "$bin/quenby_anchor_window" "$work/photo.map" 7 |
  while IFS=$'\t' read -r label value; do row "$label" "$value"; done
# Runs without a person, as a script makes them: the tool takes the display away.
"$bin/quenby_loop_bench" "$bin/quenby" "$bin/quenby_page_anchor" "$work/photo.map" 200 5 |
  while IFS=$'\t' read -r label value; do row "$label" "$value"; done
"$bin/quenby_idle_cpu_bench" --seconds 10 "$bin/quenby" "$bin/spinning-yield/quenby" |
  while IFS=$'\t' read -r label share wakeups; do
    case "$label" in
      */spinning-yield/*) label="the same, with a yield that does not wait" ;;
      *) label="the window waiting for a drop, over 10 s" ;;
    esac
    row "$label" "$share, $wakeups"
  done
# Big maps without a display, beside a C program that streams the same bytes;
# 1 GiB only where the disk holds the map, its page and a temporary file.
sizes="10 100 links"
[ "$(df -Pk "$work" | awk 'NR == 2 { print $4 }')" -gt $((4 << 20)) ] && big=1024 || big=
"$bin/quenby_big_map_bench" --rounds 7 "$bin/quenby" "$bin/quenby_stream_anchor" "$work" $sizes |
  while IFS=$'\t' read -r label value; do row "$label" "$value"; done
if [ -n "$big" ]; then
  "$bin/quenby_big_map_bench" --rounds 3 "$bin/quenby" "$bin/quenby_stream_anchor" "$work" "$big" | tail -n +3 |
    while IFS=$'\t' read -r label value; do row "$label" "$value"; done
fi
# The same with the window, whose lists keep what they show: its memory.
"$bin/quenby_big_map_bench" --window --rounds 1 "$bin/quenby" "$bin/quenby_stream_anchor" "$work" 100 |
  while IFS=$'\t' read -r label value; do row "$label" "$value"; done
# The Windows program under Wine, beside its bare Win32 anchor.
bash scripts/bench-windows.sh "$bin"
