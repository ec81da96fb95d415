#!/usr/bin/env bash
# Installs what building, running and testing the program needs, from Debian's
# packages. Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libsdl2-dev
  libgtest-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  fonts-ipafont-gothic
  xvfb xdotool x11-utils imagemagick
  desktop-file-utils
)
# A caller that needs more (the tests) names it on the command line.
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
