#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Check-ins per second and server CPU per check-in of aerolune-service beside
a local nginx that answers the same request with the same reply bytes, at 32
and 128 connections, runs of the two interleaved; prints medians and ratios.
   versus-nginx.py SERVICE_BINARY SECONDS ROUNDS THREADS WRK_SCRIPT"""
import os
import re
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

binary, seconds, rounds, threads, script = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), \
    int(sys.argv[4]), sys.argv[5]
tick = os.sysconf("SC_CLK_TCK")
nginx = shutil.which("nginx") or "/usr/sbin/nginx"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def cpu_seconds(pids):
    """User and system time of the processes, their threads included."""
    total = 0
    for pid in pids:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        total += int(fields[11]) + int(fields[12])
    return total / tick


def children(pid):
    out = subprocess.run(["pgrep", "-P", str(pid)], capture_output=True, text=True).stdout
    return [int(p) for p in out.split()]


def wait_port(port):
    for _ in range(200):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    raise SystemExit(f"nothing listens on {port}")


def wrk(url, connections):
    out = subprocess.run(["wrk", f"-t{min(2 * threads, connections)}", f"-c{connections}",
                          f"-d{seconds}s", "--timeout", "10s", "-s", script, url],
                         capture_output=True, text=True, check=True).stdout
    requests = int(re.search(r"(\d+) requests in", out).group(1))
    bad = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    if bad:
        raise SystemExit(f"{url}: {bad.group(1)} replies were not 200\n{out}")
    return requests


tmp = tempfile.mkdtemp(prefix="aerolune-bench-")
os.chmod(tmp, 0o755)  # nginx's workers may run as another user
procs = []
try:
    service_port = free_port()
    service = subprocess.Popen([binary, "--listen", f"127.0.0.1:{service_port}", "--db",
                                f"{tmp}/feedback.db", "--max-per-client", "0",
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
daemon off;
pid {tmp}/nginx.pid;
error_log {tmp}/nginx-error.log;
events {{ worker_connections 4096; }}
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
