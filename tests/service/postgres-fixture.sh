#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A throw-away PostgreSQL server for the service tests, on a loopback port.
#   postgres-fixture.sh start DIR   starts it; DIR/url then holds its address
#   postgres-fixture.sh stop DIR    stops it and removes its files
#   postgres-fixture.sh halt DIR    stops it, keeping its files and its port
#   postgres-fixture.sh resume DIR  starts a halted one again on its port
# PostgreSQL refuses to run as root: as root the server runs as "nobody".
# Durability of the server itself is not under test (the tests kill the
# service, never the database), so it runs without fsync, which keeps its
# start to about a second (AEROLUNE_PG_OPTIONS adds server options, for example
# "-c fsync=on -c full_page_writes=on" for a benchmark).
set -euo pipefail
action=${1:?start or stop}
dir=${2:?folder}
bin=${AEROLUNE_PG_BIN:-/usr/lib/postgresql/15/bin}

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

case "$action" in
  start)
    if [ -f "$dir/pgdata" ]; then "$0" stop "$dir" || true; fi
    mkdir -p "$dir"
    data=$(mktemp -d /tmp/aerolune-pg.XXXXXX)
    [ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$data"
    echo "$data" >"$dir/pgdata"
    as_owner "$bin/initdb" -D "$data/db" -A trust -U aerolune -E UTF8 --no-sync \
      --no-instructions >"$data/initdb.log" 2>&1 || { cat "$data/initdb.log" >&2; exit 1; }
    for _ in 1 2 3 4 5 6 7 8; do
      port=$((20000 + RANDOM % 40000))
      opts="-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories=$data \
           -c fsync=off -c full_page_writes=off -c max_connections=300 \
           -c shared_buffers=16MB ${AEROLUNE_PG_OPTIONS:-}"
      if as_owner "$bin/pg_ctl" -D "$data/db" -l "$data/server.log" -w -t 60 -o "$opts" \
          start >/dev/null 2>&1; then
        echo "$opts" >"$data/options"
        echo "postgresql://aerolune@127.0.0.1:$port/postgres" >"$dir/url"
        echo "postgres-fixture: PostgreSQL on 127.0.0.1:$port ($data)"
        exit 0
      fi
    done
    cat "$data/server.log" >&2 || true
    exit 1
    ;;
  stop)
    [ -f "$dir/pgdata" ] || exit 0
    data=$(cat "$dir/pgdata")
    # A test that froze the server and then died must not leave it stopped.
    if pid=$(head -1 "$data/db/postmaster.pid" 2>/dev/null) && [ -n "$pid" ]; then
      kill -CONT "$pid" $(pgrep -P "$pid") 2>/dev/null || true
    fi
    as_owner "$bin/pg_ctl" -D "$data/db" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$data" "$dir/url" "$dir/pgdata"
    ;;
  halt)
    data=$(cat "$dir/pgdata")
    as_owner "$bin/pg_ctl" -D "$data/db" -m fast -w stop >/dev/null
    ;;
  resume)
    data=$(cat "$dir/pgdata")
    as_owner "$bin/pg_ctl" -D "$data/db" -l "$data/server.log" -w -t 60 -o "$(cat "$data/options")" \
      start >/dev/null
    ;;
  *) echo "postgres-fixture: start, stop, halt or resume" >&2; exit 2 ;;
esac
