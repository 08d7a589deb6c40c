#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up counts that a noisy machine cannot change: one quelm-calc
# calculation against /bin/true, by minor page faults (perf stat; on this
# kind of machine a fault costs tens of microseconds, so faults are the
# start-up time), instructions (callgrind, the same for the same binary and
# entries whatever else the machine does) and system calls (strace -c),
# with the wall-time ratio of interleaved runs beside them. One line per
# program, then the ratios to the floor and the targets.
#
#   bench/counts.sh [QUELM_CALC] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
calc=${1:-build/release/src/cli/quelm-calc}
runs=${2:-200}
[ -x "$calc" ] || { echo "counts.sh: $calc is not built" >&2; exit 2; }
for tool in perf valgrind strace; do
  command -v "$tool" >/dev/null || { echo "counts.sh: needs $tool" >&2; exit 2; }
done

faults() { perf stat -x, -e minor-faults "$@" 2>&1 >/dev/null | awk -F, '/minor-faults/ { print $1 }'; }
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/refs:/ { gsub(",", "", $NF); print $NF }'
}
calls() { strace -f -c "$@" 2>&1 >/dev/null | awk '/total/ { print $(NF-1) == "" ? $3 : $(NF-2) }'; }
wall() {  # Median microseconds of RUNS runs.
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
  done | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

floor=(/bin/true)
program=("$calc" bmi-cm-kg 175 70 --result)
read -r f0 i0 c0 <<<"$(faults "${floor[@]}") $(instructions "${floor[@]}") $(calls "${floor[@]}")"
read -r f1 i1 c1 <<<"$(faults "${program[@]}") $(instructions "${program[@]}") $(calls "${program[@]}")"
# Interleaved: a change in the machine's load falls on both alike.
w0=$(wall "${floor[@]}")
w1=$(wall "${program[@]}")
printf '%-12s %8s %12s %8s %10s\n' program faults instructions calls 'median us'
printf '%-12s %8s %12s %8s %10s\n' /bin/true "$f0" "$i0" "$c0" "$w0"
printf '%-12s %8s %12s %8s %10s\n' quelm-calc "$f1" "$i1" "$c1" "$w1"
awk -v f0="$f0" -v f1="$f1" -v i0="$i0" -v i1="$i1" -v c0="$c0" -v c1="$c1" \
    -v w0="$w0" -v w1="$w1" 'BEGIN {
  printf "quelm-calc / /bin/true: faults %.2fx, instructions %.1fx, calls %.2fx, wall %.2fx (targets: faults and wall within 1.5x)\n",
    f1 / f0, i1 / i0, c1 / c0, w1 / w0 }'
