#!/usr/bin/env python3
"""Compares the windowed demo scene with the bare SDL2 floor program (bench/sdl_floor.cpp).

For each program, several runs under an X display (an Xvfb of its own when DISPLAY is unset):
  start   - launch to the first presented frame (the programs print it, from SF_LAUNCH_NS)
  memory  - peak resident memory (GNU time's %M)
  cpu     - CPU seconds over a still screen of the given length (user + system)
Prints a Markdown table of the medians.  Usage: tools/measure_perf.py [--runs 5] [--seconds 10]"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))


def measure(cmd, env):
    env = dict(env, SF_LAUNCH_NS=str(time.time_ns()))
    out = subprocess.run(["/usr/bin/time", "-f", "TIME %M %U %S"] + cmd, env=env,
                         capture_output=True, text=True, timeout=120)
    text = out.stdout + out.stderr
    start = re.search(r"first frame presented after ([0-9.]+) ms", text)
    usage = re.search(r"TIME (\d+) ([0-9.]+) ([0-9.]+)", text)
    if not start or not usage:
        sys.exit("could not read the measurements of %s:\n%s" % (" ".join(cmd), text))
    return float(start.group(1)), int(usage.group(1)) / 1024.0, float(usage.group(2)) + float(usage.group(3))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    args = ap.parse_args()

    env = dict(os.environ)
    xvfb = None
    if not env.get("DISPLAY"):
        if not shutil.which("Xvfb"):
            sys.exit("needs Xvfb (apt-get install xvfb) or a DISPLAY")
        xvfb = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        env["DISPLAY"] = ":97"
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    data = tempfile.mkdtemp(prefix="sf-perf-")
    programs = {
        "floor (bare SDL2)": [os.path.join(args.build, "sdl_floor"), "--seconds", str(args.seconds)],
        "demo scene": [os.path.join(args.build, "storyframes"), "--scene", "demo", "--seconds", str(args.seconds),
                       "--data-dir", data, "--report-start"],
    }
    results = {}
    try:
        for name, cmd in programs.items():
            runs = [measure(cmd, env) for _ in range(args.runs)]
            results[name] = [statistics.median(r[i] for r in runs) for i in range(3)]
    finally:
        if xvfb:
            xvfb.terminate()
        shutil.rmtree(data, ignore_errors=True)

    print("| program | start to first frame (ms) | peak memory (MiB) | CPU over %g s still (s) |" % args.seconds)
    print("|---|---|---|---|")
    for name, (start, mem, cpu) in results.items():
        print("| %s | %.0f | %.1f | %.2f |" % (name, start, mem, cpu))
    floor, demo = results["floor (bare SDL2)"], results["demo scene"]
    print()
    print("Ratios demo/floor: start %.2fx, memory %.2fx, CPU %.2fx (runs: %d, medians)" %
          (demo[0] / floor[0], demo[1] / floor[1], demo[2] / max(floor[2], 1e-9), args.runs))


if __name__ == "__main__":
    main()
