#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Compares the terminal radio with the mpv player on the same local stream.

Starts the loopback ICY server of the radio tests, then, one after the other:
  - `aerolune-radio URL --audio-output null` and `mpv --no-video --ao=null URL`,
    each for SECONDS of wall time: CPU time (user + system) and peak memory
    (maximum resident set) from GNU time;
  - RUNS short starts of each: for aerolune-radio the time from PlayUrl to the
    Playing event (its --timestamps output), for mpv the time to its first
    audio (the "AO:" line of --msg-time, counted from mpv's start), and for
    both the wall time from process start to that point;
  - how long after the audio reaches a title change each shows the new title.
Everything stays on 127.0.0.1. Needs Debian's mpv package and GNU time.

usage: bench/radio/compare.py [--build build] [--seconds 60] [--runs 5]
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_server(build, burst=1.0):
    server = subprocess.Popen([os.path.join(build, "tests/radio/aerolune-icy-serve"),
                               "--burst", str(burst)],
                              stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().strip()
    if not url.startswith("http://127.0.0.1:"):
        server.kill()
        sys.exit("the loopback server did not start")
    return server, url


def timed(cmd, seconds):
    """Runs cmd for `seconds` (SIGINT at the end); (cpu seconds, peak KiB, output)."""
    with tempfile.NamedTemporaryFile("r", suffix=".time") as report:
        # timeout(1) ends the program with SIGINT (as Ctrl-C would); GNU time
        # counts the program's resources through it.
        p = subprocess.Popen(["/usr/bin/time", "-o", report.name, "-f", "%U %S %M",
                              "timeout", "-s", "INT", "-k", "20", str(seconds)] + cmd,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             errors="replace")
        out = p.stdout.readlines()
        p.wait()
        user, system, peak = report.read().split()[-3:]
        return float(user) + float(system), int(peak), "".join(out)


def interrupt(p):
    """Ends a player as Ctrl-C would, killing it when it does not stop in 10 s."""
    p.send_signal(signal.SIGINT)
    try:
        p.wait(timeout=10)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()


def title_delays(cmd, start_pattern, title_pattern, changes=2, limit=15.0):
    """Seconds between the audio reaching each title change and the title
    being shown, for the server's schedule: a new title every 2 s of stream
    time, sent at the next metadata block (every 8192 bytes at 16000 B/s)."""
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         errors="replace")
    started, delays, seen = None, [], 0
    deadline = time.monotonic() + limit
    try:
        for line in p.stdout:
            m = re.search(start_pattern, line)
            if m and started is None:
                started = float(m.group(1)) / (1000 if "ms]" in line else 1)
            m = re.search(title_pattern, line)
            if m:
                seen += 1
                if seen > 1 and started is not None:  # the first is the title already on air at the start
                    k = seen - 1
                    at = -(-(k * 32000) // 8192) * 8192 / 16000
                    shown = float(m.group(1)) / (1000 if "ms]" in line else 1)
                    delays.append(shown - started - at)
                if seen > changes:
                    break
            if time.monotonic() > deadline:
                break
    finally:
        interrupt(p)
    return delays


def first_line(cmd, pattern, limit=20.0):
    """Starts cmd and waits for a line matching pattern; (wall s, match) or None."""
    start = time.monotonic()
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         errors="replace")
    found = None
    deadline = start + limit
    try:
        for line in p.stdout:
            m = re.search(pattern, line)
            if m:
                found = (time.monotonic() - start, m)
                break
            if time.monotonic() > deadline:
                break
    finally:
        interrupt(p)
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    radio = os.path.join(args.build, "tools/radio/aerolune-radio")
    if not os.path.exists(radio) or not shutil.which("mpv"):
        sys.exit("needs a built aerolune-radio and the mpv player")

    server, url = start_server(args.build)
    try:
        ours = [radio, url, "--audio-output", "null"]
        theirs = ["mpv", "--no-video", "--ao=null", url]
        print(f"stream {url}, {args.seconds:.0f} s each")
        for name, cmd in (("aerolune-radio", ours), ("mpv", theirs)):
            cpu, peak, out = timed(cmd, args.seconds)
            titles = out.count("Song: ") if name == "aerolune-radio" else out.count("icy-title:")
            print(f"  {name:15s} CPU {cpu:6.2f} s ({100 * cpu / args.seconds:4.1f} %)  "
                  f"peak RSS {peak / 1024:6.1f} MiB  titles seen {titles}")

        startup(ours, theirs, args.runs, "1 s burst")
        ours_delay = title_delays(ours + ["--timestamps"], r"^\[\+(\d+) ms\] Status: playing",
                                  r"^\[\+(\d+) ms\] Song: ")
        mpv_delay = title_delays(theirs + ["--msg-time"], r"^\[\s*([\d.]+)\] AO: ",
                                 r"^\[\s*([\d.]+)\]\s+icy-title: ")
        fmt = lambda xs: ", ".join(f"{1000 * x:+.0f} ms" for x in xs) or "n/a"
        print("title shown after the audio reached it:")
        print(f"  aerolune-radio {fmt(ours_delay)}")
        print(f"  mpv            {fmt(mpv_delay)}")
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=10)
    # A server that sends 4 s at once on connect, as common stream servers do.
    server, url = start_server(args.build, burst=4.0)
    try:
        startup([radio, url, "--audio-output", "null"], ["mpv", "--no-video", "--ao=null", url],
                args.runs, "4 s burst")
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=10)


def startup(ours, theirs, runs, label):
    """Median start-up times of both players over `runs` starts."""
    ours_play, ours_wall, mpv_audio, mpv_wall = [], [], [], []
    for _ in range(runs):
        r = first_line(ours + ["--timestamps"], r"^\[\+(\d+) ms\] Status: playing")
        if r:
            ours_wall.append(r[0])
            ours_play.append(int(r[1].group(1)) / 1000)
        r = first_line(theirs + ["--msg-time"], r"^\[\s*([\d.]+)\] AO: ")
        if r:
            mpv_wall.append(r[0])
            mpv_audio.append(float(r[1].group(1)))

    def med(xs):
        return f"{1000 * statistics.median(xs):6.0f} ms" if xs else "   n/a"
    print(f"start-up ({label}), median of {runs}:")
    print(f"  aerolune-radio PlayUrl -> Playing      {med(ours_play)}   (process start -> line {med(ours_wall)})")
    print(f"  mpv            start -> first audio    {med(mpv_audio)}   (process start -> line {med(mpv_wall)})")


if __name__ == "__main__":
    main()
