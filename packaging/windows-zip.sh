#!/usr/bin/env bash
# Packs the Windows program of a build folder into <out>/quenby-<version>-win64.zip:
# quenby.exe and its sounds, which it finds beside itself, the licence and a
# short README, both with Windows line ends. Prints the zip's path.
# Usage: packaging/windows-zip.sh build-folder out-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(dirname "$here")
build=$(cd "${1:?usage: windows-zip.sh build-folder out-folder}" && pwd)
mkdir -p "${2:?usage: windows-zip.sh build-folder out-folder}"
out=$(cd "$2" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "windows-zip: no project version in $build" >&2; exit 1; }
for file in quenby.exe 1.wav 2.wav; do
  [ -f "$build/bin/$file" ] || { echo "windows-zip: $build/bin/$file is missing" >&2; exit 1; }
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$build/bin/quenby.exe" "$build/bin/1.wav" "$build/bin/2.wav" "$stage/"
crlf() { sed 's/\r$//; s/$/\r/'; }
crlf <"$source/LICENSE" >"$stage/LICENSE.txt"
sed "s/@VERSION@/$version/g" "$here/windows/README.txt" | crlf >"$stage/README.txt"

zip=$out/quenby-$version-win64.zip
rm -f "$zip"
# CMake's own archiver: no zip tool needed.
(cd "$stage" && cmake -E tar cf "$zip" --format=zip quenby.exe 1.wav 2.wav LICENSE.txt README.txt)
echo "$zip"
