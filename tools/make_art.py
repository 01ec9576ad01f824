#!/usr/bin/env python3
"""Writes the Story Frames SVG art under assets/art/: the shared characters, the board, the UI, the
shop (tools/art/shop.py) and every level (tools/art/levelN.py, each with a build() function).

Standard library only. Usually run through tools/make_content.py; on its own:
    python3 tools/make_art.py [--out DIR] [N ...]
With level numbers, only those levels are drawn (and the shared art is left as it is). --out writes
into DIR (laid out like the repository) instead of the repository.
"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content_files  # noqa: E402
from art import base, services, shop, tutorial  # noqa: E402

LEVELS = range(1, 14)


def level_module(n):
    """The art module of level n, or None while it is not written yet."""
    try:
        return importlib.import_module("art.level%d" % n)
    except ModuleNotFoundError as e:
        if e.name != "art.level%d" % n:
            raise
        return None


def build(levels=()):
    """Draws the shared art and every level, or with `levels` only those levels."""
    if not levels:
        base.characters()
        base.board()
        base.ui()
        shop.build()
        services.build()
        tutorial.build()
    for n in levels or LEVELS:
        module = level_module(n)
        if module is None:
            print("level %d: no art module yet" % n, file=sys.stderr)
            continue
        module.build()
    return 0


def main(argv):
    return content_files.command_line(argv, "Writes the SVG art.", build,
                                      [(("levels",), {"nargs": "*", "type": int, "help": "only these levels"})])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
