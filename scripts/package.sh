#!/usr/bin/env bash
# Builds the program in release mode and writes what is delivered into dist/:
# the Debian package dist/quenby_<version>_amd64.deb and the Windows zip
# dist/quenby-<version>-win64.zip. Each kind of delivery is one function that
# writes its file into dist/ and prints its path, named in the list at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

# What building needs, and Debian's package tools.
bash scripts/setup.sh dpkg-dev >/dev/null
dist=$PWD/dist

# The Debian package, from the install rules through CPack, with Debian's own
# compiler flags (hardening included) and its dependencies taken from the
# shared libraries the program links.
debian_package() {
  local build=$PWD/build-package
  local flag
  declare -A flags
  for flag in CPPFLAGS CXXFLAGS LDFLAGS; do
    flags[$flag]=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$flag")
  done
  # Given on every run, since a build folder keeps the flags it was first made
  # with; CMake reads no CPPFLAGS, and the fortified functions are asked for there.
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
    -DQUENBY_WERROR=OFF -DCMAKE_CXX_FLAGS="${flags[CPPFLAGS]} ${flags[CXXFLAGS]}" \
    -DCMAKE_EXE_LINKER_FLAGS="${flags[LDFLAGS]}" >/dev/null
  cmake --build "$build" -j"$(nproc)" >/dev/null
  (cd "$build" && cpack -G DEB -B "$build/cpack" >/dev/null)
  mkdir -p "$dist"
  local deb
  deb=$(ls "$build"/cpack/quenby_*.deb)
  mv "$deb" "$dist/"
  echo "$dist/$(basename "$deb")"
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
