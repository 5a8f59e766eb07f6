#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The trailer tab's player against the mpv player on one 720p clip.

Both play the demo clip of the video tests (1280x720, 30 frames a second,
H.264 and AAC, made by ffmpeg into BUILD/tests/video-media/hd), served on
127.0.0.1, in a window of about 800x450, each under its own Xvfb (xvfb-run),
in turns (the first of each round alternating):
  - the trailer page in the browser engine: `video_tests --demo trailer`,
    which measures its own process and the engine's processes;
  - `mpv --vo=x11 --ao=null`, X11 output as the TV tab's player uses under a
    software OpenGL, measured from /proc the same way;
from 4 s after the start to SECONDS. Prints CPU (share of one CPU) and
resident memory, their medians and the ratio.

usage: bench/trailer/compare.py [--build build] [--seconds 20] [--rounds 3]
                                [--flags "CHROMIUM FLAGS"]
"""
import argparse
import functools
import http.server
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TICKS = os.sysconf("SC_CLK_TCK")
XVFB = ["xvfb-run", "-a", "-s", "-screen 0 1280x800x24"]


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def tree(root):
    """The pids of root and its descendants."""
    children = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(ppid, []).append(int(pid))
    out, todo = [], [root]
    while todo:
        pid = todo.pop()
        out.append(pid)
        todo += children.get(pid, [])
    return out


def usage(pids):
    """(CPU seconds, resident KiB) of the processes."""
    cpu, rss = 0.0, 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{pid}/status") as f:
                rss += next((int(line.split()[1]) for line in f if line.startswith("VmRSS:")), 0)
        except (OSError, StopIteration):
            continue
        cpu += (int(fields[11]) + int(fields[12])) / TICKS
    return cpu, rss


def run_trailer(args, env):
    with tempfile.TemporaryDirectory() as d:
        out = subprocess.run(XVFB + [args.demo, "--demo", "trailer", os.path.join(d, "shot.png"),
                                     str(int(args.seconds))],
                             env=env, capture_output=True, text=True, errors="replace",
                             timeout=args.seconds + 60).stdout
    m = re.search(r"cpu=([\d.]+)% rss=(\d+) MB status=\"([^\"]*)\"", out)
    if not m:
        return None
    return float(m.group(1)) / 100, int(m.group(2)), m.group(3)


def run_mpv(args, url):
    cmd = XVFB + ["mpv", "--no-config", "--terminal=no", "--vo=x11", "--ao=null",
                  "--geometry=800x450", "--loop=inf", url]
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         start_new_session=True)
    try:
        time.sleep(4)
        mpv = [pid for pid in tree(p.pid) if open(f"/proc/{pid}/comm").read().strip() == "mpv"]
        if not mpv:
            return None
        cpu0, _ = usage(tree(mpv[0]))
        t0 = time.monotonic()
        time.sleep(args.seconds - 4)
        cpu1, rss = usage(tree(mpv[0]))
        return (cpu1 - cpu0) / (time.monotonic() - t0), rss // 1024, "playing"
    finally:
        os.killpg(p.pid, signal.SIGTERM)
        p.wait(timeout=20)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--seconds", type=float, default=20)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--flags", default="", help="QTWEBENGINE_CHROMIUM_FLAGS for the trailer page")
    args = ap.parse_args()
    args.demo = os.path.join(args.build, "tests/video/video_tests")
    clip = os.path.join(args.build, "tests/video-media/hd/hd.mp4")
    if not os.path.exists(args.demo) or not shutil.which("mpv") or not shutil.which("xvfb-run"):
        sys.exit("needs a built video_tests, the mpv player and xvfb-run")
    env = dict(os.environ, QTWEBENGINE_DISABLE_SANDBOX="1")
    if args.flags:
        env["QTWEBENGINE_CHROMIUM_FLAGS"] = args.flags
    if not os.path.exists(clip):  # the demo makes the clip on its first run
        run_trailer(args, env)
    server = serve(os.path.dirname(clip))
    url = f"http://127.0.0.1:{server.server_address[1]}/hd.mp4"
    players = [("trailer page", lambda: run_trailer(args, env)), ("mpv", lambda: run_mpv(args, url))]
    results = {name: [] for name, _ in players}
    try:
        for i in range(args.rounds):
            k = i % len(players)
            for name, run in players[k:] + players[:k]:
                r = run()
                if r:
                    results[name].append(r)
                    print(f"  round {i + 1} {name:12s} CPU {100 * r[0]:5.1f} %  RSS {r[1]:4d} MB  ({r[2]})",
                          flush=True)
    finally:
        server.shutdown()
    print(f"720p clip, {args.seconds:.0f} s each (from 4 s), median of {args.rounds}:")
    med = {}
    for name, _ in players:
        rs = results[name]
        if not rs:
            print(f"  {name:12s} n/a")
            continue
        med[name] = (statistics.median(r[0] for r in rs), statistics.median(r[1] for r in rs))
        print(f"  {name:12s} CPU {100 * med[name][0]:5.1f} %  RSS {med[name][1]:4.0f} MB")
    if len(med) == 2 and med["mpv"][0] > 0:
        print(f"  trailer page / mpv: CPU {med['trailer page'][0] / med['mpv'][0]:.2f}x, "
              f"memory {med['trailer page'][1] / med['mpv'][1]:.2f}x")


if __name__ == "__main__":
    main()
