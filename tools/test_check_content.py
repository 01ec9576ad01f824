#!/usr/bin/env python3
"""Tests of tools/check_content.py: it names every hand edit, missing file and left-over file in a
copied tree, leaves hand-made files alone, and as a program fails on a one-byte edit without
writing into the repository.

Standard library only:  python3 -B tools/test_check_content.py
"""
import sys

sys.dont_write_bytecode = True

import contextlib  # noqa: E402
import io  # noqa: E402
import os  # noqa: E402
import shutil  # noqa: E402
import subprocess  # noqa: E402
import tempfile  # noqa: E402
import unittest  # noqa: E402

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)

import check_content  # noqa: E402
import content_files  # noqa: E402
import make_content  # noqa: E402

SCENE = "assets/scenes/game.json"
PICTURE = "assets/art/level1/frame1.svg"
SOUND = "assets/audio/button.wav"
TEMPLATE = "assets/templates/levels/Level1.json"
LEVELS_DOC = "docs/levels.md"


def flip_byte(path, at=None):
    with open(path, "rb") as f:
        data = bytearray(f.read())
    at = len(data) // 2 if at is None else at
    data[at] ^= 0x01
    with open(path, "wb") as f:
        f.write(bytes(data))


def add_file(path, text="hand-made\n"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class CheckContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="storyframes-content-test-")
        cls.generated = os.path.join(cls.work, "generated")
        with contextlib.redirect_stdout(io.StringIO()):
            status = make_content.generate(cls.generated)
        content_files.use_root(content_files.REPOSITORY)
        if status:
            raise RuntimeError("the generators failed")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def copied_tree(self):
        """A stand-in repository holding exactly what the generators write."""
        repo = tempfile.mkdtemp(dir=self.work)
        shutil.copytree(self.generated, repo, dirs_exist_ok=True)
        return repo

    def test_names_each_edited_missing_and_left_over_file(self):
        def first_byte(rel):
            return lambda repo: flip_byte(os.path.join(repo, *rel.split("/")), 0)

        def middle_byte(rel):
            return lambda repo: flip_byte(os.path.join(repo, *rel.split("/")))

        def removed(rel):
            return lambda repo: os.remove(os.path.join(repo, *rel.split("/")))

        def added(rel):
            return lambda repo: add_file(os.path.join(repo, *rel.split("/")))

        cases = [  # (what, edits, expected (file, kind of problem))
            ("nothing changed", [], []),
            ("scene byte", [middle_byte(SCENE)], [(SCENE, "differs")]),
            ("picture first byte", [first_byte(PICTURE)], [(PICTURE, "differs")]),
            ("sound sample", [middle_byte(SOUND)], [(SOUND, "differs")]),
            ("levels page", [middle_byte(LEVELS_DOC)], [(LEVELS_DOC, "differs")]),
            ("template removed", [removed(TEMPLATE)], [(TEMPLATE, "missing")]),
            ("old picture left", [added("assets/art/level1/old.svg")], [("assets/art/level1/old.svg", "left over")]),
            ("old character folder", [added("assets/art/characters/Gone/idle.svg")],
             [("assets/art/characters/Gone/idle.svg", "left over")]),
            ("old template", [added("assets/templates/props/Gone.json")], [("assets/templates/props/Gone.json", "left over")]),
            ("hand-made scene beside the generated one", [added("assets/scenes/other.json")], []),
            ("hand-made doc", [added("docs/notes.md")], []),
            ("hand-made art outside the generated folders", [added("assets/art/demo/tile.svg")], []),
            ("several at once", [middle_byte(SCENE), removed(SOUND), added("assets/audio/old.wav")],
             [("assets/audio/old.wav", "left over"), (SCENE, "differs"), (SOUND, "missing")]),
        ]
        for what, edits, expected in cases:
            with self.subTest(what):
                repo = self.copied_tree()
                for edit in edits:
                    edit(repo)
                found = check_content.differences(self.generated, repo)
                self.assertEqual(sorted((rel, problem.split(":")[0]) for rel, problem in found), sorted(expected))

    def test_the_program_fails_on_a_one_byte_edit_and_leaves_the_repository_alone(self):
        repo = self.copied_tree()
        flip_byte(os.path.join(repo, *PICTURE.split("/")))
        before = snapshot()
        # Another hash seed than this process's: the output must not depend on it.
        env = dict(os.environ, PYTHONHASHSEED="12345")
        env.pop("PYTHONDONTWRITEBYTECODE", None)
        run = subprocess.run([sys.executable, os.path.join(TOOLS, "check_content.py"), "--repo", repo],
                             capture_output=True, text=True, env=env, timeout=300)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        reported = [line for line in run.stdout.splitlines() if line.startswith("check_content: assets/") or
                    line.startswith("check_content: docs/")]
        self.assertEqual(reported, ["check_content: %s: differs: not what the generators write" % PICTURE])
        self.assertEqual(snapshot(), before)

    def test_the_program_refuses_a_folder_that_is_not_there(self):
        run = subprocess.run([sys.executable, os.path.join(TOOLS, "check_content.py"), "--repo",
                              os.path.join(self.work, "nowhere")], capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 2)
        self.assertIn("is not a folder", run.stderr)


def snapshot():
    """Every file under the repository's assets, docs and tools, with its size and modification time."""
    state = {}
    for top in ("assets", "docs", "tools"):
        for here, _, names in os.walk(os.path.join(content_files.REPOSITORY, top)):
            for name in names:
                path = os.path.join(here, name)
                info = os.stat(path)
                state[path] = (info.st_size, info.st_mtime_ns)
    return state


if __name__ == "__main__":
    unittest.main()
