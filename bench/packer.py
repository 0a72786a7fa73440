#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times the file packer beside the system's own tools, in the same run.

Usage: bench/packer.py [BUILD_DIR] [--pack-mib N] [--split-mib N] [--rss-mib N,N] [--runs N] [--dir DIR]
       [--json FILE]

Pack then release an N MiB file (default 256) against copying the same file
twice, with and without a password; split then merge an N MiB file (default
1024) against `split -n 2` plus `cat`. The packer's files are on the disk
before they take their names; the tools' are not, so each tool is measured
twice: as it is ("plain") and followed by the same durability ("durable":
`dd conv=fsync` for a copy, `sync FILE` after split and cat). With a password
the packer is also set beside an encrypting copy that derives its key as the
packer's database does (PBKDF2-HMAC-SHA512, 256,000 rounds) and encrypts
with AES-256-CBC: `openssl enc` into `dd conv=fsync`, and back again for the
release. Prints the median wall time of each, the throughput ratios (the
tool's time over the packer's: 1.0 means as fast) and the peak resident
memory of every process involved. A last pass runs every packer operation
once at each --rss-mib size (default 32 and 1024) and prints its peak
resident memory.

With --json FILE the ratios the targets are stated against are also written
there, for bench/run.py.
"""
import argparse
import json
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build")
parser.add_argument("--pack-mib", type=int, default=256)
parser.add_argument("--split-mib", type=int, default=1024, help="0 leaves split and merge out")
parser.add_argument("--rss-mib", default="32,1024", help="sizes for the peak-memory pass; empty for none")
parser.add_argument("--runs", type=int, default=3)
parser.add_argument("--dir", default=None, help="scratch directory (default: a new one under the build directory)")
parser.add_argument("--json", default=None, help="also write the target ratios to this file")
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


def compare(title, ours, baselines, rounds):
    """Alternates our side and each baseline, rounds times each, so a change in
    the machine's load falls on all alike; prints one line per side and
    returns {baseline name: its median time over ours}."""
    sides = [("packer", ours)] + baselines
    times = {name: [] for name, _ in sides}
    peaks = {name: [] for name, _ in sides}
    for i in range(rounds):
        shift = i % len(sides)
        for name, make in sides[shift:] + sides[:shift]:
            t, m = sequence(make())
            times[name].append(t)
            peaks[name].append(m)
    ourTime = statistics.median(times["packer"])
    print(title)
    ratios = {}
    for name, _ in sides:
        median = statistics.median(times[name])
        ratio = "" if name == "packer" else f"{median / ourTime:>9.2f}"
        if name != "packer":
            ratios[name] = median / ourTime
        print(f"  {name:<34}{median:>9.2f}{max(peaks[name]):>9.1f}{ratio}")
    return ratios


def durable_copy(source, target):
    return ["dd", f"if={source}", f"of={target}", "bs=1M", "conv=fsync", "status=none"]


def encrypting_copy(source, target, decrypt=False):
    """openssl's AES-256-CBC with the packer's key derivation, written durably."""
    cipher = ["openssl", "enc", "-aes-256-cbc", "-pbkdf2", "-iter", "256000", "-md", "sha512",
              "-pass", "env:QUILLORA_BENCH_PASSWORD", "-in", source] + (["-d"] if decrypt else [])
    write = ["dd", f"of={target}", "bs=1M", "iflag=fullblock", "conv=fsync", "status=none"]
    return ["sh", "-c", " ".join(shlex.quote(a) for a in cipher) + " | " + " ".join(shlex.quote(a) for a in write)]


targets = {}
try:
    data = os.path.join(scratch, "data.bin")
    out = os.path.join(scratch, "out.bin")
    db = os.path.join(scratch, "db.sqlite")
    sealed = os.path.join(scratch, "sealed.bin")
    print(f"scratch: {scratch}")
    print(f"{'median of ' + str(opts.runs):<36}{'s':>9}{'MiB':>9}{'ratio':>9}   (ratio: the tool's time over the packer's)")

    def pack_release(password, source):
        remove(db, out)
        run(packer, "create", db, password)
        return [[packer, "pack", db, source, "1211121112", password],
                [packer, "release", db, "1211121112", out, password]]

    def copies():
        remove(out, out + ".2")
        return [["cp", data, out], ["cp", data, out + ".2"]]

    def durable_copies():
        remove(out, out + ".2")
        return [durable_copy(data, out), durable_copy(data, out + ".2")]

    def encrypting_copies():
        remove(sealed, out)
        return [encrypting_copy(data, sealed), encrypting_copy(sealed, out, decrypt=True)]

    make_file(data, opts.pack_mib)
    for password in ("", "586"):
        kind = "encrypted" if password else "plain"
        os.environ["QUILLORA_BENCH_PASSWORD"] = password
        baselines = [("two copies, cp", copies), ("two durable copies, dd conv=fsync", durable_copies)]
        if password:
            baselines.append(("encrypting copy there and back", encrypting_copies))
        ratios = compare(f"pack+release {opts.pack_mib} MiB, {kind}", lambda p=password: pack_release(p, data),
                         baselines, opts.runs)
        if password:
            targets["pack_encrypted"] = {"baseline": "an encrypting copy (openssl enc, same key derivation) + dd conv=fsync",
                                         "ratio": ratios["encrypting copy there and back"],
                                         "versus_durable_copies": ratios["two durable copies, dd conv=fsync"],
                                         "target": 0.5}
        else:
            targets["pack_plain"] = {"baseline": "two durable copies (dd conv=fsync)",
                                     "ratio": ratios["two durable copies, dd conv=fsync"], "target": 0.9}
        remove(db, out, out + ".2", sealed)
    os.environ.pop("QUILLORA_BENCH_PASSWORD", None)
    remove(data)

    here = os.path.join(scratch, "")
    pieces = [here + n for n in ("data.bin.001", "data.bin.002", "joined.bin", "xaa", "xab", "cat.bin")]
    if opts.split_mib > 0:
        make_file(data, opts.split_mib)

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

        ratios = compare(f"split+merge {opts.split_mib} MiB", ours_split,
                         [("split + cat", tools_split), ("split + cat + sync", durable_split)], opts.runs)
        targets["split_merge"] = {"baseline": "split -n 2 + cat + sync", "ratio": ratios["split + cat + sync"],
                                  "target": 0.9}
        remove(data, *pieces)
    if opts.json:
        with open(opts.json, "w") as f:
            json.dump(targets, f)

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
