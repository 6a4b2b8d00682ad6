#!/usr/bin/env python3
"""A million cases through `quellmark --calculate --json`: the time, the
throughput and the peak memory, and the peak memory of a tenth as many
cases beside it, to show that memory stays flat. A benchmark, not a test.

With --instructions, the instructions of one run of 50,000 cases counted
by valgrind's callgrind instead (valgrind holds long doubles in 64 bits, so
the figures it makes may differ in the last bits: compare outputs outside it).

Usage: calculate_bench.py [--quellmark PATH] [--cases N] [--runs R] [--instructions]
"""
import argparse
import os
import platform
import random
import re
import statistics
import subprocess
import tempfile
import threading
import time


def write_cases(path, count):
    """Cases of every kind: below and above $2,000, children with either
    parent, figures with cents, split at blanks or commas."""
    rng = random.Random(1994)
    with open(path, "w") as out:
        for i in range(count):
            figures = [rng.randint(0, 2500), rng.randint(0, 60), rng.randint(0, 40),
                       rng.randint(0, 1500), rng.randint(0, 40), rng.randint(0, 20),
                       rng.randint(0, 6), rng.randint(0, 3)]
            text = [str(f) for f in figures]
            if i % 3 == 0:
                text[0] += ".%02d" % rng.randint(0, 99)
            out.write((",".join(text) if i % 2 else " ".join(text)) + "\n")


def peak_memory(pid):
    """The peak resident memory of a running process since it started, KiB."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise SystemExit(f"no VmHWM for process {pid}")


def run_once(program, path, count):
    """Feeds the cases through a pipe and drains the output from another.
    Once every case is out, the program waits for more input: its peak
    memory is read then, before its input ends. Returns the wall time to the
    last case out, the processor time, the peak memory and the bytes out."""
    # Standard error is not what is measured.
    child = subprocess.Popen([program, "--calculate", "--json"], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env={})

    def feed():
        with open(path, "rb") as cases:
            while chunk := cases.read(1 << 20):
                child.stdin.write(chunk)
        child.stdin.flush()

    start = time.perf_counter()
    feeder = threading.Thread(target=feed)
    feeder.start()
    size = lines = 0
    while lines < count and (chunk := os.read(child.stdout.fileno(), 1 << 20)):
        size += len(chunk)
        lines += chunk.count(b"\n")
    wall = time.perf_counter() - start
    feeder.join()
    memory = peak_memory(child.pid)
    child.stdin.close()
    rest = child.stdout.read()
    child.stdout.close()
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0 or lines != count or rest:
        raise SystemExit(f"{program} ended with status {os.waitstatus_to_exitcode(status)} "
                         f"after {lines} lines for {count} cases")
    return wall, usage.ru_utime + usage.ru_stime, memory, size


def count_instructions(program, path):
    """The instructions of one run through --calculate --json, by callgrind."""
    with tempfile.TemporaryDirectory() as scratch, open(path, "rb") as cases:
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={scratch}/callgrind.out",
             program, "--calculate", "--json"],
            stdin=cases, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env={}, check=True)
    found = re.search(rb"Collected : (\d+)", result.stderr)
    if not found:
        raise SystemExit("callgrind gave no count:\n" + result.stderr.decode(errors="replace"))
    return int(found.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quellmark", default="build/quellmark")
    parser.add_argument("--cases", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--instructions", action="store_true")
    args = parser.parse_args()

    if args.instructions:
        cases = 50_000 if args.cases == 1_000_000 else args.cases
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "cases")
            write_cases(path, cases)
            count = count_instructions(args.quellmark, path)
        print(f"{cases:,} cases through --calculate --json: {count:,} instructions "
              f"({count / cases:,.0f} a case)")
        return

    with tempfile.TemporaryDirectory() as scratch:
        many, few = os.path.join(scratch, "many"), os.path.join(scratch, "few")
        write_cases(many, args.cases)
        write_cases(few, args.cases // 10)
        runs = [run_once(args.quellmark, many, args.cases) for _ in range(args.runs)]
        few_memory = max(run_once(args.quellmark, few, args.cases // 10)[2]
                         for _ in range(args.runs))

    walls = [r[0] for r in runs]
    cpu = statistics.median(r[1] for r in runs)
    size = runs[0][3]
    wall = statistics.median(walls)
    print(f"{args.runs} runs; {platform.system()} {platform.release()} {platform.machine()}, "
          f"{os.cpu_count()} processors; cases in and JSON out through pipes.")
    print()
    print("| figure | value |")
    print("|---|---|")
    print(f"| cases | {args.cases:,} |")
    print(f"| time, s: min / median / max | {min(walls):.2f} / {wall:.2f} / {max(walls):.2f} |")
    print(f"| processor time (user + system), s, median | {cpu:.2f} |")
    print(f"| cases per second, median | {args.cases / wall:,.0f} |")
    print(f"| JSON out | {size / 1e6:,.0f} MB, {size / 1e6 / wall:,.0f} MB/s |")
    print(f"| peak resident memory, KiB: {args.cases:,} cases / {args.cases // 10:,} | "
          f"{max(r[2] for r in runs)} / {few_memory} |")


if __name__ == "__main__":
    main()
