#!/usr/bin/env bash
# Installs what only the Linux test suite, the format check, the sanitizer
# and fuzzing builds need, beside what scripts/setup.sh installs: the rest of
# debian/control's Build-Depends (what a package build's own tests need), and
# among the rest a Wayland desktop with XWayland and Qt's Wayland platform, two
# X window managers, a sound server and a message bus, the accessibility bus
# with the Python bindings a test reads it through, and the session bus an X
# desktop starts for its programs (so that no result depends on a service
# being absent), Python for the tests' hostile servers, the file-type tools,
# the tools that check the Debian package, and git, whose file list the format
# check reads.
set -euo pipefail

bash "$(dirname "$0")/install-packages.sh" --build-depends \
  clang clang-format libclang-rt-14-dev \
  xvfb xdotool x11-utils x11-xserver-utils imagemagick openbox wmctrl pulseaudio pulseaudio-utils dbus-daemon libdbus-1-dev \
  dbus-x11 python3 \
  desktop-file-utils libglib2.0-bin shared-mime-info \
  weston xwayland qt6-wayland \
  lintian appstream \
  locales git \
  at-spi2-core python3-gi gir1.2-atspi-2.0 icewm
