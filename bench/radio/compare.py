#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Compares the terminal radio with the mpv player on the same local stream.

Starts the loopback ICY server of the radio tests, then, one after the other:
  - `aerolune-radio URL --audio-output null` and `mpv --no-video --ao=null URL`,
    each for SECONDS of wall time: CPU time (user + system) and peak memory
    (maximum resident set) from GNU time;
  - RUNS short starts of each, interleaved (one of each in turn, the first of
    the pair alternating): for aerolune-radio the time from PlayUrl to the
    Playing event (its --timestamps output), for mpv the time to its first
    audio (the "AO:" line of --msg-time, counted from mpv's start), and for
    both the wall time from launch to that point, whose medians give the
    ratio "launch to playing";
  - how long after the audio reaches a title change each shows the new title;
  - steady play (bench/radio/steady.py): CPU and wake-ups per second of audio
    once playing, beside the decode floor (ffmpeg decoding the same stream to
    nothing), interleaved over --steady-rounds rounds, with the baseline's
    aerolune-radio when given; on the loopback server and on real Icecast.
The start-ups are measured against the ICY server sending 1 s, then 4 s at
once (a prompt server, as stations send a burst on connect), and against a
real Icecast fed by ffmpeg (bench/radio/icecast.py; skipped without icecast2).
--baseline BUILD adds that build's aerolune-radio (an older commit, say) to
the same interleaved starts, with its own ratio, so that a change is measured
against what it replaces on the same machine at the same moment.
Everything stays on 127.0.0.1. Needs Debian's mpv package and GNU time;
--output sound-server needs a sound server in the session, e.g. Debian's
pulseaudio started as `pulseaudio -n -L module-null-sink
-L module-native-protocol-unix --exit-idle-time=-1 --daemonize`.

usage: bench/radio/compare.py [--build build] [--seconds 60] [--runs 5]
                              [--startup-only | --steady-only] [--baseline BUILD]
                              [--steady-rounds 3] [--steady-seconds 20]
                              [--output null|sound-server]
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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icecast  # noqa: E402
import steady  # noqa: E402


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
    icecast.end(p, signal.SIGINT)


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
    ap.add_argument("--startup-only", action="store_true",
                    help="only the start-up comparisons (no CPU, memory or title runs)")
    ap.add_argument("--steady-only", action="store_true",
                    help="only the steady-play CPU and wake-up comparisons")
    ap.add_argument("--steady-rounds", type=int, default=3)
    ap.add_argument("--steady-seconds", type=float, default=20)
    ap.add_argument("--output", choices=("null", "sound-server"), default="null",
                    help="sound-server: both play to the session's sound server (aerolune-radio's "
                         "auto output, mpv's default) instead of the null outputs")
    ap.add_argument("--baseline", metavar="BUILD",
                    help="another build whose aerolune-radio joins the start-up runs")
    args = ap.parse_args()
    radio = os.path.join(args.build, "tools/radio/aerolune-radio")
    if not os.path.exists(radio) or not shutil.which("mpv"):
        sys.exit("needs a built aerolune-radio and the mpv player")
    args.baseline_radio = None
    if args.baseline:
        args.baseline_radio = os.path.join(args.baseline, "tools/radio/aerolune-radio")
        if not os.path.exists(args.baseline_radio):
            sys.exit(f"no aerolune-radio in {args.baseline}")

    server_output = args.output == "sound-server"
    ours_for = lambda url: [radio, url, "--audio-output", "auto" if server_output else "null"]
    theirs_for = lambda url: ["mpv", "--no-video"] + ([] if server_output else ["--ao=null"]) + [url]
    server, url = start_server(args.build)
    ours, theirs = ours_for(url), theirs_for(url)
    try:
        if args.steady_only:
            steady_play(args, ours_for, theirs_for, url, "loopback ICY server")
            return icecast_steady(args, ours_for, theirs_for)
        if args.startup_only:
            startup(ours, theirs, args.runs, "1 s burst", args.baseline_radio)
            return prompt_and_icecast(args, ours_for, theirs_for)
        print(f"stream {url}, {args.seconds:.0f} s each")
        for name, cmd in (("aerolune-radio", ours), ("mpv", theirs)):
            cpu, peak, out = timed(cmd, args.seconds)
            titles = out.count("Song: ") if name == "aerolune-radio" else out.count("icy-title:")
            print(f"  {name:15s} CPU {cpu:6.2f} s ({100 * cpu / args.seconds:4.1f} %)  "
                  f"peak RSS {peak / 1024:6.1f} MiB  titles seen {titles}")

        startup(ours, theirs, args.runs, "1 s burst", args.baseline_radio)
        ours_delay = title_delays(ours + ["--timestamps"], r"^\[\+(\d+) ms\] Status: playing",
                                  r"^\[\+(\d+) ms\] Song: ")
        mpv_delay = title_delays(theirs + ["--msg-time"], r"^\[\s*([\d.]+)\] AO: ",
                                 r"^\[\s*([\d.]+)\]\s+icy-title: ")
        fmt = lambda xs: ", ".join(f"{1000 * x:+.0f} ms" for x in xs) or "n/a"
        print("title shown after the audio reached it:")
        print(f"  aerolune-radio {fmt(ours_delay)}")
        print(f"  mpv            {fmt(mpv_delay)}")
        steady_play(args, ours_for, theirs_for, url, "loopback ICY server")
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=10)
    return prompt_and_icecast(args, ours_for, theirs_for)


