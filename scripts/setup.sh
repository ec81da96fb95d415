#!/usr/bin/env bash
# Installs what building and running the program needs, from Debian's
# packages, and any more packages a caller names: debian/control's
# Build-Depends without what only the tests need, and the Japanese font its
# window and boxes show (the package recommends the same). What only the tests
# need is installed by scripts/setup-tests.sh. Debian's policy implies the
# compilers (build-essential), which Build-Depends never names.
set -euo pipefail

bash "$(dirname "$0")/install-packages.sh" --build-depends=nocheck build-essential fonts-ipafont-gothic "$@"
