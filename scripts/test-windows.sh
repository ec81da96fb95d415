#!/usr/bin/env bash
# Builds the Windows program and its tests with warnings as errors and runs
# every Windows test under Wine through CTest. Ends with status 0 only when
# all of them pass.
set -euo pipefail
cd "$(dirname "$0")/.."

# What only these tests need: Wine, GoogleTest's sources, an X server for the
# windows, the Japanese locale's sources and the tools that look at the screen.
# The build script installs the compilers and CMake before it configures.
bash scripts/install-packages.sh wine wine64 googletest xvfb xdotool imagemagick locales
build=build-windows
bash scripts/build-windows.sh -DQUENBY_WERROR=ON all
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 300 ||
  status=$?
# The program on screen beside the Linux build, driven with real pointer and
# key events from Linux: those tests live in the Linux build, when there is one.
if [ -f build/CMakeCache.txt ]; then
  cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target windows_screen_tests
  ctest --test-dir build --output-on-failure -L windows --timeout 300 || status=$?
fi
exit "$status"
