#!/usr/bin/env python3
"""Compares the windowed game (the real menu, as a player starts it) and the demo scene with the bare
SDL2 floor program (bench/sdl_floor.cpp); with --compare, also the game of another build, run in
turn with this one so both see the same load on the machine.

For each program, several runs under an X display (an Xvfb of its own when DISPLAY is unset),
every run of the game with a data folder of its own, so each is a first start:
  start   - launch to the first presented frame (the programs print it, from SF_LAUNCH_NS)
  memory  - peak resident memory (GNU time's %M)
  cpu     - CPU seconds over a still screen of the given length (user + system)
Prints a Markdown table of the medians. The menu is started twice a round: "first start" with an
empty picture cache (--cache-dir of its own), "later start" with one a run before the rounds filled.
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


def measure(cmd, env, once=None):
    """Runs `cmd` with a fresh folder for each of its "{data}" and "{cache}" places."""
    fresh = {}
    for part in cmd:
        if part in ("{data}", "{cache}") and part not in fresh:
            fresh[part] = tempfile.mkdtemp(prefix="sf-perf-")
    cmd = [fresh.get(part, part) for part in cmd]
    try:
        return (once or measure_once)(cmd, env)
    finally:
        for folder in fresh.values():
            shutil.rmtree(folder, ignore_errors=True)


def measure_exit(cmd, env):
    """Wall seconds from the launch to the exit; the run must end well."""
    started = time.monotonic()
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=120)
    took = time.monotonic() - started
    if out.returncode != 0:
        sys.exit("%s ended with %d:\n%s" % (" ".join(cmd), out.returncode, out.stdout + out.stderr))
    return took


def exit_rounds(args, env):
    """Launch to exit: headless after one frame (the floor on SDL's dummy video driver, one frame
    and out), and windowed, started and quit by a script (the floor presenting one frame), the
    game as a later start (its picture cache filled by a run before the rounds)."""
    quit_script = tempfile.NamedTemporaryFile("w", prefix="sf-quit-", suffix=".txt", delete=False)
    quit_script.write("quit\n")
    quit_script.close()
    headless_env = dict(env, SDL_VIDEODRIVER="dummy")
    primed = tempfile.mkdtemp(prefix="sf-perf-cache-")  # a later start's picture cache, filled below
    programs = {
        "headless: floor (dummy video)": ([os.path.join(args.build, "sdl_floor"), "--seconds", "0"], headless_env),
        "headless: game, one frame": ([os.path.join(args.build, "storyframes"), "--headless", "--frames", "1",
                                       "--data-dir", "{data}"], env),
        "window: floor, one frame": ([os.path.join(args.build, "sdl_floor"), "--seconds", "0"], env),
        "window: game, quit by script": ([os.path.join(args.build, "storyframes"), "--data-dir", "{data}",
                                          "--cache-dir", primed, "--script", quit_script.name], env),
    }
    if args.compare:
        programs["headless: compared game, one frame"] = ([os.path.join(args.compare, "storyframes"), "--headless",
                                                           "--frames", "1", "--data-dir", "{data}"], env)
        programs["window: compared game, quit by script"] = ([os.path.join(args.compare, "storyframes"), "--data-dir",
                                                              "{data}", "--script", quit_script.name], env)
    try:
        measure(*programs["window: game, quit by script"], measure_exit)
        rounds = [{name: measure(cmd, e, measure_exit) for name, (cmd, e) in programs.items()} for _ in range(args.runs)]
    finally:
        os.unlink(quit_script.name)
        shutil.rmtree(primed, ignore_errors=True)
    print("| program | launch to exit (ms) | / its floor |")
    print("|---|---|---|")
    for name in programs:
        took = statistics.median(r[name] for r in rounds)
        floor = statistics.median(r["headless: floor (dummy video)" if name.startswith("headless") else
                                    "window: floor, one frame"] for r in rounds)
        print("| %s | %.0f | %.2fx |" % (name, 1000 * took, took / floor))
    print("(runs: %d, medians)" % args.runs)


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
    ap.add_argument("--exits", action="store_true", help="measure launch to exit (headless, and quit by script) instead")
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

    if args.exits:
        try:
            exit_rounds(args, env)
        finally:
            if xvfb:
                xvfb.terminate()
        return
    # Filled by one run before the rounds: what a player's second start finds.
    primed = tempfile.mkdtemp(prefix="sf-perf-cache-")
    programs = {
        FLOOR: [os.path.join(args.build, "sdl_floor"), "--seconds", str(args.seconds)],
        "menu, first start": game(args.build) + ["--cache-dir", "{cache}"],
        "menu, later start": game(args.build) + ["--cache-dir", primed],
        "demo scene": game(args.build, "--scene", "demo") + ["--cache-dir", "{cache}"],
    }
    if args.compare:
        programs["menu, compared build"] = game(args.compare)
    try:
        measure(programs["menu, later start"], env)
        # Paired: each round runs every program once, so a busy spell of the machine hits all alike.
        rounds = [{name: measure(cmd, env) for name, cmd in programs.items()} for _ in range(args.runs)]
    finally:
        shutil.rmtree(primed, ignore_errors=True)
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
