#!/usr/bin/env bash
# Installs the named Debian packages that are missing, as root or with sudo,
# and with --build-depends what debian/control's Build-Depends lists: all of
# it, or with --build-depends=nocheck what building needs without the tests.
# Safe to run again: with nothing missing it does nothing.
# Usage: scripts/install-packages.sh [--build-depends[=nocheck]] package...
set -euo pipefail
cd "$(dirname "$0")/.."

build_depends=
profiles=()
case "${1:-}" in
--build-depends) build_depends=1 && shift ;;
--build-depends=nocheck) build_depends=1 profiles=(-P nocheck) && shift ;;
esac

missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# dpkg-checkbuilddeps comes with the compilers (build-essential): a machine
# without it lacks them too.
build_depends_missing=
if [ -n "$build_depends" ]; then
  command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps "${profiles[@]}" debian/control 2>/dev/null ||
    build_depends_missing=1
fi
if [ ${#missing[@]} -eq 0 ] && [ -z "$build_depends_missing" ]; then
  exit 0
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
# apt reads the build dependencies from the folder's debian/control, so no
# source package (and no deb-src line) is needed; it adds build-essential.
if [ -n "$build_depends_missing" ]; then
  "${as_root[@]}" apt-get build-dep -y -qq --no-install-recommends "${profiles[@]}" ./
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
