#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Slow clients for the service benchmark: N connections to HOST:PORT, each
sending one byte of a check-in request per second for S seconds.
   trickle.py HOST PORT N S"""
import resource
import socket
import sys
import time

host, port, count, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, count + 100), hard))
request = b"POST /aerolune/e/init.php HTTP/1.1\r\nHost: t\r\nContent-Length: 9\r\n\r\nver=1.103"
conns = []
for _ in range(count):
    try:
        conns.append(socket.create_connection((host, port), timeout=5))
    except OSError:
        break
print(f"trickle: {len(conns)} connections open", flush=True)
end = time.time() + seconds
i = 0
while time.time() < end:
    alive = 0
    for c in conns:
        try:
            c.send(request[i % len(request):i % len(request) + 1])
            alive += 1
        except OSError:
            pass
    i += 1
    time.sleep(1)
print(f"trickle: {alive} still connected at the end", flush=True)
