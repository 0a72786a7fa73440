#!/usr/bin/env python3
"""Times the wizard's start-up beside a minimal Qt program, side by side.

Usage: bench/run.py [BUILD_DIR] [RUNS]
Runs each program RUNS times (default 20) on the offscreen platform and prints
the median and best wall time and the peak resident memory of each.
"""
import os
import resource
import statistics
import subprocess
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))


def measure(program):
    times, peaks = [], []
    for _ in range(runs):
        start = time.perf_counter()
        pid = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).pid
        _, status, usage = os.wait4(pid, 0)
        times.append(time.perf_counter() - start)
        peaks.append(usage.ru_maxrss)  # KiB on Linux
        if status != 0:
            sys.exit(f"{program} failed with status {status}")
    return times, peaks


print(f"{'program':<24}{'median ms':>12}{'best ms':>10}{'peak RSS MiB':>14}")
for name in ("bench_minimal_window", "bench_startup"):
    times, peaks = measure(os.path.join(build, "bin", name))
    print(f"{name:<24}{statistics.median(times) * 1000:>12.1f}{min(times) * 1000:>10.1f}"
          f"{max(peaks) / 1024:>14.1f}")
