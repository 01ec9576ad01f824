#!/usr/bin/env python3
"""Compares the windowed game (the real menu, as a player starts it) and the demo scene with the bare
SDL2 floor program (bench/sdl_floor.cpp); with --compare, also the game of another build, run in
turn with this one so both see the same load on the machine.

For each program, several runs under an X display (an Xvfb of its own when DISPLAY is unset),
every run of the game with a data folder of its own, so each is a first start:
  start   - launch to the first presented frame (the programs print it, from SF_LAUNCH_NS)
  memory  - peak resident memory (GNU time's %M)
  cpu     - CPU seconds over a still screen of the given length (user + system)
Prints a Markdown table of the medians.
Usage: tools/measure_perf.py [--runs 5] [--seconds 10] [--build DIR] [--compare OTHER_BUILD_DIR]"""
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
FLOOR = "floor (bare SDL2)"


def measure(cmd, env):
    data = None
    if "{data}" in cmd:
        data = tempfile.mkdtemp(prefix="sf-perf-")
        cmd = [data if part == "{data}" else part for part in cmd]
    try:
        return measure_once(cmd, env)
    finally:
        if data:
            shutil.rmtree(data, ignore_errors=True)


def measure_once(cmd, env):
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
    ap.add_argument("--compare", help="another build folder whose game is measured beside this one's")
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

    def game(build, *extra):
        return [os.path.join(build, "storyframes"), *extra, "--seconds", str(args.seconds), "--data-dir", "{data}",
                "--report-start"]

    programs = {
        FLOOR: [os.path.join(args.build, "sdl_floor"), "--seconds", str(args.seconds)],
        "menu": game(args.build),
        "demo scene": game(args.build, "--scene", "demo"),
    }
    if args.compare:
        programs["menu, compared build"] = game(args.compare)
    try:
        # Paired: each round runs every program once, so a busy spell of the machine hits all alike.
        rounds = [{name: measure(cmd, env) for name, cmd in programs.items()} for _ in range(args.runs)]
    finally:
        if xvfb:
            xvfb.terminate()
    results = {name: [statistics.median(r[name][i] for r in rounds) for i in range(3)] for name in programs}

    print("| program | start to first frame (ms) | peak memory (MiB) | CPU over %g s still (s) |" % args.seconds)
    print("|---|---|---|---|")
    for name, (start, mem, cpu) in results.items():
        print("| %s | %.0f | %.1f | %.2f |" % (name, start, mem, cpu))
    floor = results[FLOOR]
    print()
    for name, (start, mem, cpu) in results.items():
        if name != FLOOR:
            print("Ratios %s/floor: start %.2fx, memory %.2fx, CPU %.2fx" %
                  (name, start / floor[0], mem / floor[1], cpu / max(floor[2], 1e-9)))
    print("(runs: %d, medians)" % args.runs)


if __name__ == "__main__":
    main()
