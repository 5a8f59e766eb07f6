#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every fuzz target of a build for a bounded time each, on a copy of its
# committed seed corpus. Exits non-zero when a target finds a crash.
# usage: tests/fuzz/run-short.sh BUILD_DIR SECONDS
set -u
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
found=0
for name in deserialize sectioned reply ini checkin tags title playlist directory service_feedback; do
  exe="$build/tests/fuzz/fuzz_$name"
  # The service's own target is built beside the service tests.
  [ -x "$exe" ] || [ ! -x "$build/tests/service/fuzz_$name" ] || exe="$build/tests/service/fuzz_$name"
  if [ ! -x "$exe" ]; then
    echo "fuzz_$name: not built (configure with -DAEROLUNE_FUZZ=ON and clang++)" >&2
    status=1
    continue
  fi
  found=$((found + 1))
  mkdir -p "$work/$name"
  cp "$here/corpus/$name/"* "$work/$name/" 2>/dev/null
  echo "fuzz_$name: ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$work/$name-" -print_final_stats=1 "$work/$name" \
      >"$work/$name.log" 2>&1; then
    echo "fuzz_$name: FAILED" >&2
    tail -n 40 "$work/$name.log" >&2
    for a in "$work/$name-"*; do
      [ -e "$a" ] && cp "$a" "$build/" && echo "  input kept as $build/$(basename "$a")" >&2
    done
    status=1
  else
    grep -E '^stat::number_of_executed_units' "$work/$name.log" | sed "s/^/  /"
  fi
done
[ "$found" -gt 0 ] || status=1
exit $status
