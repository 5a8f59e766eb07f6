# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""CPU and wake-ups of a player in steady play, read from /proc.

A player is started, left `warmup` seconds to connect and fill its buffers,
then watched for `seconds`: its CPU time (the run time of its threads, in
nanoseconds, from /proc/PID/task/*/schedstat) and its wake-ups, the voluntary context switches of its
threads (a thread that waits and is woken again; /proc/PID/task/*/status),
by thread name. Involuntary switches (preemption) are counted apart.
"""
import os
import signal
import statistics
import subprocess
import time

def snapshot(pid):
    """{tid: (name, voluntary, involuntary, CPU seconds)} of a running process."""
    tasks = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                status = dict(line.split(":", 1) for line in f if ":" in line)
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                ran = int(f.read().split()[0]) / 1e9
        except OSError:
            continue  # ended meanwhile
        tasks[tid] = (status["Name"].strip(), int(status["voluntary_ctxt_switches"]),
                      int(status["nonvoluntary_ctxt_switches"]), ran)
    return tasks


def measure(cmd, warmup, seconds):
    """A dict of cpu (share of one CPU), wakeups and preempted (per second),
    and threads ({name: wake-ups per second}); None when the player ended."""
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(warmup)
        if p.poll() is not None:
            return None
        tasks0 = snapshot(p.pid)
        t0 = time.monotonic()
        time.sleep(seconds)
        tasks1 = snapshot(p.pid)
        elapsed = time.monotonic() - t0
    except OSError:
        return None
    finally:
        p.send_signal(signal.SIGINT)
        try:
            p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
    threads, voluntary, involuntary, cpu = {}, 0, 0, 0.0
    for tid, (name, vol, invol, ran) in tasks1.items():
        _, vol0, invol0, ran0 = tasks0.get(tid, (name, 0, 0, 0.0))
        voluntary += vol - vol0
        involuntary += invol - invol0
        cpu += ran - ran0
        threads[name] = threads.get(name, 0) + (vol - vol0) / elapsed
    return {"cpu": cpu / elapsed, "wakeups": voluntary / elapsed,
            "preempted": involuntary / elapsed, "threads": threads}


def compare(players, rounds, warmup, seconds, label):
    """Measures players ([(name, cmd)]) interleaved, the first of each round
    turning; prints medians and returns {name: median dict}."""
    results = {name: [] for name, _ in players}
    for i in range(rounds):
        k = i % len(players)
        for name, cmd in players[k:] + players[:k]:
            r = measure(cmd, warmup, seconds)
            if r:
                results[name].append(r)
    medians = {}
    print(f"steady play ({label}), {seconds:.0f} s after {warmup:.0f} s, median of {rounds}:")
    for name, _ in players:
        rs = results[name]
        if not rs:
            print(f"  {name:15s} n/a")
            continue
        m = {key: statistics.median(r[key] for r in rs) for key in ("cpu", "wakeups", "preempted")}
        names = {n for r in rs for n in r["threads"]}
        m["threads"] = {n: statistics.median(r["threads"].get(n, 0) for r in rs) for n in names}
        medians[name] = m
        busiest = sorted(m["threads"].items(), key=lambda kv: -kv[1])[:6]
        print(f"  {name:15s} CPU {100 * m['cpu']:5.2f} %  wake-ups {m['wakeups']:6.0f}/s  "
              f"preempted {m['preempted']:4.0f}/s  ("
              + ", ".join(f"{n} {v:.0f}" for n, v in busiest) + ")")
    floor = medians.get("decode floor")
    if floor and floor["cpu"] > 0:
        for name, m in medians.items():
            if name != "decode floor":
                print(f"  {name:15s} {m['cpu'] / floor['cpu']:.2f}x the decode floor's CPU, "
                      f"{m['wakeups'] / max(floor['wakeups'], 1):.1f}x its wake-ups")
    return medians
