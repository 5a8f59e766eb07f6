#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up and memory of the program against a bare Qt 6 window, under Xvfb.

In one run, on one private Xvfb display:
  - RUNS starts of the bare window (bench/startup/bare_window.cpp, same
    toolchain) and of each program given, interleaved start by start (the
    order turned round every other round), so that the machine's drift
    weighs on all alike: the time from exec to the first painted frame of the
    main window (both print the monotonic time of that frame; the program
    with AEROLUNE_REPORT_STARTUP=1), the libraries mapped at that frame
    (/proc/PID/maps), and RSS/PSS of the idle process a few seconds later
    (/proc/PID/smaps_rollup);
  - for each program, a loopback station (the radio tests' ICY server) played
    in the window for SECONDS: peak and last RSS/PSS, sampled every 0.5 s;
  - which of the heavy libraries each idle start had mapped.
Every process runs with a private session bus, as on a desktop.
Prints medians and the ratios to the bare window, with the targets: first
frame within 1.5x the bare window, idle RSS under 80 MB, radio playing under
100 MB RSS. The program runs from a temporary copy of its folder, in the
development configuration (no check-in) with the null audio output.

usage: bench/startup/startup_bench.py [--build build/ci] [--runs 10] [--seconds 30]
                                      [--program LABEL=PATH ...]
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SESSION_BUS = [""]  # the private session bus of this run
HEAVY = ["libQt6WebEngineCore", "libQt6OpenGL", "libmpv.so", "libLLVM", "libaerolune-video.so"]
FRAME = re.compile(rb"first frame at monotonic (\d+)\.(\d+) s")


def start_xvfb():
    for n in range(90, 190):
        if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x800x24", "-nolisten",
                                 "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return xvfb, f":{n}"
            if xvfb.poll() is not None:
                break
            time.sleep(0.05)
        xvfb.kill()
        xvfb.wait()
    sys.exit("Xvfb did not start")


def start_session_bus():
    """A private session bus, as a desktop session has one; (process, address)."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           stdout=subprocess.PIPE, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        sys.exit("dbus-daemon did not start")
    return bus, address


def memory_kb(pid):
    """(RSS, PSS) of one process in KiB."""
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if parts and parts[0] in ("Rss:", "Pss:"):
                values[parts[0]] = int(parts[1])
    return values.get("Rss:", 0), values.get("Pss:", 0)


def libraries_mapped(pid):
    """The shared libraries a process has mapped."""
    with open(f"/proc/{pid}/maps") as f:
        return {line.split()[-1] for line in f
                if len(line.split()) >= 6 and ".so" in os.path.basename(line.split()[-1])}


def heavy_mapped(pid):
    with open(f"/proc/{pid}/maps") as f:
        maps = f.read()
    return [name for name in HEAVY if name in maps]


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Run:
    """One started process whose stderr is collected by a thread."""

    def __init__(self, cmd, env, cwd=None):
        self.err = b""
        self.started_ns = time.monotonic_ns()
        self.proc = subprocess.Popen(cmd, env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stderr:
            self.err += line

    def first_frame_ms(self, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.proc.poll() is None:
            m = FRAME.search(self.err)
            if m:
                frame_ns = int(m.group(1)) * 10**9 + int(m.group(2).ljust(9, b"0")[:9])
                # Read at once: what the first frame had mapped (the few
                # milliseconds since may add a library, never remove one).
                self.libraries = libraries_mapped(self.proc.pid)
                return (frame_ns - self.started_ns) / 1e6
            time.sleep(0.005)
        raise RuntimeError("no first frame reported:\n" + self.err.decode(errors="replace"))

    def end(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def program_folder(exe):
    """A temporary program folder holding a copy of the program (and its module)."""
    folder = tempfile.mkdtemp(prefix="aerolune-bench-")
    shutil.copy2(exe, os.path.join(folder, "aerolune"))
    module = os.path.join(os.path.dirname(exe), "libaerolune-video.so")
    if os.path.exists(module):
        shutil.copy2(module, folder)
    return folder


def program_env(display, extra=None):
    env = dict(os.environ)
    env.update({"DISPLAY": display, "DBUS_SESSION_BUS_ADDRESS": SESSION_BUS[0], "QT_QPA_PLATFORM": "xcb", "AEROLUNE_REPORT_STARTUP": "1",
                "AEROLUNE_NONINTERACTIVE": "1"})
    env.pop("AEROLUNE_SERVICE", None)
    if os.geteuid() == 0:
        env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    env.update(extra or {})
    return env


def start_program(exe, display, extra=None):
    folder = program_folder(exe)
    run = Run([os.path.join(folder, "aerolune"), "--development", "--non-interactive",
               "--audio-output", "null"], program_env(display, extra), cwd=folder)
    run.folder = folder
    return run


class Idle:
    """The idle starts of one program."""

    def __init__(self, start):
        self.start = start
        self.frames, self.rss, self.pss, self.libraries, self.heavy = [], [], [], [], set()

    def once(self, settle):
        run = self.start()
        try:
            self.frames.append(run.first_frame_ms())
            self.libraries.append(len(run.libraries))
            time.sleep(settle)
            r, p = memory_kb(run.proc.pid)
            self.rss.append(r)
            self.pss.append(p)
            self.heavy.update(heavy_mapped(run.proc.pid))
        finally:
            run.end()
            if hasattr(run, "folder"):
                shutil.rmtree(run.folder, ignore_errors=True)


def idle_starts(idles, runs, settle):
    """Start by start: one of each per round, every other round backwards."""
    for n in range(runs):
        for idle in (idles if n % 2 == 0 else idles[::-1]):
            idle.once(settle)


def radio_playing(exe, display, url, seconds):
    run = start_program(exe, display, {"AEROLUNE_BENCH_PLAY_URL": url})
    try:
        run.first_frame_ms()
        cpu0 = cpu_seconds(run.proc.pid)
        peak_rss = peak_pss = last_rss = last_pss = 0
        end = time.monotonic() + seconds
        while time.monotonic() < end and run.proc.poll() is None:
            last_rss, last_pss = memory_kb(run.proc.pid)
            peak_rss, peak_pss = max(peak_rss, last_rss), max(peak_pss, last_pss)
            time.sleep(0.5)
        if run.proc.poll() is not None:
            raise RuntimeError("the program ended while playing:\n" + run.err.decode())
        playing = "libmpv.so" in heavy_mapped(run.proc.pid)
        cpu = (cpu_seconds(run.proc.pid) - cpu0) / seconds * 100
        return peak_rss, peak_pss, last_rss, last_pss, cpu, playing
    finally:
        run.end()
        shutil.rmtree(run.folder, ignore_errors=True)


def mb(kb):
    return kb / 1024


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default="build/ci")
    ap.add_argument("--runs", type=int, default=10)
    ap.add_argument("--seconds", type=int, default=30, help="radio playing time")
    ap.add_argument("--settle", type=float, default=3.0, help="seconds before idle memory")
    ap.add_argument("--program", action="append", default=[],
                    help="LABEL=PATH of a program to measure (default: the build's)")
    args = ap.parse_args()
    bare = os.path.join(args.build, "bench/startup/aerolune-bare-window")
    server_bin = os.path.join(args.build, "tests/radio/aerolune-icy-serve")
    programs = [p.split("=", 1) for p in args.program] or [
        ["aerolune", os.path.join(args.build, "app/aerolune")]]
    for path in [bare, server_bin] + [p for _, p in programs]:
        if not os.access(path, os.X_OK):
            sys.exit(f"missing {path} (build the project first)")

    xvfb, display = start_xvfb()
    bus, SESSION_BUS[0] = start_session_bus()
    server = subprocess.Popen([server_bin, "--burst", "1.0"], stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().strip()
    try:
        print(f"Xvfb {display}; session bus {SESSION_BUS[0]}; station {url}; {args.runs} starts each, medians")
        rows = []
        idles = [Idle(lambda: Run([bare], program_env(display)))] + [
            Idle(lambda exe=exe: start_program(exe, display)) for _, exe in programs]
        idle_starts(idles, args.runs, args.settle)
        b_frame = statistics.median(idles[0].frames)
        rows.append(("bare Qt 6 window", b_frame, statistics.median(idles[0].rss),
                     statistics.median(idles[0].pss), [], None,
                     statistics.median(idles[0].libraries)))
        for (label, exe), idle in zip(programs, idles[1:]):
            radio = radio_playing(exe, display, url, args.seconds)
            rows.append((label, statistics.median(idle.frames), statistics.median(idle.rss),
                         statistics.median(idle.pss), sorted(idle.heavy), radio,
                         statistics.median(idle.libraries)))

        print()
        print("| figure | " + " | ".join(r[0] for r in rows) + " |")
        print("|---" * (len(rows) + 1) + "|")
        print("| exec to first frame (ms) | " + " | ".join(
            f"{r[1]:.0f}" + ("" if i == 0 else f" ({r[1] / b_frame:.2f}x)")
            for i, r in enumerate(rows)) + " |")
        print("| libraries mapped at the first frame | " + " | ".join(
            f"{r[6]:.0f}" for r in rows) + " |")
        print("| idle RSS / PSS (MB) | " + " | ".join(
            f"{mb(r[2]):.0f} / {mb(r[3]):.0f}" for r in rows) + " |")
        print(f"| radio playing {args.seconds} s: peak RSS / PSS (MB) | - | " + " | ".join(
            f"{mb(r[5][0]):.0f} / {mb(r[5][1]):.0f}" for r in rows[1:]) + " |")
        print(f"| radio playing: CPU % of one core | - | " + " | ".join(
            f"{r[5][4]:.1f}" + ("" if r[5][5] else " (libmpv not mapped!)")
            for r in rows[1:]) + " |")
        print("| heavy libraries mapped at idle | - | " + " | ".join(
            ", ".join(r[4]) or "none" for r in rows[1:]) + " |")
        print()
        for r in rows[1:]:
            ok = [r[1] <= 1.5 * b_frame, mb(r[2]) < 80, mb(r[5][0]) < 100]
            print(f"{r[0]}: first frame {r[1] / b_frame:.2f}x the bare window (target 1.5x) "
                  f"{'met' if ok[0] else 'MISSED'}; idle RSS {mb(r[2]):.0f} MB (target 80) "
                  f"{'met' if ok[1] else 'MISSED'}; radio RSS {mb(r[5][0]):.0f} MB "
                  f"(target 100) {'met' if ok[2] else 'MISSED'}")
    finally:
        server.terminate()
        server.wait()
        xvfb.terminate()
        xvfb.wait()
        bus.terminate()
        bus.wait()


if __name__ == "__main__":
    main()
