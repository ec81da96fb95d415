#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors, runs the whole test
# suite and checks the code's formatting.
set -euo pipefail
cd "$(dirname "$0")/.."

# Beyond building: a Wayland desktop with XWayland and Qt's Wayland platform,
# and the tools that build and check the Debian package.
bash scripts/setup.sh weston xwayland qt6-wayland dpkg-dev lintian appstream
cmake -S . -B build -DQUENBY_WERROR=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "formatting: all files follow .clang-format"
