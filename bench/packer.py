#!/usr/bin/env python3
"""Times the file packer beside the system's own tools, in the same run.

Usage: bench/packer.py [BUILD_DIR] [--pack-mib N] [--split-mib N] [--runs N] [--dir DIR]

Pack then release an N MiB file (default 256) against `cp` of the same file
twice, with and without a password; split then merge an N MiB file (default
1024) against `split -n 2` plus `cat`. Prints the median wall time of each,
the throughput ratio (the tool's time over the packer's: 1.0 means as fast)
and the peak resident memory of every process involved.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build")
parser.add_argument("--pack-mib", type=int, default=256)
parser.add_argument("--split-mib", type=int, default=1024)
parser.add_argument("--runs", type=int, default=3)
parser.add_argument("--dir", default=None, help="scratch directory (default: a new one under the build directory)")
opts = parser.parse_args()

packer = os.path.join(opts.build, "bin", "bench_packer")
if not os.access(packer, os.X_OK):
    sys.exit(f"{packer} not found: build the bench_packer target first")
scratch = tempfile.mkdtemp(prefix="packer-bench-", dir=opts.dir or opts.build)


def run(*argv):
    """Runs one process; returns (seconds, peak RSS in MiB)."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(argv)} failed with status {status}")
    return elapsed, usage.ru_maxrss / 1024


def sequence(steps):
    """Runs the steps in order; returns (total seconds, highest peak MiB)."""
    total, peak = 0.0, 0.0
    for argv in steps:
        t, m = run(*argv)
        total += t
        peak = max(peak, m)
    return total, peak


def make_file(path, mib):
    with open(path, "wb") as f:
        block = os.urandom(1 << 20)
        for i in range(mib):
            f.write(block[i % 251:] + block[:i % 251])  # every MiB different


def remove(*paths):
    for p in paths:
        if os.path.exists(p):
            os.remove(p)


def compare(title, ours, theirs, rounds):
    """Alternates the two sides, rounds times each; returns the summary line."""
    ours_t, ours_m, theirs_t, theirs_m = [], [], [], []
    for i in range(rounds):
        for side in ((ours, ours_t, ours_m), (theirs, theirs_t, theirs_m))[:: 1 if i % 2 == 0 else -1]:
            setup, steps = side[0]()
            t, m = sequence(steps)
            side[1].append(t)
            side[2].append(m)
    o, t = statistics.median(ours_t), statistics.median(theirs_t)
    print(f"{title:<34}{o:>9.2f}{max(ours_m):>9.1f}{t:>9.2f}{max(theirs_m):>9.1f}{t / o:>8.2f}")


try:
    data = os.path.join(scratch, "data.bin")
    out = os.path.join(scratch, "out.bin")
    print(f"scratch: {scratch}")
    print(f"{'':<34}{'packer':>18}{'tools':>18}")
    print(f"{'operation':<34}{'s':>9}{'MiB':>9}{'s':>9}{'MiB':>9}{'ratio':>8}")

    make_file(data, opts.pack_mib)
    for password in ("", "586"):
        db = os.path.join(scratch, "db.sqlite")

        def ours(password=password, db=db):
            remove(db, out)
            run(packer, "create", db, password)
            return None, [[packer, "pack", db, data, "1211121112", password],
                          [packer, "release", db, "1211121112", out, password]]

        def theirs():
            remove(out, out + ".2")
            return None, [["cp", data, out], ["cp", data, out + ".2"]]

        kind = "encrypted" if password else "plain"
        compare(f"pack+release {opts.pack_mib} MiB, {kind} / cp x2", ours, theirs, opts.runs)
        remove(db, out, out + ".2")
    remove(data)

    make_file(data, opts.split_mib)
    pieces = [os.path.join(scratch, n) for n in ("data.bin.001", "data.bin.002", "joined.bin", "xaa", "xab", "cat.bin")]

    def ours_split():
        remove(*pieces)
        return None, [[packer, "split", scratch, "data.bin"],
                      [packer, "merge", scratch, "data.bin.001", "data.bin.002", "joined.bin"]]

    def theirs_split():
        remove(*pieces)
        here = os.path.join(scratch, "")
        return None, [["split", "-n", "2", data, here + "x"],
                      ["sh", "-c", f"cat '{here}xaa' '{here}xab' > '{here}cat.bin'"]]

    compare(f"split+merge {opts.split_mib} MiB / split -n 2 + cat", ours_split, theirs_split, opts.runs)
finally:
    shutil.rmtree(scratch, ignore_errors=True)
