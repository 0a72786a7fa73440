#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the benchmarks and prints every figure we hold ourselves to beside its
baseline, in one run.

Usage: bench/run.py [BUILD_DIR] [RUNS] [--only PARTS] [--instructions]
                    [--pack-mib N] [--ftp-mib N] [--pressel-ms N]

PARTS is a comma-separated choice of startup, pressel, packer and ftp (all by
default). Each part prints its own detail first; a last table sets each
figure beside its baseline and target.

startup: the wizard up to its painted hub, beside a bare window and a window
  showing one line of Traditional Chinese in the wizard's CJK font (the floor
  for any Chinese interface), each run RUNS times (default 20) on the
  offscreen platform, taking turns so that a change in the machine's load
  falls on all alike: median and best wall time, peak resident memory.
pressel: bench_pressel, the button's paint costs beside Qt's.
packer: bench/packer.py, pack and release with and without a password
  (split, merge and the memory pass are left to packer.py itself).
ftp: bench/ftp_run.py, VellFTP's transfers beside curl's.

Wall times move with the machine's load. --instructions also counts the
instructions of the start-up programs and of Pressel's paint work under
valgrind's callgrind, a figure that does not, and adds their ratios.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build")
parser.add_argument("runs", nargs="?", type=int, default=20)
parser.add_argument("--only", default="startup,pressel,packer,ftp")
parser.add_argument("--instructions", action="store_true", help="also count instructions under callgrind")
parser.add_argument("--pack-mib", type=int, default=256)
parser.add_argument("--ftp-mib", type=int, default=256)
parser.add_argument("--pressel-ms", type=int, default=300)
opts = parser.parse_args()
parts = set(opts.only.split(","))
unknown = parts - {"startup", "pressel", "packer", "ftp"}
if unknown:
    sys.exit(f"unknown parts: {', '.join(sorted(unknown))}")

env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
binary = os.path.join(opts.build, "bin")
rows = []  # (what, measured, baseline, target text, met)


def row(what, measured, baseline, target, met):
    rows.append((what, measured, baseline, target, "yes" if met else "NO"))


def callgrind_total(argv, out_file):
    """Instructions the whole process executes, counted by callgrind."""
    result = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}"] + argv, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"callgrind of {' '.join(argv)} failed:\n{result.stderr}")
    return int(re.search(r"Collected : (\d+)", result.stderr).group(1))


def startup():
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
    for _ in range(opts.runs):
        for name, argv in programs:
            elapsed, peak = run_once(argv)
            times[name].append(elapsed)
            peaks[name].append(peak)
    instructions = {}
    if opts.instructions:
        with tempfile.TemporaryDirectory(prefix="startup-callgrind-") as work:
            for name, argv in programs:
                instructions[name] = callgrind_total(argv, os.path.join(work, "out"))

    median = {name: statistics.median(times[name]) * 1000 for name, _ in programs}
    peak = {name: max(peaks[name]) / 1024 for name, _ in programs}
    print(f"start-up, {opts.runs} runs each")
    print(f"{'program':<24}{'median ms':>12}{'best ms':>10}{'peak RSS MiB':>14}"
          + (f"{'instructions':>16}" if instructions else ""))
    for name, _ in programs:
        print(f"{name:<24}{median[name]:>12.1f}{min(times[name]) * 1000:>10.1f}{peak[name]:>14.1f}"
              + (f"{instructions[name]:>16,}" if instructions else ""))
    wizard = "wizard to its hub"
    for reference in ("bare window", "Chinese line window"):
        line = (f"wizard / {reference:<20} time {median[wizard] / median[reference]:.2f}x"
                f"   memory {peak[wizard] / peak[reference]:.2f}x")
        if instructions:
            line += f"   instructions {instructions[wizard] / instructions[reference]:.2f}x"
        print(line)
    print()
    reference = "Chinese line window"
    time_ratio = median[wizard] / median[reference]
    memory_ratio = peak[wizard] / peak[reference]
    measured = f"{time_ratio:.2f}x wall, {memory_ratio:.2f}x peak memory"
    if instructions:
        measured += f", {instructions[wizard] / instructions[reference]:.2f}x instructions"
    row("start-up to the hub shown", measured, "a one-label Chinese window", "<= 1.3x both",
        time_ratio <= 1.3 and memory_ratio <= 1.3)


