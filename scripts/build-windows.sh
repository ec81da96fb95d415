#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64, in release mode, into
# build-windows/bin/quenby.exe with its sounds beside it. Arguments that begin
# with -D are settings for CMake's configure step; the others name targets.
# Usage: scripts/build-windows.sh [-DNAME=VALUE...] [target...]   (default: the program)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh cmake make g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
settings=()
targets=()
for argument in "$@"; do
  case "$argument" in
    -D*) settings+=("$argument") ;;
    *) targets+=("$argument") ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(quenby)
build=build-windows
cmake --no-warn-unused-cli -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  "${settings[@]}" >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]}"
