#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors, runs the whole test
# suite and checks the code's formatting.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DQUENBY_WERROR=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "formatting: all files follow .clang-format"
