#!/usr/bin/env bash
# Installs what only the Linux test suite, the format check, the sanitizer
# and fuzzing builds need, beside what scripts/setup.sh installs: the rest of
# debian/control's Build-Depends (what a package build's own tests need), and
# among the rest a Wayland desktop with XWayland and Qt's Wayland platform, an
# X window manager, a sound server and a message bus, the file-type tools,
# the tools that check the Debian package, and git, whose file list the format
# check reads.
set -euo pipefail

bash "$(dirname "$0")/install-packages.sh" --build-depends \
  clang clang-format libclang-rt-14-dev \
  xvfb xdotool x11-utils x11-xserver-utils imagemagick openbox wmctrl pulseaudio pulseaudio-utils dbus-daemon libdbus-1-dev \
  desktop-file-utils libglib2.0-bin shared-mime-info \
  weston xwayland qt6-wayland \
  lintian appstream \
  locales git
