#!/usr/bin/env python3
"""Writes the Story Frames SVG art under assets/art/: the shared characters, the board, the UI and
every level (tools/art/levelN.py, each with a build() function).

Standard library only. Run from the repository root:  python3 tools/make_art.py [N ...]
With level numbers, only those levels are drawn (and the shared art is left as it is).
"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import base  # noqa: E402

LEVELS = range(1, 14)


def level_module(n):
    """The art module of level n, or None while it is not written yet."""
    try:
        return importlib.import_module("art.level%d" % n)
    except ModuleNotFoundError as e:
        if e.name != "art.level%d" % n:
            raise
        return None


def main(argv):
    wanted = [int(a) for a in argv] or list(LEVELS)
    if not argv:
        base.characters()
        base.board()
        base.ui()
    for n in wanted:
        module = level_module(n)
        if module is None:
            print("level %d: no art module yet" % n, file=sys.stderr)
            continue
        module.build()


if __name__ == "__main__":
    main(sys.argv[1:])
