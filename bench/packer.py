#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times the file packer beside the system's own tools, in the same run.

Usage: bench/packer.py [BUILD_DIR] [--pack-mib N] [--split-mib N] [--rss-mib N,N] [--runs N] [--dir DIR]

Pack then release an N MiB file (default 256) against copying the same file
twice, with and without a password; split then merge an N MiB file (default
1024) against `split -n 2` plus `cat`. The packer's files are on the disk
before they take their names; the tools' are not, so each tool is measured
twice: as it is ("plain") and followed by the same durability ("durable":
`dd conv=fsync` for a copy, `sync FILE` after split and cat). Prints the
median wall time of each, the throughput ratios (the tool's time over the
packer's: 1.0 means as fast) and the peak resident memory of every process
involved. A last pass runs every packer operation once at each --rss-mib size
(default 32 and 1024) and prints its peak resident memory.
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
parser.add_argument("--rss-mib", default="32,1024", help="sizes for the peak-memory pass; empty for none")
parser.add_argument("--runs", type=int, default=3)
parser.add_argument("--dir", default=None, help="scratch directory (default: a new one under the build directory)")
opts = parser.parse_args()

packer = os.path.join(opts.build, "bin", "bench_packer")
if not os.access(packer, os.X_OK):
    sys.exit(f"{packer} not found: configure with -DQUILLORA_BUILD_BENCH=ON and build the bench_packer target first")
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


def compare(title, ours, plain, durable, rounds, target):
    """Alternates the three sides, rounds times each; prints the summary line."""
    sides = [(ours, [], []), (plain, [], []), (durable, [], [])]
    for i in range(rounds):
        for make, times, peaks in sides[i % 3:] + sides[:i % 3]:
            t, m = sequence(make())
            times.append(t)
            peaks.append(m)
    (o, om), (p, pm), (d, dm) = ((statistics.median(t), max(m)) for _, t, m in sides)
    print(f"{title:<28}{o:>8.2f}{om:>7.1f}{p:>8.2f}{pm:>7.1f}{p / o:>7.2f}{d:>8.2f}{dm:>7.1f}{d / o:>7.2f}"
          f"{'>= ' + str(target):>9}")


def durable_copy(source, target):
    return ["dd", f"if={source}", f"of={target}", "bs=1M", "conv=fsync", "status=none"]


try:
    data = os.path.join(scratch, "data.bin")
    out = os.path.join(scratch, "out.bin")
    db = os.path.join(scratch, "db.sqlite")
    print(f"scratch: {scratch}")
    print(f"{'':<28}{'packer':>15}{'tool, plain':>22}{'tool + sync, durable':>22}{'ratio':>9}")
    print(f"{'operation':<28}{'s':>8}{'MiB':>7}{'s':>8}{'MiB':>7}{'ratio':>7}{'s':>8}{'MiB':>7}{'ratio':>7}"
          f"{'target':>9}")

    def pack_release(password, source):
        remove(db, out)
        run(packer, "create", db, password)
        return [[packer, "pack", db, source, "1211121112", password],
                [packer, "release", db, "1211121112", out, password]]

    make_file(data, opts.pack_mib)
    for password, target in (("", 0.9), ("586", 0.5)):
        def copies():
            remove(out, out + ".2")
            return [["cp", data, out], ["cp", data, out + ".2"]]

        def durable_copies():
            remove(out, out + ".2")
            return [durable_copy(data, out), durable_copy(data, out + ".2")]

        kind = "encrypted" if password else "plain"
        compare(f"pack+release {opts.pack_mib} MiB, {kind}", lambda p=password: pack_release(p, data), copies,
                durable_copies, opts.runs, target)
        remove(db, out, out + ".2")
    remove(data)

    make_file(data, opts.split_mib)
    here = os.path.join(scratch, "")
    pieces = [here + n for n in ("data.bin.001", "data.bin.002", "joined.bin", "xaa", "xab", "cat.bin")]

    def ours_split():
        remove(*pieces)
        return [[packer, "split", scratch, "data.bin"],
                [packer, "merge", scratch, "data.bin.001", "data.bin.002", "joined.bin"]]

    def tools_split():
        remove(*pieces)
        return [["split", "-n", "2", data, here + "x"],
                ["sh", "-c", f"cat '{here}xaa' '{here}xab' > '{here}cat.bin'"]]

    def durable_split():
        remove(*pieces)
        return [["sh", "-c", f"split -n 2 '{data}' '{here}x' && sync '{here}xaa' '{here}xab'"],
                ["sh", "-c", f"cat '{here}xaa' '{here}xab' > '{here}cat.bin' && sync '{here}cat.bin'"]]

    compare(f"split+merge {opts.split_mib} MiB", ours_split, tools_split, durable_split, opts.runs, 0.9)
    remove(data, *pieces)

    sizes = [int(x) for x in opts.rss_mib.split(",") if x]
    if sizes:
        print()
        print(f"{'peak RSS, MiB (target <= 64)':<30}" + "".join(f"{str(n) + ' MiB':>10}" for n in sizes))
        rows = {}
        for n in sizes:
            make_file(data, n)
            for password in ("", "586"):
                kind = "encrypted" if password else "plain"
                steps = pack_release(password, data)
                for name, argv in zip(("pack", "release"), steps):
                    rows.setdefault(f"{name}, {kind}", []).append(run(*argv)[1])
            remove(db, out, *pieces)
            rows.setdefault("split", []).append(run(packer, "split", scratch, "data.bin")[1])
            rows.setdefault("merge", []).append(
                run(packer, "merge", scratch, "data.bin.001", "data.bin.002", "joined.bin")[1])
            remove(data, *pieces)
        for name, peaks in rows.items():
            print(f"{name:<30}" + "".join(f"{p:>10.1f}" for p in peaks))
finally:
    shutil.rmtree(scratch, ignore_errors=True)
