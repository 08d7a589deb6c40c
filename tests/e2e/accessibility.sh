#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a screen reader sees it, over AT-SPI: a private X server and
# session bus, Qt's accessibility bridge switched on, and accessibility.py
# (Debian's pyatspi, hence /usr/bin/python3) reading the tree and the events.
#
# usage: accessibility.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
cleanup() {
  kill "${wm:-}" "${xvfb:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/x_server.sh"
start_x_server
# A window manager gives the window the keyboard focus, as on a desktop.
openbox >"$work/wm.log" 2>&1 &
wm=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The bus daemons' notes (activation, the fd limit) are not the test's.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility.py" "$program" \
  2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' >&2)
