#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64, in release mode, into
# build-windows/bin/quenby.exe with its sounds beside it.
# Usage: scripts/build-windows.sh [target...]   (default: the program)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh cmake make g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
build=build-windows
cmake --no-warn-unused-cli -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Until the Windows window exists, the build makes what there is.
  if cmake --build "$build" --target help | grep -qx '\.\.\. quenby'; then
    targets=(quenby)
  else
    targets=(all)
  fi
fi
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]}"
