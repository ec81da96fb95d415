#!/usr/bin/env bash
# Installs what only the Linux test suite, the format check, the sanitizer
# and fuzzing builds need, beside what scripts/setup.sh installs: among them a
# Wayland desktop with XWayland and Qt's Wayland platform, an X window manager,
# a sound server, a message bus, the accessibility service and the session
# bus an X desktop starts for its programs (so that no result depends on a
# service being absent), Python for the tests' hostile servers, the
# file-type tools, the tools that build and check the Debian package, and
# git, whose file list the format check reads.
set -euo pipefail

bash "$(dirname "$0")/install-packages.sh" \
  libgtest-dev \
  clang clang-format libclang-rt-14-dev \
  xvfb xdotool x11-utils x11-xserver-utils imagemagick openbox wmctrl pulseaudio pulseaudio-utils dbus-daemon libdbus-1-dev \
  at-spi2-core dbus-x11 python3 \
  desktop-file-utils libglib2.0-bin shared-mime-info \
  weston xwayland qt6-wayland \
  dpkg-dev debhelper lintian appstream \
  locales acl git
