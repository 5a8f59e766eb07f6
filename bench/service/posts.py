#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Feedback posts on one PostgreSQL database: the service's own CPU per post
beside its CPU per check-in, and posts per second through a local nginx load
balancer to one and to two service processes; runs interleaved, medians and
ratios printed.
   posts.py SERVICE_BINARY POSTGRES_URL SECONDS ROUNDS THREADS CONNECTIONS CHECKIN_LUA FEEDBACK_LUA"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

import benchtools

binary, db, seconds, rounds, threads, connections, checkin_lua, feedback_lua = \
    sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), \
    int(sys.argv[6]), sys.argv[7], sys.argv[8]
from benchtools import cpu_seconds, free_port, nginx, wait_port


def wrk(url, script):
    return benchtools.wrk(url, script, threads, connections, seconds)


tmp = tempfile.mkdtemp(prefix="aerolune-posts-")
os.chmod(tmp, 0o755)
procs = []
try:
    services = []
    for i in range(2):
        port = free_port()
        p = subprocess.Popen([binary, "--listen", f"127.0.0.1:{port}", "--db", db,
                              "--max-per-client", "0", "--threads", str(threads)],
                             stdout=subprocess.DEVNULL, stderr=open(f"{tmp}/service{i}.log", "w"))
        procs.append(p)
        wait_port(port)
        services.append((p, port))

    # nginx as the load balancer: one site per set of back ends, keep-alive
    # connections to them as a production proxy keeps them.
    sites = {"one": [services[0][1]], "two": [services[0][1], services[1][1]]}
    ports = {name: free_port() for name in sites}
    blocks = ""
    for name, backends in sites.items():
        servers = "".join(f"        server 127.0.0.1:{b};\n" for b in backends)
        blocks += f"""
    upstream {name} {{
{servers}        keepalive 64;
    }}
    server {{
        listen 127.0.0.1:{ports[name]};
        location / {{
            proxy_pass http://{name};
            proxy_http_version 1.1;
            proxy_set_header Connection "";
        }}
    }}"""
    with open(f"{tmp}/nginx.conf", "w") as f:
        f.write(f"""
worker_processes {threads};
daemon off;
pid {tmp}/nginx.pid;
error_log {tmp}/nginx-error.log;
events {{ worker_connections 4096; }}
http {{
    access_log off;
    client_body_temp_path {tmp}/body;
    proxy_temp_path {tmp}/proxy;
    fastcgi_temp_path {tmp}/fastcgi;
    uwsgi_temp_path {tmp}/uwsgi;
    scgi_temp_path {tmp}/scgi;
    keepalive_requests 100000000;
{blocks}
}}
""")
    server = subprocess.Popen([nginx, "-c", f"{tmp}/nginx.conf", "-p", tmp],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    procs.append(server)
    for port in ports.values():
        wait_port(port)

    print(f"{threads} server threads per process, {connections} connections, {rounds} rounds "
          f"of {seconds} s per run, interleaved", flush=True)
    direct = f"http://127.0.0.1:{services[0][1]}/aerolune/e/"
    cpu = {"check-in": [], "post": []}
    rate = {"one": [], "two": []}
    for _ in range(rounds):
        for what, path, script in (("check-in", "init.php", checkin_lua),
                                   ("post", "comment.php", feedback_lua)):
            before = cpu_seconds([services[0][0].pid])
            n = wrk(direct + path, script)
            cpu[what].append((cpu_seconds([services[0][0].pid]) - before) / n * 1e6)
        for name in sites:
            rate[name].append(wrk(f"http://127.0.0.1:{ports[name]}/aerolune/e/comment.php",
                                  feedback_lua) / seconds)
    c = {k: statistics.median(v) for k, v in cpu.items()}
    r = {k: statistics.median(v) for k, v in rate.items()}
    print(f"service CPU: {c['post']:6.1f} us per post, {c['check-in']:6.1f} us per check-in"
          f" | ratio {c['post'] / c['check-in']:.2f}x", flush=True)
    print(f"posts through nginx: one process {r['one']:8.0f}/s, two {r['two']:8.0f}/s"
          f" | ratio {r['two'] / r['one']:.2f}x", flush=True)
finally:
    for p in procs:
        p.terminate()
    for p in procs:
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill()
    shutil.rmtree(tmp, ignore_errors=True)
