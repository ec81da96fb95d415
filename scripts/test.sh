#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors, runs the whole test
# suite, checks the code's formatting, and then builds the Windows program and
# runs its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/setup-tests.sh
cmake -S . -B build -DQUENBY_WERROR=ON
cmake --build build -j"$(nproc)"
# The tests labelled windows drive the Windows build, which comes next.
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300 -LE windows
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "formatting: all files follow .clang-format"
bash scripts/test-windows.sh
