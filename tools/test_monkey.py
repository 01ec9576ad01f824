#!/usr/bin/env python3
"""tools/monkey.py against a stand-in program whose faults are known: it finds them, names them,
shrinks the script to the events that matter, learns where buttons are, and repeats itself."""

import json
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))
import monkey  # noqa: E402

# Plays like the game's program as far as the monkey can tell: reads --script and --data-dir,
# prints a dump line for `dump` (one button, Play), and has one fault chosen by FAKE_FAULT:
# a use-after-free report once the back key came after a tap at the Play button, a hang at the
# first `key C`, or a plain crash when the stored level is 5.
FAKE = textwrap.dedent('''\
    #!/usr/bin/env python3
    import json, os, signal, sys
    args = sys.argv[1:]
    script = open(args[args.index("--script") + 1]).read().splitlines()
    settings = json.load(open(os.path.join(args[args.index("--data-dir") + 1], "settings.json")))
    fault = os.environ.get("FAKE_FAULT", "")
    if fault == "crash" and settings["LEVELS_KEY"] == 5:
        os.kill(os.getpid(), signal.SIGSEGV)
    pressed_play = False
    for line in script:
        if line == "dump":
            print(json.dumps({"page": "Menu", "buttons": {"Play": [540, 1200]}}))
        if line.startswith("press "):
            x, y = map(int, line.split()[1:])
            pressed_play = pressed_play or (abs(x - 540) <= 8 and abs(y - 1200) <= 8)
        if fault == "report" and line == "key Escape" and pressed_play:
            print("==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010", flush=True)
            os.abort()
        if fault == "hang" and line == "key C":
            signal.pause()
    ''')


class MonkeyTest(unittest.TestCase):
    def setUp(self):
        self.dir = Path(tempfile.mkdtemp(prefix="monkey-test-"))
        self.fake = self.dir / "fake"
        self.fake.write_text(FAKE)
        self.fake.chmod(0o755)

    def tearDown(self):
        subprocess.run(["rm", "-rf", str(self.dir)], check=False)

    def batch(self, fault, *extra):
        env = {"FAKE_FAULT": fault, "PATH": "/usr/bin:/bin"}
        return subprocess.run([sys.executable, "-B", str(TOOLS / "monkey.py"), "--binary", str(self.fake), "--out",
                               str(self.dir / "out"), "--jobs", "2", *extra], env=env, capture_output=True, text=True,
                              timeout=300)

    def test_finds_names_keeps_and_shrinks_each_kind_of_fault(self):
        cases = [
            # fault, options, what the batch says, the shortest script's events
            ("report", ["--events", "1200", "--per-run", "300"], "sanitizer: AddressSanitizer heap-use-after-free",
             None),
            ("hang", ["--events", "300", "--per-run", "100", "--timeout", "1"], "hang: no end within 1.0 s",
             ["key C", "frames 1"]),
            ("crash", ["--events", "130", "--per-run", "10"], "crash: signal 11", []),
        ]
        for fault, options, said, shortest in cases:
            with self.subTest(fault=fault):
                run = self.batch(fault, *options)
                self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                self.assertIn(said, run.stdout)
                # Every faulty run is kept; the first of each fault is shrunk.
                kept = [k for k in (self.dir / "out").glob("run-*") if (k / "minimal.txt").exists()]
                self.assertEqual(len(kept), 1, run.stdout)
                minimal = (kept[0] / "minimal.txt").read_text().splitlines()
                self.assertEqual(minimal[0], "frames 3")
                if shortest is not None:
                    self.assertEqual(minimal[1:], shortest)
                else:
                    # A tap on Play, then the back key: the two events the fault needs, no more.
                    self.assertEqual(len(minimal), 1 + 4 + 2, minimal)
                    self.assertTrue(minimal[1].startswith("press "))
                    self.assertEqual(minimal[5:], ["key Escape", "frames 1"])
                replay = subprocess.run([sys.executable, "-B", str(TOOLS / "monkey.py"), "--binary", str(self.fake),
                                         "--replay", str(kept[0]), "--timeout", "1"],
                                        env={"FAKE_FAULT": fault, "PATH": "/usr/bin:/bin"}, capture_output=True,
                                        text=True, timeout=60)
                self.assertEqual(replay.returncode, 1, replay.stdout)
                self.assertIn(said, replay.stdout)
                subprocess.run(["rm", "-rf", str(self.dir / "out")], check=True)

    def test_a_clean_batch_passes_and_counts_its_events(self):
        run = self.batch("", "--events", "250", "--per-run", "100")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("4 runs, 400 events played, 1 button spots seen, 0 faulty runs", run.stdout)

    def test_runs_follow_from_the_seed_and_later_runs_tap_the_buttons_seen(self):
        first = monkey.make_run(4, 7, 200, [])
        self.assertEqual(first, monkey.make_run(4, 7, 200, []))
        self.assertNotEqual(first["events"], monkey.make_run(5, 7, 200, [])["events"])
        self.assertEqual(first["settings"]["LEVELS_KEY"], 8)  # run 7 plays the eighth level
        knowledge = monkey.Knowledge()
        knowledge.learn('noise\n' + json.dumps({"buttons": {"Play": [540, 1200], "Shop": [900, 300]}}) + '\n{"x":')
        self.assertEqual(knowledge.sorted(), [("Play", 540, 1200), ("Shop", 900, 300)])
        taught = monkey.script_text(monkey.make_run(4, 7, 200, knowledge.sorted())["events"])
        untaught = monkey.script_text(first["events"])
        near = [line for line in taught.splitlines() if line.startswith("press ")
                and any(abs(int(line.split()[1]) - x) <= 8 and abs(int(line.split()[2]) - y) <= 8
                        for _, x, y in knowledge.sorted())]
        self.assertGreater(len(near), 20)
        self.assertNotEqual(taught, untaught)


if __name__ == "__main__":
    unittest.main()
