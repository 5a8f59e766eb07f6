#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Memory and disk of the kept range over a long listen.

Plays MINUTES of a 128 kbit/s loopback station (aerolune-icy-serve, sending
SPEED seconds of stream time each second) with `aerolune-radio --keep KEEP`
(default 30, the program's default) and an output that keeps up with it
(pcm:/dev/null), its cache folder in a temporary XDG_CACHE_HOME. Each stream
minute it prints the radio's resident memory and the bytes of its kept-audio
files (open files in the cache folder, unlinked or not), then the growth of
memory over the last half of the run. Everything stays on 127.0.0.1.

usage: bench/radio/keep.py [--build build/ci] [--minutes 60] [--keep 30] [--speed 20]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def disk_mib(pid, folder):
    total = 0
    fd_dir = f"/proc/{pid}/fd"
    for fd in os.listdir(fd_dir):
        try:
            target = os.readlink(os.path.join(fd_dir, fd))
            if target.startswith(folder):
                total += os.stat(os.path.join(fd_dir, fd)).st_size
        except OSError:
            pass
    for name in os.listdir(folder) if os.path.isdir(folder) else []:
        total += os.path.getsize(os.path.join(folder, name))
    return total / (1024 * 1024)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/ci")
    ap.add_argument("--minutes", type=float, default=60)
    ap.add_argument("--keep", type=int, default=30)
    ap.add_argument("--speed", type=float, default=20)
    args = ap.parse_args()
    radio = os.path.join(args.build, "tools/radio/aerolune-radio")
    serve = os.path.join(args.build, "tests/radio/aerolune-icy-serve")
    if not (os.path.exists(radio) and os.path.exists(serve)):
        sys.exit("needs a built aerolune-radio and aerolune-icy-serve")
    with tempfile.TemporaryDirectory() as cache:
        folder = os.path.join(cache, "aerolune", "kept")
        server = subprocess.Popen([serve, "--speed", str(args.speed), "--title-seconds", "240"],
                                  stdout=subprocess.PIPE, text=True)
        url = server.stdout.readline().strip()
        env = dict(os.environ, XDG_CACHE_HOME=cache)
        p = subprocess.Popen([radio, url, "--audio-output", "pcm:/dev/null", "--keep",
                              str(args.keep)], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             env=env)
        rows = []
        try:
            start = time.monotonic()
            minute = 0
            while minute < args.minutes:
                time.sleep(60 / args.speed)
                minute += 1
                rows.append((minute, rss_mib(p.pid), disk_mib(p.pid, folder)))
                print(f"minute {minute:3d}: memory {rows[-1][1]:7.1f} MiB, "
                      f"kept on disk {rows[-1][2]:7.1f} MiB", flush=True)
            took = time.monotonic() - start
        finally:
            p.terminate()
            p.wait()
            server.terminate()
            server.wait()
        half = [r for r in rows if r[0] > args.minutes / 2]
        if half:
            print(f"{args.minutes:g} stream minutes in {took:.0f} s; memory after minute "
                  f"{half[0][0]}: {min(r[1] for r in half):.1f} to {max(r[1] for r in half):.1f} "
                  f"MiB; disk at most {max(r[2] for r in rows):.1f} MiB "
                  f"({args.keep} minutes of 128 kbit/s: {args.keep * 60 * 16000 / 2**20:.1f} MiB)")


if __name__ == "__main__":
    main()
