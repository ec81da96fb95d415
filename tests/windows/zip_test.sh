#!/usr/bin/env bash
# The delivered zip as a user meets it: it holds the program, its sounds, the
# licence and the README, and unzipped into one folder and run from another it
# converts a map and plays its sounds from beside itself.
# Usage: zip_test.sh build-folder source-folder (under the Windows tests' Wine fixture)
set -euo pipefail
build=$1 source=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "zip test: $*" >&2; exit 1; }

zip=$(bash "$source/packaging/windows-zip.sh" "$build" "$work/dist")
mkdir "$work/unzipped" "$work/maps"
(cd "$work/unzipped" && cmake -E tar xf "$zip")
listing=$(cd "$work/unzipped" && ls -A | LC_ALL=C sort | tr "\n" " ")
[ "$listing" = "1.wav 2.wav LICENSE.txt README.txt quenby.exe " ] || fail "the zip holds: $listing"
cmp -s "$work/unzipped/quenby.exe" "$build/bin/quenby.exe" || fail "quenby.exe is not the built program"
for text in LICENSE.txt README.txt; do
  grep -q $'\r$' "$work/unzipped/$text" || fail "$text has no Windows line ends"
  ! grep -q $'[^\r]$' "$work/unzipped/$text" || fail "$text mixes line ends"
done
# The Japanese part comes first.
first_japanese=$(grep -n '使い方' "$work/unzipped/README.txt" | head -1 | cut -d: -f1)
first_english=$(grep -n 'How to use it' "$work/unzipped/README.txt" | head -1 | cut -d: -f1)
[ -n "$first_japanese" ] && [ -n "$first_english" ] && [ "$first_japanese" -lt "$first_english" ] ||
  fail "README.txt is not Japanese first, then English"

cp "$source/examples/photo.map" "$work/maps/"
status=0
# Wine's sound trace names the file each sound call was handed: the full path
# beside the program, which the system's own search (working folder, Windows
# folders, PATH) would not look in on Windows.
(cd "$work/maps" && WINEDEBUG=trace+winmm \
  bash "$source/cmake/wine-run.sh" "$build/wine" "$work/unzipped/quenby.exe" photo.map 2>"$work/trace.log" >/dev/null) || status=$?
[ "$status" = 0 ] || fail "the unzipped program ended with status $status"
head -c 8 "$work/maps/photo.map.html" | cmp -s - <(printf '<html>\r\n') || fail "no page written"
windows_folder="Z:$(printf '%s' "$work/unzipped" | sed 's|/|\\\\|g')"
for sound in 1.wav 2.wav; do
  grep -qF "proc_PlaySound SoundName=L\"$windows_folder\\\\$sound\"" "$work/trace.log" ||
    fail "$sound was not found beside the program"
done
echo "zip test: $(basename "$zip") unzipped converts with its sounds"
