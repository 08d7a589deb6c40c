#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's start-up against the bare Qt floor (qt_floor) by counts that a
# noisy machine cannot change: instructions (callgrind) and minor page faults
# until the first paint, where first_paint_probe, preloaded into each
# program alike, ends it; beside them the median time from the start to the
# mapped window, from interleaved runs (launch_timer). For information, the
# floor with the window's three fonts (qt_floor --fonts) too: what drawing
# them costs a bare program. One line per program, then the ratios to the
# floor and the targets.
#
#   bench/window_counts.sh [BUILD_DIR] [ROUNDS]
# BUILD_DIR is a Release build with -DQUELM_BUILD_BENCHMARKS=ON (default
# build/bench); ROUNDS of interleaved runs time the mapping (default 15).
# Runs its own X server (Xvfb) without a window manager, and without the
# reset that follows each last client, which a next program's connection
# could meet.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
rounds=${2:-15}
fault_runs=5  # The faults vary by a few between runs: their median counts.

window=$build/src/gui/quelm-medical-calculator
floor=$build/bench/qt_floor
timer=$build/bench/launch_timer
probe=$build/bench/libfirst_paint_probe.so
for file in "$window" "$floor" "$timer" "$probe"; do
  [ -e "$file" ] || { echo "window_counts.sh: $file is not built" >&2; exit 2; }
done
for tool in valgrind Xvfb xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "window_counts.sh: needs $tool" >&2; exit 2; }
done
probe=$(realpath "$probe")

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "window_counts.sh: Xvfb did not start" >&2; exit 2; }
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "window_counts.sh: Xvfb on $DISPLAY does not answer" >&2; exit 2; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# "first paint: N minor faults, ..." from the probe, the median of the runs.
faults() {
  for _ in $(seq "$fault_runs"); do
    LD_PRELOAD=$probe "$@" 2>&1 >/dev/null | awk '/^first paint:/ { print $3 }'
  done | median
}
# Under callgrind, to the probe's end; the platform's forked helpers (D-Bus's
# autolaunch) are not counted.
instructions() {
  LD_PRELOAD=$probe valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    --child-silent-after-fork=yes "$@" 2>&1 >/dev/null |
    awk '/refs:/ { gsub(",", "", $NF); print $NF }'
}
# Interleaved: a change in the machine's load falls on all alike.
mapped() {  # name title program...
  local name=$1 title=$2
  shift 2
  "$timer" window "$title" 0 "$@" | awk '{ print $1 }' >> "$work/$name"
}

names=(qt_floor 'qt_floor --fonts' quelm-medical-calculator)
titles=('QT FLOOR' 'QT FLOOR' 'QUELM MEDICAL CALCULATOR')
program() {  # Sets command to the program of that index.
  case $1 in
    0) command=("$floor" --stay) ;;
    1) command=("$floor" --stay --fonts) ;;
    2) command=("$window") ;;
  esac
}
declare -a command f i m
for k in 0 1 2; do
  program "$k"
  f[k]=$(faults "${command[@]}")
  i[k]=$(instructions "${command[@]}")
done
for round in $(seq "$rounds"); do
  order=(0 1 2)
  (( round % 2 )) || order=(2 1 0)
  for k in "${order[@]}"; do
    program "$k"
    mapped "map$k" "${titles[$k]}" "${command[@]}"
  done
done
for k in 0 1 2; do m[k]=$(median < "$work/map$k"); done

printf '%-26s %8s %14s %10s\n' program faults instructions 'mapped ms'
for k in 0 1 2; do
  printf '%-26s %8s %14s %10s\n' "${names[$k]}" "${f[$k]}" "${i[$k]}" "${m[$k]}"
done
awk -v f0="${f[0]}" -v f1="${f[1]}" -v f2="${f[2]}" -v i0="${i[0]}" -v i1="${i[1]}" \
    -v i2="${i[2]}" -v m0="${m[0]}" -v m1="${m[1]}" -v m2="${m[2]}" -v rounds="$rounds" 'BEGIN {
  printf "window / qt_floor: instructions to first paint %.2fx, faults %.2fx, mapped %.2fx in %d rounds (targets: instructions and mapped within 1.05x: %s); / qt_floor --fonts: %.2fx, %.2fx, %.2fx\n",
    i2 / i0, f2 / f0, m2 / m0, rounds, (i2 <= 1.05 * i0 && m2 <= 1.05 * m0) ? "met" : "MISSED",
    i2 / i1, f2 / f1, m2 / m1 }'
echo "load: $(uptime)"
