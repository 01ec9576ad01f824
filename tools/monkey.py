#!/usr/bin/env python3
"""Random play against the game, looking for crashes, sanitizer reports and hangs.

Each run starts the program headless on a fresh data folder whose settings are written first (a
stored level from 1 to 13 in turn, some coins, the menu or straight into play, the desktop or a
phone platform) and plays a random script: taps on the buttons earlier dumps listed, taps anywhere,
drags from the tray to the frames, swipes, the back key, waits. The scripts come from the seed
alone (and what earlier runs of the same seed saw), so a batch is the same every time it is run
with the same seed and program. A run that crashes, reports a sanitizer error, exits with anything
but 0 or does not end in time is kept in the output folder with its settings and script, shrunk to
a short script that still shows the same fault (--no-minimise to skip), and the batch fails.

    tools/monkey.py                                  # 20,000 events against build/asan/storyframes
    tools/monkey.py --events 1000000 --jobs 8 --seed 7   # a long one (docs/robustness.md)
    tools/monkey.py --replay build/monkey/run-12     # plays a kept run's shortest script again
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCREEN_W, SCREEN_H = 1080, 1920
LEVELS = list(range(1, 14))
PLATFORMS = ["desktop", "desktop", "desktop", "android"]
SANITIZER_MARKERS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                     "AddressSanitizer:DEADLYSIGNAL", "ERROR: UndefinedBehaviorSanitizer")
DUMP_EVERY = 25  # events between dumps, which tell later runs where the buttons are


def sanitizer_env():
    """The sanitizers' settings of the asan test preset, with the system libraries' leaks suppressed."""
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    suppressions = ROOT / "tools" / "lsan.supp"
    if suppressions.exists() and "LSAN_OPTIONS" not in env:
        env["LSAN_OPTIONS"] = f"suppressions={suppressions}:print_suppressions=0"
    return env


class Knowledge:
    """Where buttons have been seen, from the runs' dumps: (name, x, y), kept in a stable order."""

    def __init__(self):
        self.spots = set()

    def learn(self, output):
        for line in output.splitlines():
            if not line.startswith("{") or '"buttons"' not in line:
                continue
            try:
                buttons = json.loads(line).get("buttons", {})
            except ValueError:
                continue
            for name, centre in buttons.items():
                if isinstance(centre, list) and len(centre) == 2:
                    self.spots.add((name, int(centre[0]), int(centre[1])))

    def sorted(self):
        return sorted(self.spots)


def clamp(value, low, high):
    return max(low, min(high, value))


def tap(x, y):
    return [f"press {x} {y}", "frames 1", f"release {x} {y}", "frames 1"]


def slide(rng, x0, y0, x1, y1):
    """Press, move in a few steps, release: a drag as a finger makes it."""
    steps = rng.randint(3, 10)
    lines = [f"press {x0} {y0}", "frames 1"]
    for i in range(1, steps + 1):
        lines += [f"move {x0 + (x1 - x0) * i // steps} {y0 + (y1 - y0) * i // steps}", "frames 1"]
    return lines + [f"release {x1} {y1}", "frames 1"]


def make_event(rng, spots):
    """One player action as script lines."""
    kinds = [("button", 34), ("anywhere", 10), ("drag", 24), ("swipe", 6), ("back", 7), ("coins", 2),
             ("wait", 9), ("frames", 8)]
    kind = rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
    if kind == "button" and spots:
        _, x, y = rng.choice(spots)
        return tap(clamp(x + rng.randint(-8, 8), 0, SCREEN_W), clamp(y + rng.randint(-8, 8), 0, SCREEN_H))
    if kind in ("button", "anywhere"):
        return tap(rng.randint(0, SCREEN_W), rng.randint(0, SCREEN_H))
    if kind == "drag":
        # From the tray at the bottom to somewhere over the frames.
        return slide(rng, rng.randint(40, SCREEN_W - 40), rng.randint(1560, 1890),
                     rng.randint(40, SCREEN_W - 40), rng.randint(150, 1500))
    if kind == "swipe":
        y = rng.randint(200, 1800)
        return slide(rng, rng.randint(100, SCREEN_W - 100), y, rng.randint(0, SCREEN_W), y + rng.randint(-60, 60))
    if kind == "back":
        return ["key Escape", "frames 1"]
    if kind == "coins":
        return ["key C", "frames 1"]
    if kind == "wait":
        return [f"wait {rng.choice([0.1, 0.25, 0.5, 1, 1.5])}"]
    return [f"frames {rng.randint(1, 5)}"]