def pressel():
    program = os.path.join(binary, "bench_pressel")
    with tempfile.TemporaryDirectory(prefix="pressel-bench-") as work:
        summary = os.path.join(work, "ratios.json")
        subprocess.run([program, "--json", summary, str(opts.pressel_ms)], env=env, check=True)
        with open(summary) as f:
            ratios = json.load(f)
        counted = {}
        if opts.instructions:
            # One dump per measurement, named after it.
            subprocess.run(["valgrind", "--tool=callgrind",
                            f"--callgrind-out-file={os.path.join(work, 'callgrind.out')}", program, "--callgrind",
                            "100"], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for name in os.listdir(work):
                if not name.startswith("callgrind.out"):
                    continue
                with open(os.path.join(work, name), errors="replace") as f:
                    text = f.read()
                label = re.search(r"^desc: Trigger: Client Request: measurement-\d+ (.*)$", text, re.M)
                total = re.search(r"^(?:totals|summary): (\d+)", text, re.M)
                if label and total:
                    counted[label.group(1)] = int(total.group(1))
            print("instructions per 100 calls: "
                  + ", ".join(f"{k} {v:,}" for k, v in sorted(counted.items(), key=lambda kv: kv[0])))
    print()

    def by_count(ours, theirs):
        if ours in counted and theirs in counted:
            return f", {counted[ours] / counted[theirs]:.2f}x instructions"
        return ""

    lighter = ratios["lighter_plain"]
    row("Pressel lighter repaint, plain", f"{lighter:.2f}x wall" + by_count("lighter plain", "full plain"),
        "its full repaint", "<= 0.5x", lighter <= 0.5)
    icon, bitmap = ratios["grey_icon"], ratios["grey_bitmap"]
    measured = f"{icon:.2f}x / {bitmap:.2f}x wall"
    if counted:
        measured += (f", {counted['grey icon'] / counted['generatedIconPixmap']:.2f}x / "
                     f"{counted['grey bitmap'] / counted['generatedIconPixmap']:.2f}x instructions")
    row("grey icon / grey bitmap 48x48", measured, "generatedIconPixmap", "<= 1.0x", icon <= 1.0 and bitmap <= 1.0)


def packer():
    with tempfile.TemporaryDirectory(prefix="packer-ratios-") as work:
        summary = os.path.join(work, "ratios.json")
        subprocess.run([sys.executable, os.path.join(here, "packer.py"), opts.build, "--pack-mib", str(opts.pack_mib),
                        "--split-mib", "0", "--rss-mib", "", "--json", summary], check=True)
        with open(summary) as f:
            ratios = json.load(f)
    print()
    encrypted = ratios["pack_encrypted"]
    row(f"pack+release {opts.pack_mib} MiB with a password",
        f"{encrypted['ratio']:.2f}x ({encrypted['versus_durable_copies']:.2f}x two durable copies)",
        "openssl enc, same key derivation, + dd conv=fsync", ">= 0.5x", encrypted["ratio"] >= 0.5)
    plain = ratios["pack_plain"]
    row(f"pack+release {opts.pack_mib} MiB, plain", f"{plain['ratio']:.2f}x", "two durable copies", ">= 0.9x",
        plain["ratio"] >= 0.9)


def ftp():
    with tempfile.TemporaryDirectory(prefix="ftp-ratios-") as work:
        summary = os.path.join(work, "ratios.json")
        subprocess.run([sys.executable, os.path.join(here, "ftp_run.py"), opts.build, str(opts.ftp_mib), "3",
                        "--json", summary], check=True)
        with open(summary) as f:
            ratios = json.load(f)
    print()
    down = ratios["download"]
    row(f"FTP download {opts.ftp_mib} MiB", f"{down['ratio']:.2f}x", "curl + sync", ">= 0.9x", down["ratio"] >= 0.9)


# In the order of the table the targets were set in.
for part, action in (("packer", packer), ("ftp", ftp), ("startup", startup), ("pressel", pressel)):
    if part in parts:
        action()

print("| what | measured | baseline | target | met |")
print("|---|---|---|---|---|")
for what, measured, baseline, target, met in rows:
    print(f"| {what} | {measured} | {baseline} | {target} | {met} |")
print("(ratios are ours against the baseline: throughput for the packer and FTP, cost for the rest)")
