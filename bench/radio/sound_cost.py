#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What loudness levelling and the equalizer cost the terminal radio.

Starts the loopback ICY server of the radio tests and plays its stream with
`aerolune-radio URL --audio-output null`, SECONDS of wall time a run, RUNS
times each way, interleaved: with `--loudness off` (nothing in the chain) and
with `--loudness on --equalizer Rock` (meter, gain, ten bands, limiter). CPU
time (user + system) comes from GNU time; the medians give the ratio (the
goal: at most 1.15x). Everything stays on 127.0.0.1.

usage: bench/radio/sound_cost.py [--build build] [--seconds 30] [--runs 3]
"""
import argparse
import os
import signal
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare import start_server, timed  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--seconds", type=float, default=30)
    ap.add_argument("--runs", type=int, default=3)
    args = ap.parse_args()
    radio = os.path.join(args.build, "tools/radio/aerolune-radio")
    if not os.path.exists(radio):
        sys.exit("needs a built aerolune-radio")
    server, url = start_server(args.build)
    ways = {
        "off": ["--loudness", "off"],
        "on": ["--loudness", "on", "--equalizer", "Rock"],
    }
    cpu = {name: [] for name in ways}
    try:
        for run in range(args.runs):
            order = list(ways) if run % 2 == 0 else list(reversed(ways))
            for name in order:
                seconds, _, _ = timed([radio, url, "--audio-output", "null"] + ways[name],
                                      args.seconds)
                cpu[name].append(seconds)
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=10)
    print(f"stream {url}, {args.seconds:.0f} s a run, {args.runs} runs each")
    for name in ways:
        xs = cpu[name]
        print(f"  {name:3s} CPU median {statistics.median(xs):6.2f} s "
              f"({100 * statistics.median(xs) / args.seconds:4.1f} %)  runs "
              + ", ".join(f"{x:.2f}" for x in xs))
    ratio = statistics.median(cpu["on"]) / statistics.median(cpu["off"])
    print(f"levelling and equalizer on / off: {ratio:.2f}x (goal: at most 1.15x)")


if __name__ == "__main__":
    main()
