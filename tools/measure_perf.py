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

With --drag, instead: the CPU share of a core while a piece is held and moved every frame in the
windowed game (level 1, a script pressing on the tray's first piece and circling it over the story
frames for --seconds), against the floor's idle redraw over the same length (and the floor that
also copies one window-sized picture a frame, the least a kept still layer costs), in paired rounds. Only
the held drag is timed: the process's CPU time (all threads, from /proc) over the wall time between
the script's two dumps, which bracket the drag; the floor is timed from 1 s after its launch.
Usage: tools/measure_perf.py [--runs 5] [--seconds 10] [--build DIR] [--compare OTHER_BUILD_DIR] [--drag | --exits]"""
import argparse
import json
import math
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
# The floor that also copies one window-sized picture a frame, as a kept still layer is shown.
COPY_FLOOR = "floor copying a window-sized picture each frame"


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


def process_cpu_seconds(pid):
    """User plus system time of a process and all its threads so far."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


# Where level 1's first tray piece (Boy) sits, and the circle the drag follows over the story frames,
# in reference-screen pixels.
DRAG_PRESS = (160, 1736)
DRAG_CENTRE = (540, 900)
DRAG_RADIUS = 300


def drag_script(seconds):
    frames = max(1, int(round(seconds * 60)))
    lines = ["frames 3", "wait 1", "press %d %d" % DRAG_PRESS, "frames 10", "dump"]
    for i in range(frames):
        a = 2 * math.pi * i / 120.0  # one turn every two seconds
        lines += ["move %d %d" % (DRAG_CENTRE[0] + DRAG_RADIUS * math.cos(a), DRAG_CENTRE[1] + DRAG_RADIUS * math.sin(a)),
                  "frames 1"]
    lines += ["dump", "release %d %d" % DRAG_CENTRE, "quit"]
    return "\n".join(lines) + "\n"


def measure_drag_game(build, seconds, env):
    """CPU share of a core while the piece is dragged, and whether the drag was really held."""
    work = tempfile.mkdtemp(prefix="sf-drag-")
    try:
        script = os.path.join(work, "drag.txt")
        with open(script, "w") as f:
            f.write(drag_script(seconds))
        data = os.path.join(work, "data")
        os.mkdir(data)
        # Straight into level 1, the first-run hand already shown.
        with open(os.path.join(data, "settings.json"), "w") as f:
            f.write('{"menu": 0, "HAS_TUTORIAL_SHOWN": 4}\n')
        proc = subprocess.Popen([os.path.join(build, "storyframes"), "--data-dir", data, "--script", script], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        marks = []
        held = False
        for line in proc.stdout:
            if line.startswith("{") and '"frame"' in line:
                marks.append((time.monotonic(), process_cpu_seconds(proc.pid)))
                held = held or json.loads(line).get("stick", {}).get("shown", False)
        proc.wait(timeout=60)
        if len(marks) < 2:
            sys.exit("the drag script did not run through (exit code %s)" % proc.returncode)
        (t0, c0), (t1, c1) = marks[0], marks[-1]
        return (c1 - c0) / (t1 - t0), held
    finally:
        shutil.rmtree(work, ignore_errors=True)


def measure_floor_idle(build, seconds, env, *extra):
    proc = subprocess.Popen([os.path.join(build, "sdl_floor"), "--seconds", str(seconds + 2), *extra], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    t0, c0 = time.monotonic(), process_cpu_seconds(proc.pid)
    time.sleep(seconds)
    t1, c1 = time.monotonic(), process_cpu_seconds(proc.pid)
    proc.wait(timeout=60)
    return (c1 - c0) / (t1 - t0)


def drag_rounds(args, env):
    builds = {"game": args.build}
    if args.compare:
        builds["game, compared build"] = args.compare
    rounds = []
    for _ in range(args.runs):
        row = {FLOOR: measure_floor_idle(args.build, args.seconds, env),
               COPY_FLOOR: measure_floor_idle(args.build, args.seconds, env, "--copy-picture")}
        for name, build in builds.items():
            share, held = measure_drag_game(build, args.seconds, env)
            if not held:
                sys.exit("the piece was not held during the drag (%s): has level 1's tray moved?" % build)
            row[name] = share
        rounds.append(row)
    print("| program | CPU while dragging %g s (share of a core) | / floor |" % args.seconds)
    print("|---|---|---|")
    floor = statistics.median(r[FLOOR] for r in rounds)
    for name in rounds[0]:
        share = statistics.median(r[name] for r in rounds)
        label = {FLOOR: "floor (bare SDL2), idle redraw", COPY_FLOOR: COPY_FLOOR}.get(name, name + ", piece dragged")
        print("| %s | %.1f %% | %.2fx |" % (label, 100 * share, share / max(floor, 1e-9)))
    print("(runs: %d, medians; per round: %s)" %
          (args.runs, "; ".join(", ".join("%.1f" % (100 * v) for v in r.values()) for r in rounds)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exits", action="store_true", help="measure launch to exit (headless, and quit by script) instead")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    ap.add_argument("--compare", help="another build folder whose game is measured beside this one's")
    ap.add_argument("--drag", action="store_true", help="measure the CPU while a piece is dragged instead")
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
    if args.drag:
        try:
            drag_rounds(args, env)
        finally:
            if xvfb:
                xvfb.terminate()
        return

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