def make_run(seed, index, events, spots):
    """The settings, platform and events of run `index` of a batch."""
    rng = random.Random(f"{seed}:{index}")
    level = LEVELS[index % len(LEVELS)]
    settings = {"LEVELS_KEY": level, "menu": rng.choice([0, 1]), "VIRTUAL_CURRENCY": rng.choice([0, 40, 150, 1000])}
    if rng.random() < 0.5:
        settings["HAS_TUTORIAL_SHOWN"] = 1
    platform = rng.choice(PLATFORMS)
    body = []
    for i in range(events):
        body.append(make_event(rng, spots))
        if (i + 1) % DUMP_EVERY == 0:
            body.append(["dump"])
    body.append(["dump"])
    return {"settings": settings, "platform": platform, "events": body, "count": events}


def script_text(events):
    # Play begins one frame after the scene starts.
    return "frames 3\n" + "".join(line + "\n" for event in events for line in event)


class Result:
    def __init__(self, fault, output, seconds):
        self.fault = fault  # None when the run ended cleanly
        self.output = output
        self.seconds = seconds


def fault_of(returncode, output):
    """A short, stable name of what went wrong (the same fault gives the same name), or None."""
    for line in output.splitlines():
        if "ERROR: AddressSanitizer" in line or "ERROR: LeakSanitizer" in line:
            m = re.search(r"(AddressSanitizer|LeakSanitizer): ([\w-]+)", line)
            return "sanitizer: " + (" ".join(m.groups()) if m else line.strip())
        if "runtime error:" in line:
            where = re.sub(r":\d+:\d+:", ":", line.split(" runtime error:")[0].strip())
            return "sanitizer: " + where + " runtime error"
        if "AddressSanitizer:DEADLYSIGNAL" in line:
            return "sanitizer: deadly signal"
    if returncode < 0:
        return f"crash: signal {-returncode}"
    if returncode != 0:
        return f"exit code {returncode}"
    return None


def play(binary, run, events, timeout, workdir):
    """Plays the events with the run's settings on a fresh data folder; returns a Result."""
    data = Path(tempfile.mkdtemp(prefix="data-", dir=workdir))
    try:
        (data / "settings.json").write_text(json.dumps(run["settings"]) + "\n")
        script = data / "script.txt"
        script.write_text(script_text(events))
        command = [str(binary), "--headless", "--scene", "game", "--data-dir", str(data), "--script", str(script),
                   "--platform", run["platform"]]
        started = time.monotonic()
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   env=sanitizer_env(), start_new_session=True)
        try:
            output, _ = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            output, _ = process.communicate()
            text = output.decode("utf-8", "replace")
            return Result(f"hang: no end within {timeout} s", text, time.monotonic() - started)
        text = output.decode("utf-8", "replace")
        return Result(fault_of(process.returncode, text), text, time.monotonic() - started)
    finally:
        shutil.rmtree(data, ignore_errors=True)


def minimise(binary, run, fault, timeout, workdir, budget):
    """Shrinks the run's events to a short list that still shows `fault` (delta debugging: drops
    ever smaller chunks while the fault stays). At most `budget` plays."""
    events = list(run["events"])
    plays = 0

    def still_fails(candidate):
        nonlocal plays
        plays += 1
        return play(binary, run, candidate, timeout, workdir).fault == fault

    chunks = 2
    while events and plays < budget:
        size = max(1, len(events) // chunks)
        shrunk = False
        for start in range(0, len(events), size):
            if plays >= budget:
                break
            candidate = events[:start] + events[start + size:]
            if still_fails(candidate):
                events = candidate
                chunks = max(chunks - 1, 2)
                shrunk = True
                break
        if not shrunk:
            if size == 1:
                break
            chunks = min(len(events), chunks * 2)
    return events, plays


def keep(out, index, run, result, binary):
    """Writes a failing run where it can be replayed: settings, platform, script, output."""
    folder = out / f"run-{index}"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "settings.json").write_text(json.dumps(run["settings"]) + "\n")
    (folder / "platform.txt").write_text(run["platform"] + "\n")
    (folder / "script.txt").write_text(script_text(run["events"]))
    (folder / "output.txt").write_text(result.output)
    (folder / "fault.txt").write_text(result.fault + "\n")
    (folder / "binary.txt").write_text(str(binary) + "\n")
    return folder


