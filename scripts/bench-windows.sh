#!/usr/bin/env bash
# Prints the Windows program's rows of the benchmark table: quenby.exe under
# Wine beside a bare Win32 window (bench/win32_anchor.cpp) that does the same
# read and write, measured in the same run by the Linux build's tools.
# Usage: scripts/bench-windows.sh <folder of the Linux benchmark tools>
set -euo pipefail
cd "$(dirname "$0")/.."
tools=$(cd "${1:?usage: bench-windows.sh <folder of quenby_process_bench and quenby_idle_cpu_bench>}" && pwd)

bash scripts/install-packages.sh wine wine64 xvfb >/dev/null
build=build-windows
bash scripts/build-windows.sh quenby >/dev/null
cmake -S . -B "$build" -DQUENBY_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target quenby_win32_anchor >/dev/null
bin=$PWD/$build/bin
runner=$PWD/cmake/wine-run.sh
state=$PWD/$build/wine
export WINEPREFIX=$state/prefix

# Ends the prefix's wineserver and waits for its keeper (and the keeper's X
# server) to go, so that nothing of it is left when the folder it uses goes.
stop_wine() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  while [ -s "$state/keeper" ] && kill -0 "$(cat "$state/keeper")" 2>/dev/null; do sleep 0.05; done
}
# Wine keeps its server's socket in a folder of the temporary folder and
# leaves the folder behind; the benchmark's wineserver keeps it in the run's
# own folder instead. A server another run left lingering (its socket in the
# usual place) is ended first, or this run's programs would start a second
# one on the same prefix.
[ -d "$WINEPREFIX" ] && stop_wine
work=$(mktemp -d)
mkdir "$work/tmp"
export TMPDIR=$work/tmp
trap 'stop_wine; rm -rf "$work"' EXIT
"$runner" --prepare "$PWD/$build"
cp examples/photo.map "$work/"
# The tools start a program by its path alone: each Windows program gets a
# starter that hands it to Wine in the same process.
for program in quenby win32_anchor; do
  exe=$bin/$program.exe
  [ "$program" = win32_anchor ] && exe=$bin/quenby_win32_anchor.exe
  printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$runner" "$exe" >"$work/$program"
  chmod +x "$work/$program"
  # The first start of each loads Wine's libraries into the cache.
  "$work/$program" "$work/photo.map" >/dev/null 2>&1 || true
done

row() { printf '| %s | %s |\n' "$1" "$2"; }
# The program and its anchor in turn, in one run of the tool: its first line
# is the program's, its second the anchor's.
"$tools/quenby_process_bench" "$work/quenby" "$work/win32_anchor" "$work/photo.map" 7 2>/dev/null |
  head -n 2 | {
    IFS=$'\t' read -r figure value
    row "the Windows program under Wine: process start to page written ${figure#process start to page written }" "$value"
    IFS=$'\t' read -r figure value
    row "a bare Win32 window under Wine reading and writing the same bytes: process start to page written ${figure##*the same page }" "$value"
  }
"$tools/quenby_idle_cpu_bench" --seconds 10 "$work/quenby" "$work/win32_anchor" |
  while IFS=$'\t' read -r label share wakeups; do
    case "$label" in
      */quenby:*) label="the Windows program's window under Wine waiting for a drop, over 10 s" ;;
      *) label="a bare Win32 window under Wine waiting for messages, over 10 s" ;;
    esac
    row "$label" "$share, $wakeups"
  done
