#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The service benchmarks, against one aerolune-service binary.
#   bench/service/run.sh [SERVICE_BINARY] [--seconds N] [--rounds N] [--threads N]
#       check-ins/s and server CPU per check-in beside a local nginx sending the
#       same reply bytes (installed from Debian when missing), at 32 and 128
#       connections, runs interleaved; prints the ratios (versus-nginx.py)
#   ... --idle N
#       resident memory per idle keep-alive connection beside the same nginx:
#       N clients that each make one check-in and keep their connection open,
#       the two servers in turn each round (versus-nginx.py)
#   ... --posts [--db postgresql://...] [--connections N]
#       on one PostgreSQL database (without --db a throw-away server from
#       tests/service/postgres-fixture.sh): the service's CPU per feedback
#       post beside its CPU per check-in, and posts/s through a local nginx
#       load balancer to one and to two service processes (posts.py)
#   ... --feedback [--db postgresql://...]
#       check-ins/s and feedback posts/s at 32 and 128 connections; without
#       --db the store is a fresh SQLite file in a temporary folder
#   ... --trickle N
#       check-ins at 32 connections while N slow clients send one byte a
#       second each (trickle.py)
#   ... --waves N [--wave-size K]
#       the service's resident memory after each of N waves of K slow clients
#       (default 5000) closed at the request deadline (slow-waves.py)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-build/dev/tools/service/aerolune-service}
shift || true
db="" seconds=5 threads=4 trickle=0 rounds=3 mode=compare waves=0 wave_size=5000 idle=0 connections=64
while [ $# -gt 0 ]; do
  case "$1" in
    --db) db=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --threads) threads=$2; shift 2 ;;
    --feedback) mode=feedback; shift ;;
    --idle) idle=$2; shift 2 ;;
    --posts) mode=posts; shift ;;
    --connections) connections=$2; shift 2 ;;
    --trickle) trickle=$2; mode=trickle; shift 2 ;;
    --waves) waves=$2; mode=waves; shift 2 ;;
    --wave-size) wave_size=$2; shift 2 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
command -v wrk >/dev/null || { echo "run.sh: wrk is not installed (apt-get install wrk)" >&2; exit 2; }

if [ $mode = compare ] || [ $mode = posts ]; then
  if ! command -v nginx >/dev/null && [ ! -x /usr/sbin/nginx ]; then
    [ "$(id -u)" -eq 0 ] || { echo "run.sh: nginx is not installed (apt-get install nginx)" >&2; exit 2; }
    # Installed without starting the system's own nginx: the bench runs its
    # own on a free loopback port.
    guard=""
    if [ ! -e /usr/sbin/policy-rc.d ]; then
      printf '#!/bin/sh\nexit 101\n' >/usr/sbin/policy-rc.d
      chmod +x /usr/sbin/policy-rc.d
      guard=/usr/sbin/policy-rc.d
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends nginx >/dev/null
    [ -z "$guard" ] || rm -f "$guard"
  fi
  if [ $mode = compare ]; then
    exec python3 "$here/versus-nginx.py" "$bin" "$seconds" "$rounds" "$threads" \
      "$here/wrk-checkin.lua" "$idle"
  fi
  pg=""
  if [ -z "$db" ]; then
    pg=$(mktemp -d)
    trap '"$here/../../tests/service/postgres-fixture.sh" stop "$pg"; rm -rf "$pg"' EXIT
    "$here/../../tests/service/postgres-fixture.sh" start "$pg" >/dev/null
    db=$(cat "$pg/url")
  fi
  python3 "$here/posts.py" "$bin" "$db" "$seconds" "$rounds" "$threads" "$connections" \
    "$here/wrk-checkin.lua" "$here/../../tools/service/wrk-feedback.lua"
  exit 0
fi

tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
[ -n "$db" ] || db=$tmp/feedback.db
# wrk's connections all come from one address: lift the per-client bound.
"$bin" --listen 127.0.0.1:0 --db "$db" --max-per-client 0 --max-connections 20000 \
  >"$tmp/out" 2>"$tmp/log" &
pid=$!
for _ in $(seq 100); do grep -q listening "$tmp/out" 2>/dev/null && break; sleep 0.1; done
port=$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\)\/.*/\1/p' "$tmp/out" | head -1)
[ -n "$port" ] || { cat "$tmp/out" "$tmp/log" >&2; exit 1; }
base=http://127.0.0.1:$port/aerolune/e
if [ $mode = waves ]; then
  python3 "$here/slow-waves.py" 127.0.0.1 "$port" "$pid" "$waves" "$wave_size"
  exit 0
fi
if [ $mode = trickle ]; then
  "$here/trickle.py" 127.0.0.1 "$port" "$trickle" $((seconds + 4)) &
  slow=$!
  sleep 3
  out=$(wrk -t"$threads" -c32 -d"${seconds}s" --timeout 10s -s "$here/wrk-checkin.lua" "$base/init.php")
  echo "checkin  c=32 beside $trickle slow clients: $(echo "$out" | sed -n 's/^Requests\/sec: *//p') req/s," \
    "latency $(echo "$out" | awk '/Latency/ {print $2" avg, "$4" max"}')" \
    "$(echo "$out" | grep -E 'Socket errors' || true)"
  wait "$slow"
  exit 0
fi
for c in 32 128; do
  for what in checkin feedback; do
    if [ $what = checkin ]; then script=$here/wrk-checkin.lua; url=$base/init.php
    else script=$here/../../tools/service/wrk-feedback.lua; url=$base/comment.php; fi
    out=$(wrk -t"$threads" -c"$c" -d"${seconds}s" --timeout 10s -s "$script" "$url")
    rps=$(echo "$out" | sed -n 's/^Requests\/sec: *//p')
    errs=$(echo "$out" | grep -E 'Non-2xx|Socket errors' | tr '\n' ' ' || true)
    lat=$(echo "$out" | awk '/Latency/ {print $2" avg, "$4" max"}')
    printf '%-8s c=%-4s %10s req/s  latency %s %s\n' "$what" "$c" "$rps" "$lat" "$errs"
  done
done
echo "log lines: $(wc -l <"$tmp/log")"
