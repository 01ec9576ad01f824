#!/usr/bin/env python3
"""Tests of tools/make_manpage.py: the page describes every option the program takes (so the
README cannot fall behind the program), keeps the sections apart, and refuses a README without its
command-line section.

Standard library only:  python3 -B tools/test_make_manpage.py PROGRAM
"""
import sys

sys.dont_write_bytecode = True

import os  # noqa: E402
import re  # noqa: E402
import subprocess  # noqa: E402
import unittest  # noqa: E402

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)

import make_manpage  # noqa: E402

README = os.path.join(TOOLS, "..", "README.md")
PROGRAM = None


def readme():
    with open(README, encoding="utf-8") as f:
        return f.read()


def tags(page):
    """The option names of the page's OPTIONS tags, unescaped."""
    lines = page.splitlines()
    found = set()
    for i, line in enumerate(lines[:-1]):
        if line == ".TP":
            found.update(re.findall(r"--[a-z][a-z-]*", lines[i + 1].replace("\\-", "-")))
    return found


class ManpageTest(unittest.TestCase):
    def test_every_option_of_the_program_is_described(self):
        help_text = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, check=True).stdout
        options = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", help_text))
        self.assertIn("--headless", options)  # the help was read at all
        missing = options - tags(make_manpage.manpage(readme(), "1.0.0"))
        self.assertEqual(missing, set(), "options of --help that the README's list lacks")

    def test_sections_come_in_order_with_the_version_in_the_header(self):
        page = make_manpage.manpage(readme(), "9.8.7")
        heads = [line for line in page.splitlines() if line.startswith(".SH")]
        self.assertEqual(heads, [".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS",
                                 '.SH "EXIT STATUS"', ".SH FILES", ".SH SEE ALSO"])
        self.assertIn('"Story Frames 9.8.7"', page.splitlines()[0])

    def test_roff_escapes(self):
        cases = [
            ("`--data-dir DIR` keeps", "\\fB\\-\\-data\\-dir DIR\\fR keeps"),
            (".starts with a dot", "\\&.starts with a dot"),
            ("a \\ backslash", "a \\e backslash"),
        ]
        for text, want in cases:
            with self.subTest(text=text):
                self.assertEqual(make_manpage.roff(text), want)

    def test_a_readme_without_the_section_or_its_options_is_refused(self):
        for text in ["# Story Frames\n\nNo program section.\n", "## The program\n\nJust words.\n"]:
            with self.subTest(text=text):
                with self.assertRaises(SystemExit) as refused:
                    make_manpage.manpage(text, "1.0.0")
                self.assertIsInstance(refused.exception.code, str)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    PROGRAM = sys.argv.pop(1)
    unittest.main()
