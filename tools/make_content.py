#!/usr/bin/env python3
"""Regenerates all of the game's content: the art, the level, character and prop templates, the
pages, the game scene, the sounds and docs/levels.md. These files are never edited by hand; change
the generators (tools/make_*.py, tools/art/) and run this.

Standard library only:  python3 tools/make_content.py [--out DIR]
--out writes everything into DIR, laid out like the repository, and leaves the repository alone.
tools/check_content.py compares such a copy with the committed files.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content_files  # noqa: E402
import make_art  # noqa: E402
import make_levels  # noqa: E402
import make_pages  # noqa: E402
import make_scene  # noqa: E402
import make_sounds  # noqa: E402

# In order: the level templates check the art they point at, which has to be there first.
GENERATORS = [
    ("art", make_art.build),
    ("levels", make_levels.build),
    ("pages", make_pages.build),
    ("scene", make_scene.build),
    ("sounds", make_sounds.build),
]
# The folders (glob patterns) that hold generated files only: any other file in them is left over
# from an earlier run. The generators also write assets/scenes/game.json and docs/levels.md, beside
# hand-written files.
GENERATED_FOLDERS = ("assets/art/board", "assets/art/characters", "assets/art/level[0-9]*", "assets/art/props",
                     "assets/art/shop", "assets/art/ui", "assets/audio", "assets/shop", "assets/templates")


def generate(out=None):
    """Runs every generator, into `out` if given; 0, or 1 once one of them fails."""
    if out is not None:
        content_files.use_root(out)
    for name, build in GENERATORS:
        status = build()
        if status:
            print("make_content: the %s generator failed" % name, file=sys.stderr)
            return status
    return 0


def main(argv):
    return content_files.command_line(argv, "Regenerates all of the game's content.", generate)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
