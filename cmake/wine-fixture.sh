#!/usr/bin/env bash
# Sets up and ends what the Windows tests share in a state folder: a Wine
# prefix, its wineserver, kept running (-p) until the end, and a private X
# server. CTest runs it as the fixture of every Windows test; the tests run
# their programs through wine-run.sh.
#
# Usage: wine-fixture.sh setup state-folder [display]   (on that X server, else a private one)
#        wine-fixture.sh stop state-folder      (ends the servers; the prefix stays)
#        wine-fixture.sh cleanup state-folder   (ends them and removes the folder)
set -euo pipefail
usage="usage: wine-fixture.sh setup|stop|cleanup state-folder [display]"
command=${1:?$usage}
mkdir -p "${2:?$usage}"
state=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

# Waits up to ten seconds for a condition.
wait_for() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

stop() {
  if [ -d "$state/prefix" ]; then
    (. "$here/wine-env.sh" && wineserver -k && wineserver -w) 2>/dev/null || true
  fi
  if [ -s "$state/xvfb.pid" ]; then
    kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    wait_for eval '! kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null' || echo "wine-fixture: Xvfb did not end" >&2
  fi
  rm -f "$state/xvfb.pid" "$state/display"
}

setup() {
  # What an interrupted run left running goes first.
  stop
  mkdir -p "$state/home" "$state/tmp" "$state/locale" "$state/prefix"
  [ -d "$state/locale/ja_JP.UTF-8" ] || localedef -i ja_JP -f UTF-8 "$state/locale/ja_JP.UTF-8" 2>/dev/null ||
    { echo "wine-fixture: cannot make the Japanese locale (package locales)" >&2; return 1; }
  # Whatever outlives this script holds none of CTest's files, or CTest
  # would wait for it to end.
  if [ -n "${1:-}" ]; then
    echo "$1" >"$state/display"
  else
    setsid Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$state/display.number" </dev/null >/dev/null 2>&1 &
    echo $! >"$state/xvfb.pid"
    wait_for test -s "$state/display.number" || { echo "wine-fixture: Xvfb did not start" >&2; return 1; }
    echo ":$(cat "$state/display.number")" >"$state/display" && rm "$state/display.number"
  fi
  . "$here/wine-env.sh"
  wineserver -p </dev/null >/dev/null 2>&1
  if [ ! -e "$WINEPREFIX/.made" ]; then
    wineboot -i </dev/null >/dev/null 2>&1
    # A crash ends the program at once instead of starting winedbg, which
    # would keep it alive and hang the test.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # The tests' X server has no window manager. Windows Wine hands to one wait
    # for it in vain: 2 s on every unmap, and 10 s more while the desktop tries
    # the task bar's services, for every program that shows a window.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    touch "$WINEPREFIX/.made"
  fi
  # Wine's own processes and the desktop, started here rather than by a
  # test's program, which would hand them its output: CTest would then wait
  # for them to end before it counted that test done. The wineserver never
  # lingers to an end of its own (-p), so they stay until the cleanup.
  wine net start RpcSs </dev/null >/dev/null 2>&1 || true
  wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 || true
}

case $command in
setup) setup "${3:-}" ;;
stop) stop ;;
cleanup) stop && rm -rf "$state" ;;
*) echo "$usage" >&2 && exit 2 ;;
esac
