#!/usr/bin/env bash
# Runs a Windows program under plain wine, in the prefix and on the X server
# that wine-fixture.sh set up in the state folder: CTest's emulator for the
# cross build, so every Windows test program runs through it.
# Usage: [QUENBY_WINE_LOCALE=ja_JP.UTF-8] wine-run.sh state-folder program.exe [arguments...]
state=${1:?usage: wine-run.sh state-folder program.exe [arguments...]}
shift
. "$(dirname "$0")/wine-env.sh"
exec wine "$@"
