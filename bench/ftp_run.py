#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times FTP uploads and downloads through VellFTP beside the curl tool.

Usage: bench/ftp_run.py [BUILD_DIR] [MIB] [ROUNDS] [--json FILE]
Serves a temporary directory with the tests' fixture FTP server on the
loopback, then per round uploads and downloads a MIB MiB file (default 256)
with curl and with VellFTP (bench_ftp), alternating. Prints the median
throughput of each and their ratio, and the peak resident memory of each
process; a second, small run shows whether that peak grows with the file.
VellFTP's fixed pauses after a transfer are not counted; curl is timed from
the start of its data transfer (its time_total less time_pretransfer), so the
commands before the transfer count against VellFTP only.

A VellFTP download is on the disk before it takes its name; curl's is not.
So the download is compared twice: with curl as it is, and with curl followed
by `sync FILE` ("curl+sync", the same durability). With --json the ratios are
also written to FILE, for bench/run.py.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build")
parser.add_argument("mib", nargs="?", type=int, default=256)
parser.add_argument("rounds", nargs="?", type=int, default=3)
parser.add_argument("--json", default=None, help="also write the ratios to this file")
opts = parser.parse_args()
build, mib, rounds = opts.build, opts.mib, opts.rounds
fixture = os.path.join(here, "..", "utility", "tests", "ftpfixture.py")
bench_ftp = os.path.join(build, "bin", "bench_ftp")
user, password = "bench", "bench-pass"


def run(argv, stdin_text):
    """Runs a program; returns its standard output and peak RSS in MiB."""
    proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    proc.stdin.write(stdin_text.encode())
    proc.stdin.close()
    output = proc.stdout.read().decode()
    errors = proc.stderr.read().decode()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{argv[0]} failed ({proc.returncode}): {output}{errors}")
    return output, usage.ru_maxrss / 1024


def curl(port, args):
    # Credentials through a config on standard input, not the command line.
    out, peak = run(["curl", "-sS", "-K", "-", "-w", "%{time_pretransfer} %{time_total}"] + args,
                    f'user = "{user}:{password}"\n')
    pre, total = (float(x) for x in out.split())
    return total - pre, peak


def curl_sync(port, args):
    seconds, peak = curl(port, args)
    start = time.perf_counter()
    subprocess.run(["sync", args[args.index("-o") + 1]], check=True)
    return seconds + time.perf_counter() - start, peak


def vell(port, args):
    out, peak = run([bench_ftp, f"127.0.0.1:{port}", user] + args, password + "\n")
    return float(out.split()[1]), peak


def measure(size_mib, rounds):
    with tempfile.TemporaryDirectory(prefix="ftpbench-") as work:
        root = os.path.join(work, "root")
        local = os.path.join(work, "local")
        os.makedirs(root)
        os.makedirs(local)
        source = os.path.join(local, "source.bin")
        with open(source, "wb") as f:
            for _ in range(size_mib):
                f.write(os.urandom(1 << 20))
        shutil.copy(source, os.path.join(root, "served.bin"))
        server = subprocess.Popen(["/usr/bin/python3", fixture, root, user, password],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        try:
            port = int(server.stdout.readline().split()[1])
            base = f"ftp://127.0.0.1:{port}/%2F"
            results = {k: [] for k in ("curl up", "vell up", "curl down", "curl+sync down", "vell down")}
            peaks = {k: 0.0 for k in results}
            for _ in range(rounds):
                steps = [
                    ("curl up", curl, ["-T", source, base + "/curl-up.bin"]),
                    ("vell up", vell, ["upload", local, "source.bin"]),
                    ("curl down", curl, ["-o", os.path.join(local, "curl-down.bin"), base + "/served.bin"]),
                    ("curl+sync down", curl_sync, ["-o", os.path.join(local, "sync-down.bin"), base + "/served.bin"]),
                    ("vell down", vell, ["download", "served.bin", os.path.join(local, "vell-down.bin")]),
                ]
                for name, tool, args in steps:
                    seconds, peak = tool(port, args)
                    results[name].append(seconds)
                    peaks[name] = max(peaks[name], peak)
            for name in ("curl-down.bin", "vell-down.bin"):
                if os.path.getsize(os.path.join(local, name)) != size_mib << 20:
                    sys.exit(f"{name} arrived incomplete")
            return results, peaks
        finally:
            server.stdin.close()
            server.wait(timeout=10)


results, peaks = measure(mib, rounds)
_, small_peaks = measure(max(1, mib // 8), 1)
print(f"{mib} MiB over the loopback, {rounds} rounds, median")
print(f"{'':<16}{'MiB/s':>9}{'peak RSS MiB':>14}{f'at {max(1, mib // 8)} MiB':>12}")
for name in results:
    rate = mib / statistics.median(results[name])
    print(f"{name:<16}{rate:>9.0f}{peaks[name]:>14.1f}{small_peaks[name]:>12.1f}")
ratios = {}
for way, tool in (("up", "curl"), ("down", "curl"), ("down", "curl+sync")):
    ratio = statistics.median(results[f"{tool} {way}"]) / statistics.median(results[f"vell {way}"])
    ratios[f"{tool} {way}"] = ratio
    print(f"VellFTP / {tool} throughput, {way}load: {ratio:.2f} (target >= 0.9)")
if opts.json:
    with open(opts.json, "w") as f:
        json.dump({"download": {"baseline": "curl + sync", "ratio": ratios["curl+sync down"], "target": 0.9},
                   "upload": {"baseline": "curl", "ratio": ratios["curl up"], "target": 0.9}}, f)
