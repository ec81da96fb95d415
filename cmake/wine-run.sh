#!/usr/bin/env bash
# Runs one Windows program under Wine, quietly and unattended: CTest and the
# build run every Windows program through it.
#
# Usage: [QUENBY_WINE_LOCALE=ja_JP.UTF-8] wine-run.sh program.exe [arguments...]
#        wine-run.sh --prepare build-folder   (makes the prefix ahead, in the build)
#        wine-run.sh --stop [build-folder]    (ends its wineserver and X server now;
#                                             without a folder, $QUENBY_WINE_STATE's)
#
# Every run has two steps: it prepares, under the lock, then runs the program
# in place of this shell (exec), so that the program's process is the run's;
# a run with a folder of its own waits for it instead and then ends its
# wineserver. Programs run on the keeper's X server unless DISPLAY names another.
#
# What lives in the state folder ($QUENBY_WINE_STATE, else wine/ of the build
# folder that holds the program, found by its CMakeCache.txt, else a folder
# for this run alone that goes with everything in it), one of each per build
# folder:
#   lock      flock'd while a run prepares, never while a program runs. It
#             guards making the locale and the prefix, and starting the
#             keeper, Wine's own processes and the holder, so that parallel
#             runs start one of each. Nothing long-lived may inherit it (9>&-).
#   prefix/   WINEPREFIX, with home/ as HOME and locale/ for the locales the
#             machine lacks. Made by the first run; .quenby-ready marks it
#             whole, and a prefix without it is made again.
#   tmp/      TMPDIR of every process the runner starts. The wineserver keeps
#             its socket in a folder of the temporary folder whose name it
#             writes once into prefix/wineserver and never removes; a client
#             finds it by that name under its own TMPDIR, so every process of
#             a prefix needs this one, and whatever else ends the wineserver
#             goes through the runner (--stop). It goes with the prefix when
#             that is made again.
#   keeper    pid of a detached shell that starts the private X server, then
#             the wineserver (which lingers $QUENBY_WINE_LINGER seconds, 60 by
#             default, after its last program), writes the display's name to
#             display, waits for the wineserver to end, and ends the X server.
#             Started by the first run that finds it gone, it ends by itself.
#   (Wine's own processes: services, the desktop, the COM server) started
#             right after a fresh keeper, with none of the caller's files:
#             started by a test's program, they would hold its output open
#             and CTest would wait for them.
#   holder    pid of wine_desktop_holder.exe, which keeps the desktop up
#             between programs. Started by the first run of a program (not a
#             listing of tests, not --prepare) that finds it gone, with every
#             inherited file closed; it ends after a minute without another
#             program, then the wineserver after its linger, then the keeper
#             and the X server.
# So nothing a run starts outlives it holding CTest's files, and the last
# processes end by themselves; scripts/test-windows.sh ends them at once.
set -euo pipefail

usage="usage: wine-run.sh program.exe [arguments...] | --prepare build-folder | --stop [build-folder]"
program=${1:?$usage}
prepare_only=
stop_only=
state=${QUENBY_WINE_STATE:-}
case $program in
--prepare)
  prepare_only=1
  state=${2:?$usage}/wine
  ;;
--stop)
  stop_only=1
  [ -z "${2:-}" ] || state=$2/wine
  if [ -z "$state" ]; then
    echo "$usage" >&2
    exit 2
  fi
  # Where no prefix was made, no server ran: nothing is made to find that out.
  [ -d "$state/prefix" ] || exit 0
  ;;
esac

# How long the wineserver waits for the next program before it ends.
linger_seconds=${QUENBY_WINE_LINGER:-60}

scratch=
if [ -z "$state" ]; then
  dir=$(cd "$(dirname "$program")" 2>/dev/null && pwd || true)
  while [ -n "$dir" ] && [ "$dir" != / ]; do
    if [ -f "$dir/CMakeCache.txt" ]; then
      state=$dir/wine
      break
    fi
    dir=$(dirname "$dir")
  done
fi
if [ -z "$state" ]; then
  scratch=$(mktemp -d)
  state=$scratch
  linger_seconds=0
fi
mkdir -p "$state/home" "$state/tmp"
state=$(cd "$state" && pwd)

export WINEPREFIX=$state/prefix
export HOME=$state/home
export TMPDIR=$state/tmp
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all} # quiet unless asked
# No installer dialogs for .NET or the HTML engine, no menu entries on the desktop.
overrides="mscoree,mshtml=;winemenubuilder.exe=d"
# ALSA's complaints about a missing sound card would land in every test's output.
if ! compgen -G '/dev/snd/pcmC*' >/dev/null; then
  overrides+=";winealsa.drv=d"
fi
export WINEDLLOVERRIDES="$overrides${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# The locale is given to Wine alone: this shell would only complain of one it
# cannot load. Wine garbles non-ASCII command lines in a locale that is not
# UTF-8, so without one named, such a locale becomes C.UTF-8.
wine() {
  local locale=${QUENBY_WINE_LOCALE:-}
  if [ -z "$locale" ] && [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    locale=C.UTF-8
  fi
  if [ -n "$locale" ]; then
    exec_or_run env LC_ALL="$locale" wine "$@"
  else
    exec_or_run wine "$@"
  fi
}
# The last program replaces this shell, so that its process is the program's.
exec_or_run() {
  if [ -n "${exec_last:-}" ]; then
    exec "$@"
  fi
  command "$@"
}

# QUENBY_WINE_LOCALE names the locale to run in (Wine takes the ANSI code
# page from it: C.UTF-8 gives 1252, ja_JP.UTF-8 gives 932); one this machine
# lacks is made with localedef, once, into the state folder.
locale_name=${QUENBY_WINE_LOCALE:-}
if [ -n "$locale_name" ] && [ -d "$state/locale/$locale_name" ]; then
  export LOCPATH=$state/locale
fi

# The keeper: a detached shell that starts the private X server and the
# wineserver, waits for the wineserver to end and then ends the X server.
keeper_file=$state/keeper
display_file=$state/display

keeper_alive() {
  [ -s "$keeper_file" ] && kill -0 "$(cat "$keeper_file")" 2>/dev/null && [ -s "$display_file" ]
}

stop_server() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  # Its keeper ends with it.
  while [ -s "$keeper_file" ] && kill -0 "$(cat "$keeper_file")" 2>/dev/null; do
    sleep 0.05
  done
}

