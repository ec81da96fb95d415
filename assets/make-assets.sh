#!/bin/sh
# Redraws title.png, frames.png, icon.png and the theme's icons in icons/, and
# resynthesises 1.wav and 2.wav in this folder; also the Windows program's
# title.bmp, frames.bmp and icon.ico. The results are committed, so the program's build never
# needs this; run it after changing anything under generator/:
#
#     sh assets/make-assets.sh
#
# It needs qt6-base-dev, qt6-svg-dev, cmake and a C++20 compiler, and the fonts the pictures
# are lettered in (fonts-klee, fonts-dejavu-core), which it installs with
# apt-get when they are missing. The same sources and fonts give the same bytes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)

missing=""
for font in fonts-klee fonts-dejavu-core; do
    dpkg-query -W -f='${Status}' "$font" 2>/dev/null | grep -q "install ok installed" || missing="$missing $font"
done
if [ -n "$missing" ]; then
    apt-get install -y $missing || { apt-get update && apt-get install -y $missing; }
fi

build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$here/generator" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/make_assets" "$here"
echo "wrote title.png frames.png icon.png icons/ title.bmp frames.bmp icon.ico 1.wav 2.wav"
