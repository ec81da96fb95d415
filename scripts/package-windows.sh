#!/usr/bin/env bash
# Cross-builds the Windows program in release mode and writes
# dist/quenby-<version>-win64.zip.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-windows.sh quenby >/dev/null
bash packaging/windows-zip.sh build-windows dist
