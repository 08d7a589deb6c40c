#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a real screen reader says: Orca (Debian's orca 43) attached to the
# window in a private X server, session bus and AT-SPI bus, with its speech
# output never started (there is no sound device; the speech dispatcher's
# module could hang), so that its debug output's "SPEECH OUTPUT" lines are
# the words it would speak. A user's keys (xdotool) run BMI from the menus,
# then drug dosing and the KFRE from Find Calculation; screen_reader.py
# checks the words. Without Orca the test says so and is skipped: the AT-SPI
# test (accessibility) checks the same words as a client of its own.
#
# usage: screen_reader.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v orca >/dev/null; then
  echo "Orca is not installed: the accessibility test checks the words over AT-SPI"
  exit 77
fi
work=$(mktemp -d)
cleanup() {
  kill "${wm:-}" "${xvfb:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/x_server.sh"
start_x_server
openbox >"$work/wm.log" 2>&1 &
wm=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME=$work/home
mkdir -p "$HOME"
status=0
dbus-run-session -- bash "$here/screen_reader_session.sh" "$program" "$work" \
  2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' >&2) || status=$?
[ "$status" -eq 0 ] || exit "$status"
exec /usr/bin/python3 "$here/screen_reader.py" "$work/orca.debug"
