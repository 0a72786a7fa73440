#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times the wizard's start-up beside two minimal Qt programs, side by side.

Usage: bench/run.py [BUILD_DIR] [RUNS]
Runs each program RUNS times (default 20) on the offscreen platform and prints
the median and best wall time and the peak resident memory of each, and the
wizard's ratios to both references: a bare window, and a window showing one
line of Traditional Chinese in the wizard's CJK font (the floor for any
Chinese interface). The programs take turns, so a change in the machine's load
falls on all of them alike.
"""
import os
import statistics
import subprocess
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
binary = os.path.join(build, "bin")

programs = [
    ("bare window", [os.path.join(binary, "bench_minimal_window")]),
    ("Chinese line window", [os.path.join(binary, "bench_minimal_window"), "--chinese"]),
    ("wizard to its hub", [os.path.join(binary, "bench_startup")]),
]


def run_once(argv):
    start = time.perf_counter()
    pid = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).pid
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(argv)} failed with status {status}")
    return elapsed, usage.ru_maxrss  # KiB on Linux


times = {name: [] for name, _ in programs}
peaks = {name: [] for name, _ in programs}
for _ in range(runs):
    for name, argv in programs:
        elapsed, peak = run_once(argv)
        times[name].append(elapsed)
        peaks[name].append(peak)

median = {name: statistics.median(times[name]) * 1000 for name, _ in programs}
peak = {name: max(peaks[name]) / 1024 for name, _ in programs}
print(f"{'program':<24}{'median ms':>12}{'best ms':>10}{'peak RSS MiB':>14}")
for name, _ in programs:
    print(f"{name:<24}{median[name]:>12.1f}{min(times[name]) * 1000:>10.1f}{peak[name]:>14.1f}")
wizard = "wizard to its hub"
for reference in ("bare window", "Chinese line window"):
    print(f"wizard / {reference:<20} time {median[wizard] / median[reference]:.2f}x"
          f"   memory {peak[wizard] / peak[reference]:.2f}x")
