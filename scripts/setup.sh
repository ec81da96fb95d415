#!/usr/bin/env bash
# Installs what building and running the program needs, from Debian's
# packages, and any more packages a caller names. What only the tests need
# is installed by scripts/setup-tests.sh.
set -euo pipefail

bash "$(dirname "$0")/install-packages.sh" \
  build-essential cmake pkg-config \
  qt6-base-dev libgl-dev libx11-dev libxcb1-dev libsdl2-dev libacl1-dev libattr1-dev \
  fonts-ipafont-gothic \
  "$@"