start_keeper() {
  # A wineserver without a keeper was left by an interrupted run: its desktop
  # may be on an X server that has gone, which would make every window wait.
  stop_server
  rm -f "$display_file"
  setsid bash -c '
    set -u
    state=$1 linger=$2
    exec 4>"$state/display.tmp"
    Xvfb -displayfd 4 -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb=$!
    exec 4>&-
    for _ in $(seq 200); do
      [ -s "$state/display.tmp" ] && break
      sleep 0.05
    done
    wineserver -p"$linger"
    echo ":$(cat "$state/display.tmp")" >"$state/display"
    wineserver -w
    kill "$xvfb" 2>/dev/null
    rm -f "$state/display" "$state/display.tmp"
  ' keeper "$state" "$linger_seconds" </dev/null >/dev/null 2>&1 9>&- &
  echo $! >"$keeper_file"
  for _ in $(seq 200); do
    [ -s "$display_file" ] && return 0
    sleep 0.05
  done
  echo "wine-run: the X server or the wineserver did not start" >&2
  return 1
}

make_prefix() {
  wineboot -i >/dev/null 2>&1 9>&-
  # A crash ends the program at once instead of starting winedbg, which
  # would keep it alive and hang the test.
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f 9>&- \
    >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f 9>&- >/dev/null 2>&1
  # The tests' X server has no window manager. Windows Wine hands to one wait
  # for it in vain: 2 s on every unmap, and 10 s more while the desktop tries
  # the task bar's services, for every program that shows a window.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f 9>&- >/dev/null 2>&1
  touch "$WINEPREFIX/.quenby-ready"
}

# Wine's own processes (services, the desktop, the COM server) start with
# the first program that needs them and inherit its standard output and error:
# CTest would then wait for them to end, a minute later. Started here, they
# hold nothing of a test's.
start_system_processes() {
  wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 9>&- || true
  wine net start RpcSs </dev/null >/dev/null 2>&1 9>&- || true
}

# Keeps the desktop up between programs, so that each does not start it
# again (and wait for it) with its own standard output; the build makes it.
holder_file=$state/holder
hold_desktop() {
  local holder=$state/../bin/wine_desktop_holder.exe
  [ -f "$holder" ] || return 0
  [ -s "$holder_file" ] && kill -0 "$(cat "$holder_file")" 2>/dev/null && return 0
  # It outlives this program, so it must hold none of the files its caller
  # gave it: CTest waits for every copy of what it gave a test to be closed.
  (
    for fd in /proc/self/fd/*; do
      fd=${fd##*/}
      [ "$fd" -gt 2 ] 2>/dev/null && eval "exec $fd>&-" 2>/dev/null
    done
    wine "$holder" &
    echo $! >"$holder_file"
    # The desktop is up, started without the caller's files, before the
    # caller's program could start it with them.
    wine rundll32.exe user32.dll,GetDesktopWindow || true
  ) </dev/null >/dev/null 2>&1
}

if [ -n "$stop_only" ]; then
  { flock 9 && stop_server; } 9>"$state/lock"
  exit 0
fi

# Step 1: prepare, under the lock.
{
  flock 9
  if [ -n "$locale_name" ] && [ "$(LC_ALL=$locale_name locale charmap 2>/dev/null)" != UTF-8 ]; then
    mkdir -p "$state/locale"
    localedef -i "${locale_name%%.*}" -f UTF-8 "$state/locale/$locale_name" 2>/dev/null ||
      echo "wine-run: cannot make the locale $locale_name" >&2
    export LOCPATH=$state/locale
  fi
  if [ ! -e "$WINEPREFIX/.quenby-ready" ]; then
    # A prefix left half-made by an interrupted run is made again, and
    # the server folder it named goes with it.
    stop_server
    rm -rf "$WINEPREFIX" "$TMPDIR"
  fi
  mkdir -p "$WINEPREFIX" "$TMPDIR"
  fresh_server=
  keeper_alive || { start_keeper && fresh_server=1; }
  export DISPLAY=${DISPLAY:-$(cat "$display_file")}
  [ -e "$WINEPREFIX/.quenby-ready" ] || make_prefix
  [ -z "$fresh_server" ] || start_system_processes
  # Listing a program's tests must be quick, and shows no window.
  case " $* " in
  *" --gtest_list_tests "*) ;;
  *) [ -n "$prepare_only" ] || hold_desktop ;;
  esac
} 9>"$state/lock"

# Step 2: run, without the lock.
if [ -n "$prepare_only" ]; then
  exit 0
fi
if [ -n "$scratch" ]; then
  status=0
  wine "$@" || status=$?
  stop_server
  rm -rf "$scratch"
  exit "$status"
fi
exec_last=1
wine "$@"
