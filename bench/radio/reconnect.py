#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""How soon the terminal radio plays again after a station's source returns.

Starts a real Icecast on loopback with an ffmpeg source (bench/radio/icecast.py)
and `aerolune-radio URL --audio-output null`. Each round: wait for "playing",
stop the source, keep it away AWAY seconds (the radio counts down and retries
meanwhile), start it again, and measure from the moment Icecast lists the
mount again to the radio's next "Status: playing" line. Prints each round and
the median. --jitter J adds a random 0..J s to each absence, so that the
rounds meet the radio's 5 s retry rhythm at different points (the worst case
is a return just after an attempt). Everything stays on 127.0.0.1.

usage: bench/radio/reconnect.py [--build build] [--away 20 ...] [--rounds 3] [--jitter 0]
"""
import argparse
import os
import queue
import random
import signal
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icecast  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--away", type=float, nargs="+", default=[20.0],
                    help="seconds the source stays away (one or more)")
    ap.add_argument("--rounds", type=int, default=3, help="rounds for each absence")
    ap.add_argument("--jitter", type=float, default=0.0,
                    help="up to this many seconds added to each absence at random")
    args = ap.parse_args()
    radio = os.path.join(args.build, "tools/radio/aerolune-radio")
    missing = icecast.available()
    if missing or not os.path.exists(radio):
        sys.exit(missing or "needs a built aerolune-radio")

    with icecast.Icecast() as ice:
        ice.start_source()
        p = subprocess.Popen([radio, ice.url, "--audio-output", "null"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             errors="replace")
        lines = queue.Queue()

        def read():
            for line in p.stdout:
                lines.put((time.monotonic(), line.rstrip("\n")))

        threading.Thread(target=read, daemon=True).start()

        def wait_for(text, limit):
            deadline = time.monotonic() + limit
            while time.monotonic() < deadline:
                try:
                    at, line = lines.get(timeout=0.1)
                except queue.Empty:
                    continue
                if line.startswith(text):
                    return at
            return None

        def drain():
            while not lines.empty():
                lines.get_nowait()

        results = {}
        try:
            if wait_for("Status: playing", 30) is None:
                sys.exit("the radio never played")
            for away in args.away:
                for _ in range(args.rounds):
                    ice.stop_source()
                    if wait_for("Status: reconnecting in", 60) is None:
                        sys.exit("the radio never noticed the drop")
                    time.sleep(away + random.uniform(0, args.jitter))
                    drain()
                    back = ice.start_source()
                    playing = wait_for("Status: playing", 60)
                    if playing is None:
                        sys.exit(f"not playing 60 s after the source returned ({away:.0f} s away)")
                    took = max(playing - back, 0.0)
                    results.setdefault(away, []).append(took)
                    print(f"away {away:5.0f} s: playing {took:5.2f} s after the source returned",
                          flush=True)
        finally:
            icecast.end(p, signal.SIGINT)
    for away, xs in results.items():
        print(f"source away {away:.0f} s: median {statistics.median(xs):.2f} s, "
              f"worst {max(xs):.2f} s over {len(xs)} rounds (goal: 6 s)")


if __name__ == "__main__":
    main()
