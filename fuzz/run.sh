#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz preset and fuzzes the targets named (default: event,
# number and record), one after the other, sharing SECONDS (default 60) equally: one
# process at a time, since the machine is shared.
#
# usage: fuzz/run.sh [SECONDS [TARGET...]]
#
# New inputs are folded into fuzz/corpus/TARGET, minimised with libFuzzer's
# -merge=1; the named inputs there (seed-*, crash-*) are always
# kept. A crash, leak or timeout input is saved in the corpus under its
# libFuzzer name, so that the replay tests fail until the fault is mended.
# Prints the executions and executions per second of each target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=(event number record)
[ $# -eq 0 ] || targets=("$@")
per_target=$(( seconds / ${#targets[@]} > 0 ? seconds / ${#targets[@]} : 1 ))

scripts/ensure_packages.sh clang-14 libclang-rt-14-dev cmake

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

for target in "${targets[@]}"; do
  binary=build/fuzz/fuzz/${target}_fuzzer
  corpus=fuzz/corpus/$target
  case $target in
    event) max_len=512 ;;   # One byte per event.
    number) max_len=64 ;;   # Longer numbers add nothing new.
    record) max_len=8192 ;; # A FHIR file with a patient and a few results.
  esac
  mkdir -p "$work/$target/inputs" "$work/$target/artifacts" "$work/$target/merged"
  # The fuzzer starts from the corpus without its saved crash inputs, which
  # would stop it at once while their fault is not mended.
  find "$corpus" -maxdepth 1 -type f ! -name 'crash-*' ! -name 'leak-*' \
    ! -name 'timeout-*' ! -name 'oom-*' -exec cp {} "$work/$target/inputs/" \;

  status=0
  "$binary" -max_total_time="$per_target" -max_len="$max_len" -timeout=10 \
    -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$work/$target/artifacts/" "$work/$target/inputs" \
    2> "$work/$target/log" || status=$?
  executions=$(awk '/stat::number_of_executed_units/ {print $2}' "$work/$target/log")
  rate=$(awk '/stat::average_exec_per_sec/ {print $2}' "$work/$target/log")

  for artifact in "$work/$target/artifacts"/*; do
    [ -e "$artifact" ] || continue
    cp "$artifact" "$corpus/"
    echo "$target: saved $(basename "$artifact") in $corpus"
  done
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "$target: the fuzzer stopped with status $status; its report:"
    grep -E 'broken rule|ERROR|runtime error|SUMMARY' "$work/$target/log" | head -20 || true
  fi

  # Minimise: the named inputs stay, and of the rest only those that reach
  # code not reached before are kept (edges, not hit counts, so that the
  # saved corpus stays at a few hundred files).
  find "$corpus" -maxdepth 1 -type f -regextype posix-extended ! -regex '.*/[0-9a-f]{40}' \
    -exec cp {} "$work/$target/merged/" \;
  "$binary" -merge=1 -use_counters=0 -max_len="$max_len" -timeout=10 \
    "$work/$target/merged" \
    "$corpus" "$work/$target/inputs" 2>> "$work/$target/merge-log" >/dev/null || true
  find "$corpus" -maxdepth 1 -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' -delete
  cp "$work/$target/merged"/* "$corpus/"

  echo "$target: ${executions:-?} executions in $per_target s, ${rate:-?} per second;" \
    "corpus $(find "$corpus" -type f | wc -l) files"
done
exit "$failed"