def steady_play(args, ours_for, theirs_for, url, label):
    players = [("aerolune-radio", ours_for(url))]
    if args.baseline_radio:
        players.append(("baseline", [args.baseline_radio] + ours_for(url)[1:]))
    players += [("mpv", theirs_for(url)),
                ("decode floor", ["ffmpeg", "-nostdin", "-loglevel", "error", "-i", url,
                                  "-f", "null", "-"])]
    # Past the connect, the burst and the pre-buffer.
    return steady.compare(players, args.steady_rounds, 6, args.steady_seconds, label)


def icecast_steady(args, ours_for, theirs_for):
    missing = icecast.available()
    if missing:
        print(f"real Icecast: skipped ({missing})")
        return
    with icecast.Icecast() as ice:
        ice.start_source()
        time.sleep(5)
        steady_play(args, ours_for, theirs_for, ice.url, "real Icecast, ffmpeg source")


def prompt_and_icecast(args, ours_for, theirs_for):
    # A server that sends 4 s at once on connect, as common stream servers do.
    server, url = start_server(args.build, burst=4.0)
    try:
        prompt = startup(ours_for(url), theirs_for(url), args.runs, "prompt server, 4 s burst",
                         args.baseline_radio)
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=10)
    real = None
    missing = icecast.available()
    if missing:
        print(f"real Icecast: skipped ({missing})")
    else:
        with icecast.Icecast() as ice:
            ice.start_source()
            # Icecast's burst holds what the source has sent: let it fill.
            time.sleep(5)
            real = startup(ours_for(ice.url), theirs_for(ice.url), args.runs,
                           "real Icecast, ffmpeg source", args.baseline_radio)
            if not args.startup_only:
                steady_play(args, ours_for, theirs_for, ice.url, "real Icecast, ffmpeg source")
    print("launch to playing, aerolune-radio / mpv (medians, interleaved):")
    for label, ratio in (("prompt server", prompt), ("real Icecast", real)):
        print(f"  {label:14s} {ratio:.2f}x" if ratio else f"  {label:14s} n/a")


def startup(ours, theirs, runs, label, baseline=None):
    """Median start-up times of both players (and of the baseline's
    aerolune-radio, when given) over `runs` interleaved starts; the ratio of
    ours to mpv's launch-to-playing medians (None without figures)."""
    ours_play, ours_wall, mpv_audio, mpv_wall = [], [], [], []
    base_play, base_wall = [], []

    def run_radio(cmd, play, wall):
        r = first_line(cmd + ["--timestamps"], r"^\[\+(\d+) ms\] Status: playing")
        if r:
            wall.append(r[0])
            play.append(int(r[1].group(1)) / 1000)

    def run_ours():
        run_radio(ours, ours_play, ours_wall)

    def run_base():
        run_radio([baseline] + ours[1:], base_play, base_wall)

    def run_theirs():
        r = first_line(theirs + ["--msg-time"], r"^\[\s*([\d.]+)\] AO: ")
        if r:
            mpv_wall.append(r[0])
            mpv_audio.append(float(r[1].group(1)))

    players = [run_ours, run_theirs] + ([run_base] if baseline else [])
    for i in range(runs):
        # Which goes first turns, so that none always follows another.
        k = i % len(players)
        for run in players[k:] + players[:k]:
            run()

    def med(xs):
        return f"{1000 * statistics.median(xs):6.0f} ms" if xs else "   n/a"
    print(f"start-up ({label}), median of {runs}:")
    print(f"  aerolune-radio PlayUrl -> Playing      {med(ours_play)}   (launch -> line {med(ours_wall)})")
    print(f"  mpv            start -> first audio    {med(mpv_audio)}   (launch -> line {med(mpv_wall)})")
    if baseline:
        print(f"  baseline       PlayUrl -> Playing      {med(base_play)}   (launch -> line {med(base_wall)})")
        if base_wall and mpv_wall:
            print(f"  baseline launch to playing: "
                  f"{statistics.median(base_wall) / statistics.median(mpv_wall):.2f}x mpv")
    if not ours_wall or not mpv_wall:
        return None
    ratio = statistics.median(ours_wall) / statistics.median(mpv_wall)
    print(f"  launch to playing: {ratio:.2f}x mpv")
    return ratio


if __name__ == "__main__":
    main()
