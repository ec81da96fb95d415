#!/usr/bin/env bash
# Builds the Debian package from debian/ with dpkg-buildpackage and moves what
# it makes into <out>: quenby_<version>_<arch>.deb, its -dbgsym package, the
# .buildinfo and the .changes, whose path it prints. The build runs in a copy
# of the source tree in a scratch folder, since dpkg-buildpackage writes into
# the tree and beside it; the copy leaves out version control and every build
# folder. What it needs (dpkg-dev, debhelper and the build dependencies) is
# installed by scripts/package.sh.
# Usage: packaging/debian-package.sh out-folder
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:?usage: debian-package.sh out-folder}"
out=$(cd "$1" && pwd)

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
tree=$stage/quenby-$version
mkdir "$tree"
tar -C "$source" --exclude-vcs --exclude-tag-all=CMakeCache.txt --exclude=./dist --exclude='./obj-*' \
  --exclude=./debian/quenby --exclude=./debian/.debhelper -cf - . | tar -C "$tree" -xf -
# Its log goes to standard error, for a caller to show when the build fails.
(cd "$tree" && dpkg-buildpackage -us -uc -b -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}") >&2
changes=$(ls "$stage"/quenby_"$version"_*.changes)
mv "$stage"/*.deb "$stage"/*.buildinfo "$changes" "$out/"
echo "$out/$(basename "$changes")"
