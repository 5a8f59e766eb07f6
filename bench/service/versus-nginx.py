#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Check-ins per second and server CPU per check-in of aerolune-service beside
a local nginx that answers the same request with the same reply bytes, at 32
and 128 connections, runs of the two interleaved; prints medians and ratios.
   versus-nginx.py SERVICE_BINARY SECONDS ROUNDS THREADS WRK_SCRIPT [IDLE]
With IDLE (a count of clients), instead: the resident memory each server
grows by for IDLE clients that each make one check-in and keep their
connection open, measured per round on both servers in turn."""
import os
import resource
import selectors
import re
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

import benchtools

binary, seconds, rounds, threads, script = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), \
    int(sys.argv[4]), sys.argv[5]
idle = int(sys.argv[6]) if len(sys.argv) > 6 else 0
from benchtools import cpu_seconds, free_port, nginx, wait_port


def children(pid):
    out = subprocess.run(["pgrep", "-P", str(pid)], capture_output=True, text=True).stdout
    return [int(p) for p in out.split()]


def rss_kib(pids):
    total = 0
    for pid in pids:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    total += int(line.split()[1])
    return total


CHECK_IN = b"ver=1%2E103"


def idle_clients(port, count):
    """count connections to port, one check-in answered on each; they are
    left open for the caller to close."""
    request = (b"POST /aerolune/e/init.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
               b"Content-Type: application/x-www-form-urlencoded\r\n"
               b"Content-Length: %d\r\n\r\n%s" % (len(CHECK_IN), CHECK_IN))
    socks = []
    for _ in range(count):
        s = socket.create_connection(("127.0.0.1", port), timeout=10)
        s.sendall(request)
        socks.append(s)
    sel = selectors.DefaultSelector()
    pending = {}
    for s in socks:
        s.setblocking(False)
        sel.register(s, selectors.EVENT_READ)
        pending[s] = b""
    end = time.time() + 60
    while pending and time.time() < end:
        for key, _ in sel.select(timeout=1):
            s = key.fileobj
            data = s.recv(65536)
            if not data:
                raise SystemExit("a server closed an idle client's connection")
            pending[s] += data
            head, sep, body = pending[s].partition(b"\r\n\r\n")
            m = re.search(rb"(?i)content-length: *(\d+)", head)
            if sep and m and len(body) >= int(m.group(1)):
                if not head.startswith(b"HTTP/1.1 200"):
                    raise SystemExit(f"check-in answered {head[:40]!r}")
                sel.unregister(s)
                del pending[s]
    if pending:
        raise SystemExit(f"{len(pending)} check-ins not answered")
    return socks


def wrk(url, connections):
    return benchtools.wrk(url, script, 2 * threads, connections, seconds)


tmp = tempfile.mkdtemp(prefix="aerolune-bench-")
os.chmod(tmp, 0o755)  # nginx's workers may run as another user
procs = []
try:
    service_port = free_port()
    service = subprocess.Popen([binary, "--listen", f"127.0.0.1:{service_port}", "--db",
                                f"{tmp}/feedback.db", "--max-per-client", "0",
                                "--max-connections", str(max(10000, 2 * idle)),
                                "--threads", str(threads)],
                               stdout=subprocess.DEVNULL, stderr=open(f"{tmp}/service.log", "w"))
    procs.append(service)
    wait_port(service_port)
    service_url = f"http://127.0.0.1:{service_port}/aerolune/e/init.php"
    request = urllib.request.Request(service_url, data=b"ver=1%2E103", headers={
        "Content-Type": "application/x-www-form-urlencoded"})
    reply = urllib.request.urlopen(request).read()

    # nginx answers the check-in with the file holding the service's reply:
    # a static file answers POST with 405, which error_page turns into the
    # file itself (as GET), so the body is read and dropped as the service's.
    os.makedirs(f"{tmp}/www/aerolune/e")
    with open(f"{tmp}/www/aerolune/e/init.php", "wb") as f:
        f.write(reply)
    nginx_port = free_port()
    with open(f"{tmp}/nginx.conf", "w") as f:
        f.write(f"""
