#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The long fuzz run: every fuzz target of a build, all at the same time, each
# for MINUTES (default 10) in two libFuzzer workers (fork mode) on a copy of
# its committed seed corpus. Prints one line per target (runs, corpus size,
# findings) and keeps every finding under BUILD/fuzz-findings/. Exits non-zero
# when a target found something or could not run. Not part of the test
# command (which has tests/fuzz/run-short.sh); run it under `nice -n 19` on a
# shared machine.
# usage: bench/fuzz/run-long.sh BUILD_DIR [MINUTES]
set -u
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BUILD_DIR [MINUTES]" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
minutes=${2:-10}
case $minutes in
  '' | *[!0-9]*) echo "$0: MINUTES must be a whole number" >&2; exit 2 ;;
esac
seconds=$((minutes * 60))
here=$(cd "$(dirname "$0")/../../tests/fuzz" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$build/fuzz-findings"
mkdir -p "$findings"

targets=""
for exe in "$build"/tests/fuzz/fuzz_* "$build"/tests/service/fuzz_*; do
  [ -x "$exe" ] && [ -f "$exe" ] && targets="$targets $exe"
done
if [ -z "$targets" ]; then
  echo "$0: no fuzz target in $build (configure with -DAEROLUNE_FUZZ=ON and clang++)" >&2
  exit 1
fi

echo "fuzzing$(for t in $targets; do printf ' %s' "$(basename "$t")"; done)"
echo "  ${minutes} min each, two workers each, all at once"
for exe in $targets; do
  name=$(basename "$exe" | sed 's/^fuzz_//')
  mkdir -p "$work/$name/corpus"
  cp "$here/corpus/$name/"* "$work/$name/corpus/" 2>/dev/null
  (
    cd "$work/$name" || exit 1
    # fork=2: two worker processes; a finding stops the target and is kept.
    "$exe" -fork=2 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -artifact_prefix="$work/$name/found-" -print_final_stats=1 \
      corpus >"$work/$name.log" 2>&1
    echo $? >"$work/$name.status"
  ) &
done
wait

status=0
for exe in $targets; do
  name=$(basename "$exe" | sed 's/^fuzz_//')
  log="$work/$name.log"
  code=$(cat "$work/$name.status" 2>/dev/null || echo 1)
  # The fork mode's last progress line: "#RUNS: exec/s: ... cov: ... ft: ... corp: N/..."
  runs=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | sed -E 's/^#([0-9]+).*/\1/')
  corpus=$(ls "$work/$name/corpus" | wc -l)
  found=0
  for a in "$work/$name/found-"*; do
    [ -e "$a" ] || continue
    found=$((found + 1))
    cp "$a" "$findings/$name-$(basename "$a" | sed 's/^found-//')"
  done
  if [ "$code" -ne 0 ] || [ "$found" -gt 0 ]; then
    echo "fuzz_$name: FINDING (exit $code, $found input(s) kept in $findings)"
    grep -E 'ERROR|runtime error|SUMMARY|invariant broken' "$log" | head -n 8 |
      sed 's/^/    /'
    status=1
  else
    echo "fuzz_$name: no finding, ${runs:-?} runs, corpus $corpus inputs"
  fi
done
exit $status
