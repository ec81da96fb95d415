#!/usr/bin/env bash
# Builds the program in release mode and writes what is delivered into dist/:
# the Debian package dist/quenby_<version>_amd64.deb and the Windows zip
# dist/quenby-<version>-win64.zip. Each kind of delivery is one function that
# writes its file into dist/ and prints its path, named in the list at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

# What building needs, and Debian's package tools.
bash scripts/setup.sh dpkg-dev debhelper >/dev/null
dist=$PWD/dist
mkdir -p "$dist"

# The Debian package, built from debian/ by dpkg-buildpackage with Debian's
# own compiler flags (every hardening option included) in a copy of the tree
# that packaging/debian-package.sh makes and removes: the .deb, its debug
# symbols' package and the .changes that lists them land in dist/.
debian_package() {
  local changes
  changes=$(bash packaging/debian-package.sh "$dist" 2>"$dist/debian-build.log") ||
    { tail -n 30 "$dist/debian-build.log" >&2; return 1; }
  rm -f "$dist/debian-build.log"
  sed -n 's/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* \(.*\.deb\)$/\1/p' "$changes" | sed "s|^|$dist/|"
}

# The Windows program, cross-built with mingw-w64, as a zip to unpack anywhere:
# dist/quenby-<version>-win64.zip.
windows_zip() {
  bash scripts/package-windows.sh
}

deliveries=(debian_package windows_zip)
for delivery in "${deliveries[@]}"; do
  "$delivery"
done