worker_processes {threads};
worker_rlimit_nofile {2 * idle + 8192};
daemon off;
pid {tmp}/nginx.pid;
error_log {tmp}/nginx-error.log;
events {{ worker_connections {max(4096, 2 * idle)}; }}
http {{
    access_log {tmp}/nginx-access.log;
    client_body_temp_path {tmp}/body;
    proxy_temp_path {tmp}/proxy;
    fastcgi_temp_path {tmp}/fastcgi;
    uwsgi_temp_path {tmp}/uwsgi;
    scgi_temp_path {tmp}/scgi;
    keepalive_requests 100000000;
    server {{
        listen 127.0.0.1:{nginx_port};
        root {tmp}/www;
        location = /aerolune/e/init.php {{
            default_type application/octet-stream;
            error_page 405 =200 $uri;
        }}
    }}
}}
""")
    server = subprocess.Popen([nginx, "-c", f"{tmp}/nginx.conf", "-p", tmp],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    procs.append(server)
    wait_port(nginx_port)
    nginx_url = f"http://127.0.0.1:{nginx_port}/aerolune/e/init.php"
    same = urllib.request.urlopen(urllib.request.Request(nginx_url, data=b"ver=1%2E103")).read()
    if same != reply:
        raise SystemExit("nginx does not send the service's reply bytes")
    sides = {"service": (service_url, lambda: [service.pid]),
             "nginx": (nginx_url, lambda: [server.pid] + children(server.pid))}
    if idle:
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 2 * idle + 1000), hard))
        ports = {"service": service_port, "nginx": nginx_port}
        print(f"{idle} idle keep-alive clients, one check-in each, {threads} server threads / "
              f"nginx workers, {rounds} rounds, the two servers in turn", flush=True)
        grown = {"service": [], "nginx": []}
        for _ in range(rounds):
            for name, (_, pids) in sides.items():
                before = rss_kib(pids())
                socks = idle_clients(ports[name], idle)
                time.sleep(1)  # let every server thread finish its replies
                grown[name].append((rss_kib(pids()) - before) / idle)
                for s in socks:
                    s.close()
                time.sleep(2)  # the server sees the clients go
        g = {k: statistics.median(v) for k, v in grown.items()}
        print(f"service {g['service']:6.2f} KiB per idle connection "
              f"(rounds: {', '.join(f'{x:.2f}' for x in grown['service'])})"
              f" | nginx {g['nginx']:6.2f} KiB "
              f"(rounds: {', '.join(f'{x:.2f}' for x in grown['nginx'])})"
              f" | ratio {g['service'] / g['nginx']:.2f}x", flush=True)
        raise SystemExit(0)
    print(f"{len(reply)} reply bytes, {threads} server threads / nginx workers, "
          f"{rounds} rounds of {seconds} s per side, interleaved", flush=True)
    for connections in (32, 128):
        rates = {"service": [], "nginx": []}
        cpu = {"service": [], "nginx": []}
        for _ in range(rounds):
            for name, (url, pids) in sides.items():
                before = cpu_seconds(pids())
                n = wrk(url, connections)
                used = cpu_seconds(pids()) - before
                rates[name].append(n / seconds)
                cpu[name].append(used / n * 1e6)
        r = {k: statistics.median(v) for k, v in rates.items()}
        c = {k: statistics.median(v) for k, v in cpu.items()}
        print(f"c={connections:<4} service {r['service']:9.0f} check-ins/s {c['service']:6.1f} us CPU each"
              f" | nginx {r['nginx']:9.0f}/s {c['nginx']:6.1f} us"
              f" | ratio {r['service'] / r['nginx']:.2f}x the rate, {c['service'] / c['nginx']:.2f}x the CPU",
              flush=True)
finally:
    for p in procs:
        p.terminate()
    for p in procs:
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill()
    shutil.rmtree(tmp, ignore_errors=True)
