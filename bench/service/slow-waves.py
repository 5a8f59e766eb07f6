#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Waves of slow clients for the service's memory benchmark: each wave opens
N connections to HOST:PORT, sends part of a check-in request on each and waits
until the service has closed them all at its request deadline; after each wave
it prints the service's resident memory (VmRSS of PID) two seconds later.
   slow-waves.py HOST PORT PID WAVES N"""
import resource
import selectors
import socket
import sys
import time

host, port, pid = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
waves, count = int(sys.argv[4]), int(sys.argv[5])
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, count + 100), hard))
partial = b"POST /aerolune/e/init.php HTTP/1.1\r\nHost: t\r\nContent-Length: 9\r\n\r\nver="


def rss_kib():
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


print(f"wave    0: {rss_kib() / 1024:7.1f} MB resident before the first wave", flush=True)
total = 0
for wave in range(1, waves + 1):
    sel = selectors.DefaultSelector()
    opened = 0
    for _ in range(count):
        try:
            s = socket.create_connection((host, port), timeout=5)
            s.sendall(partial)
            s.setblocking(False)
            sel.register(s, selectors.EVENT_READ)
            opened += 1
        except OSError:
            break
    peak = rss_kib()
    started = time.time()
    left = opened
    while left and time.time() - started < 60:
        for key, _ in sel.select(timeout=1):
            try:
                data = key.fileobj.recv(4096)
            except OSError:
                data = b""
            if not data:
                sel.unregister(key.fileobj)
                key.fileobj.close()
                left -= 1
    for key in list(sel.get_map().values()):
        key.fileobj.close()
    total += opened
    time.sleep(2)  # the service gives freed memory back within a second
    print(f"wave {wave:4d}: {rss_kib() / 1024:7.1f} MB resident after {total} connections "
          f"({peak / 1024:.1f} MB with the wave open, {left} not closed by the service)",
          flush=True)