def read_case(folder):
    settings = json.loads((folder / "settings.json").read_text())
    platform = (folder / "platform.txt").read_text().strip()
    name = "minimal.txt" if (folder / "minimal.txt").exists() else "script.txt"
    lines = (folder / name).read_text().splitlines()
    if lines and lines[0] == "frames 3":
        lines = lines[1:]
    return {"settings": settings, "platform": platform, "events": [[line] for line in lines]}, name


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "asan" / "storyframes")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=20000, help="events in all (default 20000)")
    parser.add_argument("--per-run", type=int, default=500, help="events a run (default 500)")
    parser.add_argument("--jobs", type=int, default=2, help="runs at a time (default 2)")
    parser.add_argument("--timeout", type=float, default=120, help="seconds a run may take (default 120)")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "monkey", help="where failing runs are kept")
    parser.add_argument("--no-minimise", action="store_true", help="keep failing scripts as they are")
    parser.add_argument("--minimise-plays", type=int, default=150, help="plays the shrinking may take (default 150)")
    parser.add_argument("--replay", type=Path, help="play a kept run (its shortest script) again and say what happens")
    args = parser.parse_args()

    if not args.binary.exists():
        sys.exit(f"monkey: no program at {args.binary} (build it: cmake --build --preset asan)")
    args.out.mkdir(parents=True, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="storyframes-monkey-")
    try:
        if args.replay:
            run, name = read_case(args.replay)
            result = play(args.binary, run, run["events"], args.timeout, workdir)
            print(f"monkey: {args.replay / name}: {result.fault or 'ended cleanly'}")
            if result.fault:
                print(result.output[-4000:])
            return 1 if result.fault else 0
        return batch(args, workdir)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def played_events(run, output):
    """How many of the run's events were played: all when its last dump came, else up to the last
    dump that did (a run ends early when the player quits through the exit question)."""
    dumps = sum(1 for line in output.splitlines() if line.startswith("{") and '"buttons"' in line)
    if dumps > run["count"] // DUMP_EVERY:
        return run["count"]
    return min(run["count"], dumps * DUMP_EVERY)


def batch(args, workdir):
    knowledge = Knowledge()
    faults = []
    shrunk = {}  # fault name: the run whose script was shrunk for it
    played = 0
    runs = 0
    started = time.monotonic()
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        # In waves of `jobs` runs, each wave made from what the earlier waves saw, until enough
        # events were played: the same seed gives the same scripts whatever the machine's speed.
        # Runs that end early (a quit, a fault at start) count less; four times the runs a full
        # batch needs is the most it plays.
        most = 4 * max(1, -(-args.events // args.per_run))
        while played < args.events and runs < most:
            indices = list(range(runs, runs + args.jobs))
            runs += args.jobs
            spots = knowledge.sorted()
            made = {i: make_run(args.seed, i, args.per_run, spots) for i in indices}
            results = dict(zip(indices, pool.map(lambda i: play(args.binary, made[i], made[i]["events"], args.timeout,
                                                                 workdir), indices)))
            for i in indices:
                result = results[i]
                played += played_events(made[i], result.output)
                knowledge.learn(result.output)
                if result.fault:
                    folder = keep(args.out, i, made[i], result, args.binary)
                    line = f"run {i} (level {made[i]['settings']['LEVELS_KEY']}, {made[i]['platform']}): {result.fault}"
                    if result.fault in shrunk:
                        line += f"; the same fault as run {shrunk[result.fault]}, not shrunk again"
                    elif not args.no_minimise:
                        shrunk[result.fault] = i
                        events, plays = minimise(args.binary, made[i], result.fault, args.timeout, workdir,
                                                 args.minimise_plays)
                        (folder / "minimal.txt").write_text(script_text(events))
                        line += f"; shrunk to {len(events)} events in {plays} plays"
                    line += f"; kept in {folder}"
                    print("monkey: " + line, flush=True)
                    faults.append(line)
    seconds = time.monotonic() - started
    print(f"monkey: seed {args.seed}: {runs} runs, {played} events played, {len(knowledge.spots)} button spots seen, "
          f"{len(faults)} faulty runs, {seconds:.0f} s")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
