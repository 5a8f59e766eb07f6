#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Counts the file writes and fsyncs of one close of the window.

The program runs from a temporary copy of itself (so its folder holds the
settings file and data/), in the development configuration with the null
audio output on Qt's offscreen platform, under strace. Once its first frame
is painted it is sent SIGTERM; every rename (one per whole-file save), fsync
and fdatasync after the signal's delivery is counted, with the files the
renames replaced. Each run starts from the same settings and user files
(written by a first, uncounted run), so the close is that of a returning
user.

usage: bench/close/close_writes.py [--build build/dev] [--runs 3] [--program PATH]
"""
import argparse
import collections
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SYSCALLS = "rename,renameat,renameat2,fsync,fdatasync"


def run_once(program, folder, trace):
    env = dict(os.environ)
    env.update({"QT_QPA_PLATFORM": "offscreen", "AEROLUNE_REPORT_STARTUP": "1",
                "AEROLUNE_AUDIO_OUTPUT": "null", "AEROLUNE_NONINTERACTIVE": "1"})
    env.pop("AEROLUNE_SERVICE", None)
    command = [program, "--development", "--non-interactive"]
    if trace:
        command = ["strace", "-f", "-qq", "-o", trace, "-e", "trace=" + SYSCALLS,
                   "-e", "signal=SIGTERM"] + command
    proc = subprocess.Popen(command, cwd=folder, env=env, stderr=subprocess.PIPE,
                            stdout=subprocess.DEVNULL)
    deadline = time.monotonic() + 60
    seen = b""
    while b"first frame" not in seen and time.monotonic() < deadline:
        line = proc.stderr.readline()
        if not line:
            break
        seen += line
    if b"first frame" not in seen:
        proc.kill()
        sys.exit("the program did not show its window:\n" + seen.decode(errors="replace"))
    # The process strace runs is the program itself (strace forks it).
    target = proc.pid
    if trace:
        children = subprocess.run(["pgrep", "-P", str(proc.pid)], capture_output=True,
                                  text=True).stdout.split()
        target = int(children[0])
    os.kill(target, signal.SIGTERM)
    proc.stderr.read()
    proc.wait(timeout=30)
    return proc.returncode


def count(trace):
    after = False
    counts = collections.Counter()
    files = collections.Counter()
    for line in open(trace, encoding="utf-8", errors="replace"):
        if "--- SIGTERM" in line:
            after = True
            continue
        if not after:
            continue
        m = re.search(r"\b(rename|renameat2?|fsync|fdatasync)\((.*)\) += (-?\d+)", line)
        if not m or int(m.group(3)) < 0:
            continue
        call = m.group(1)
        if call.startswith("rename"):
            counts["writes"] += 1
            names = re.findall(r'"([^"]*)"', m.group(2))
            if len(names) >= 2:
                files[os.path.basename(names[-1])] += 1
        else:
            counts["fsyncs"] += 1
    return counts, files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build/dev")
    parser.add_argument("--program", help="the aerolune program (default BUILD/app/aerolune)")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    program = args.program or os.path.join(args.build, "app", "aerolune")
    if not shutil.which("strace"):
        sys.exit("needs strace")
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "aerolune")
        shutil.copy2(program, copy)
        run_once(copy, folder, None)  # the files of a returning user
        for n in range(args.runs):
            trace = os.path.join(folder, "trace-%d.txt" % n)
            code = run_once(copy, folder, trace)
            counts, files = count(trace)
            print("run %d: exit %d, %d whole-file writes, %d fsyncs; %s" % (
                n + 1, code, counts["writes"], counts["fsyncs"],
                ", ".join("%s x%d" % kv for kv in sorted(files.items()))))


if __name__ == "__main__":
    main()
