#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quelm-calc keys - streams its tokens: the peak resident memory for 10^5,
# 10^6 and 10^7 tokens from a pipe, which must stay flat (the tokens are run
# as they arrive, never kept). A script of ordinary keys and a paste of a
# refused text, so that messages are kept and let go too.
#
# usage: bench/keys_stream.sh [QUELM_CALC]   (default: build/default's)
set -eu  # No pipefail: yes ends by SIGPIPE when head has had enough.
cd "$(dirname "$0")/.."
program=${1:-build/default/src/cli/quelm-calc}
line='12 + 30 = back paste:1,234 copy-all to-kg reset 7'  # 10 tokens.
printf '%-10s %-12s %-14s %s\n' tokens "script MB" "peak RSS (KB)" seconds
for tokens in 100000 1000000 10000000; do
  lines=$((tokens / 10))
  size=$(yes "$line" | head -n "$lines" | wc -c)
  report=$(mktemp)
  start=$(date +%s.%N)
  yes "$line" | head -n "$lines" |
    /usr/bin/time -f '%M' -o "$report" "$program" keys - >/dev/null 2>&1
  end=$(date +%s.%N)
  printf '%-10s %-12s %-14s %.1f\n' "$tokens" \
    "$(awk -v s="$size" 'BEGIN {printf "%.1f", s / 1e6}')" \
    "$(cat "$report")" "$(echo "$end - $start" | bc)"
  rm -f "$report"
done
