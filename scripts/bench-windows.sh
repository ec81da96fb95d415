#!/usr/bin/env bash
# Prints the Windows program's rows of the benchmark table: quenby.exe under
# Wine beside a bare Win32 window (bench/win32_anchor.cpp) that does the same
# read and write, measured in the same run by the Linux build's tools: the
# start to the page and to the window whole on the screen, the peak memory and
# the waiting window's processor use. For information, the same rows once more
# beside the bare window playing the program's two sounds the program's way
# (QUENBY_ANCHOR_SOUNDS in the anchor). QUENBY_BENCH_RUNS sets the rounds (15).
# Usage: scripts/bench-windows.sh <folder of the Linux benchmark tools>
set -euo pipefail
cd "$(dirname "$0")/.."
tools=$(cd "${1:?usage: bench-windows.sh <folder of quenby_window_start_bench and quenby_idle_cpu_bench>}" && pwd)

bash scripts/install-packages.sh wine wine64 xvfb >/dev/null
build=build-windows
bash scripts/build-windows.sh quenby >/dev/null
cmake -S . -B "$build" -DQUENBY_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target quenby_win32_anchor quenby_win32_anchor_sounds >/dev/null
bin=$PWD/$build/bin
runner=$PWD/cmake/wine-run.sh
work=$(mktemp -d)
# A prefix, its wineserver and an X server of the run's own, as the tests have
# theirs, which end with the run.
state=$work/wine
trap 'bash cmake/wine-fixture.sh cleanup "$state"; rm -rf "$work"' EXIT
bash cmake/wine-fixture.sh setup "$state"
cp examples/photo.map "$work/"
# The tools start a program by its path alone: each Windows program gets a
# starter that hands it to Wine in the same process.
for program in quenby win32_anchor win32_anchor_sounds; do
  exe=$bin/$program.exe
  [ "$program" != quenby ] && exe=$bin/quenby_$program.exe
  printf '#!/bin/sh\nexec "%s" "%s" "%s" "$@"\n' "$runner" "$state" "$exe" >"$work/$program"
  chmod +x "$work/$program"
  # The first start of each loads Wine's libraries into the cache.
  "$work/$program" "$work/photo.map" >/dev/null 2>&1 || true
done

row() { printf '| %s | %s |\n' "$1" "$2"; }
# The program and its anchor in turn, in one run of the tool, on the Wine
# prefix's X server: each figure's line holds the program's, the anchor's and
# their ratio.
DISPLAY=$(cat "$state/display") "$tools/quenby_window_start_bench" "$work/quenby" "$work/win32_anchor" \
  "$work/photo.map" "${QUENBY_BENCH_RUNS:-15}" 2>/dev/null |
  tail -n +2 | while IFS=$'\t' read -r figure program anchor ratio; do
    row "the Windows program under Wine: $figure" "$program"
    row "a bare Win32 window under Wine reading and writing the same bytes: ${figure%% (*}" "$anchor (program: $ratio)"
  done
# For information only: the bare window with the two sounds, beside the program.
DISPLAY=$(cat "$state/display") "$tools/quenby_window_start_bench" "$work/quenby" "$work/win32_anchor_sounds" \
  "$work/photo.map" "${QUENBY_BENCH_RUNS:-15}" 2>/dev/null |
  tail -n +2 | while IFS=$'\t' read -r figure program anchor ratio; do
    row "for information, the same bare window also playing the program's two sounds its way: ${figure%% (*}" \
      "$anchor (program, in this run: $program, $ratio)"
  done
"$tools/quenby_idle_cpu_bench" --seconds 10 "$work/quenby" "$work/win32_anchor" |
  while IFS=$'\t' read -r label share wakeups; do
    case "$label" in
      */quenby:*) label="the Windows program's window under Wine waiting for a drop, over 10 s" ;;
      *) label="a bare Win32 window under Wine waiting for messages, over 10 s" ;;
    esac
    row "$label" "$share, $wakeups"
  done
# A big map with the window: quenby.exe's memory, beside the program's own base.
"$tools/quenby_big_map_bench" --window --rounds 1 "$work/quenby" "$work/win32_anchor" "$work" 100 2>/dev/null |
  while IFS=$'\t' read -r label value; do row "the Windows program under Wine: $label" "$value"; done
