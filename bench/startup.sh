#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the calculator against floors that no program can beat:
#   - the window (quelm-medical-calculator) against bench/qt_floor, a bare Qt
#     program with the same widgets: milliseconds from the process start to
#     its mapped window, the CPU time its threads had used by then, and
#     resident memory (VmRSS) half a second later; also, for information,
#     the floor with the window's three fonts (qt_floor --fonts);
#   - one calculation of quelm-calc (bmi-cm-kg 175 70 --result) against
#     /bin/true: wall time of a whole run.
# Rounds alternate the programs, so that a change in the machine's load falls
# on both sides alike. Runs its own X server (Xvfb on :77) without a window
# manager, and without the reset after each last client, which the next
# program's connection could meet ("no X display"). Prints the medians, the
# ratios, the targets and the machine's load.
#
#   bench/startup.sh [BUILD_DIR] [ROUNDS]
# BUILD_DIR is a build with -DQUELM_BUILD_BENCHMARKS=ON and the window
# (default build/default); ROUNDS defaults to 15.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
rounds=${2:-15}
calc_runs=20   # quelm-calc and /bin/true runs per round; their median counts.
settle_ms=500  # From the mapping to the reading of the resident memory.

window=$build/src/gui/quelm-medical-calculator
floor=$build/bench/qt_floor
timer=$build/bench/launch_timer
calc=$build/src/cli/quelm-calc
for program in "$window" "$floor" "$timer" "$calc"; do
  [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 2; }
done

display=:77
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
results=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$results"' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$results
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

measure_window() {  # name title program...
  local name=$1 title=$2
  shift 2
  "$timer" window "$title" "$settle_ms" "$@" >> "$results/$name"
}

for round in $(seq "$rounds"); do
  if (( round % 2 )); then
    measure_window window 'QUELM MEDICAL CALCULATOR' "$window"
    measure_window floor 'QT FLOOR' "$floor" --stay
    measure_window fonts 'QT FLOOR' "$floor" --stay --fonts
  else
    measure_window fonts 'QT FLOOR' "$floor" --stay --fonts
    measure_window floor 'QT FLOOR' "$floor" --stay
    measure_window window 'QUELM MEDICAL CALCULATOR' "$window"
  fi
  "$timer" run "$calc_runs" "$calc" bmi-cm-kg 175 70 --result >> "$results/calc"
  "$timer" run "$calc_runs" /bin/true >> "$results/true"
done

median() {  # file column
  awk -v c="$2" '{print $c}' "$1" | sort -n |
    awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'
}
window_ms=$(median "$results/window" 1); floor_ms=$(median "$results/floor" 1)
window_kb=$(median "$results/window" 2); floor_kb=$(median "$results/floor" 2)
window_cpu=$(median "$results/window" 3); floor_cpu=$(median "$results/floor" 3)
fonts_ms=$(median "$results/fonts" 1); fonts_cpu=$(median "$results/fonts" 3)
window_faults=$(median "$results/window" 4); floor_faults=$(median "$results/floor" 4)
calc_us=$(median "$results/calc" 1); true_us=$(median "$results/true" 1)

verdict() { awk -v ok="$1" 'BEGIN {print (ok ? "met" : "MISSED")}'; }
echo "rounds: $rounds (quelm-calc and /bin/true: median of $calc_runs runs each round)"
printf '%-38s %10s %10s %8s  %s\n' measure ours floor ratio target
printf '%-38s %8.1f ms %7.1f ms %8.2f  <= 1.05 x floor: %s\n' "window mapped after start" \
  "$window_ms" "$floor_ms" "$(awk -v a="$window_ms" -v b="$floor_ms" 'BEGIN {print a/b}')" \
  "$(verdict "$(awk -v a="$window_ms" -v b="$floor_ms" 'BEGIN {print a <= 1.05*b}')")"
printf '%-38s %8.1f ms %7.1f ms %8.2f  (where the time goes)\n' "CPU time used until mapped" \
  "$window_cpu" "$floor_cpu" "$(awk -v a="$window_cpu" -v b="$floor_cpu" 'BEGIN {print a/b}')"
printf '%-38s %11s %10s %8.2f  (a count: the same on a busy machine)\n' "minor page faults until mapped" \
  "$window_faults" "$floor_faults" "$(awk -v a="$window_faults" -v b="$floor_faults" 'BEGIN {print a/b}')"
printf '%-38s %8.1f ms %7.1f ms %8.2f  (information)\n' "mapped, against the floor with fonts" \
  "$window_ms" "$fonts_ms" "$(awk -v a="$window_ms" -v b="$fonts_ms" 'BEGIN {print a/b}')"
printf '%-38s %8.1f ms %7.1f ms %8.2f  (information)\n' "CPU until mapped, floor with fonts" \
  "$window_cpu" "$fonts_cpu" "$(awk -v a="$window_cpu" -v b="$fonts_cpu" 'BEGIN {print a/b}')"
printf '%-38s %7.1f MB %7.1f MB %8.2f  <= floor + 5 MB: %s\n' "resident memory once mapped" \
  "$(awk -v a="$window_kb" 'BEGIN {print a/1024}')" "$(awk -v a="$floor_kb" 'BEGIN {print a/1024}')" \
  "$(awk -v a="$window_kb" -v b="$floor_kb" 'BEGIN {print a/b}')" \
  "$(verdict "$(awk -v a="$window_kb" -v b="$floor_kb" 'BEGIN {print a <= b + 5120}')")"
printf '%-38s %8.2f ms %7.2f ms %8.2f  <= 3 x /bin/true: %s\n' "quelm-calc one calculation" \
  "$(awk -v a="$calc_us" 'BEGIN {print a/1000}')" "$(awk -v a="$true_us" 'BEGIN {print a/1000}')" \
  "$(awk -v a="$calc_us" -v b="$true_us" 'BEGIN {print a/b}')" \
  "$(verdict "$(awk -v a="$calc_us" -v b="$true_us" 'BEGIN {print a <= 3*b}')")"
echo "window mapped, ms, each round: $(awk '{printf "%s ", $1}' "$results/window")"
echo "floor mapped, ms, each round:  $(awk '{printf "%s ", $1}' "$results/floor")"
echo "load: $(uptime)"
