#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside the session bus of screen_reader.sh: Orca without speech or braille,
# its debug output to WORK/orca.debug, then the window, operated by keys.
#
# usage: screen_reader_session.sh PROGRAM WORK
set -uo pipefail
program=$1
work=$2
orca --replace -d speech -d braille -u "$work/orca-settings" \
  --debug-file "$work/orca.debug" >"$work/orca.log" 2>&1 &
orca=$!
"$program" >"$work/program.log" 2>&1 &
window_program=$!
stop() {
  kill "$window_program" 2>/dev/null
  kill "$orca" 2>/dev/null
  sleep 1
  kill -9 "$orca" 2>/dev/null
  wait 2>/dev/null
}
trap stop EXIT
# Orca writes its debug output in blocks, so its readiness cannot be read
# from it: Orca and the window are given time to start, then the window is
# activated as a user would click it.
sleep 8
window=$(xdotool search --onlyvisible --name '^QUELM MEDICAL CALCULATOR$' | head -n 1)
xdotool windowactivate --sync "$window"
sleep 2
keys() { xdotool key --delay 150 "$@"; sleep 2; }
# MODE > Body Mass Index > BMI (JAPAN): 170 cm, 70 kg.
keys alt+m b j
keys 1 7 0 Return
keys 7 0 Return
# Drug dosing per day, found by its name: its eight entries.
keys ctrl+f g i u s t i space d a y
keys Return
for entry in "1 7 0" "7 0" "1 period 2" "8 8" "1 5 0 0" "8 0" "1 0 0 0" "1 2"; do
  # shellcheck disable=SC2086
  keys $entry Return
done
# The KFRE with ACR in mg/g, found by its name.
keys ctrl+f k f r e space m g slash g
keys Return
for entry in "6 0" "1" "3 0" "3 0 0" "1"; do
  # shellcheck disable=SC2086
  keys $entry Return
done
# The last announcement is given time to be spoken: up to 20 seconds, for a
# machine busy compiling beside the test can hold Orca back that long. Orca
# may not have written it out yet, so the wait ends early only when it has.
for _ in $(seq 20); do
  sleep 1
  grep -q "5-year kidney failure risk" "$work/orca.debug" 2>/dev/null && break
done
sleep 1
exit 0
