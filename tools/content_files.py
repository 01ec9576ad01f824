"""Where the content generators write, and how.

Every generator writes through here, so that one switch (use_root) sends all of the content into
another folder, laid out like the repository: tools/make_content.py --out DIR, and the check that
compares a fresh copy with the committed files. Files are written whole, in UTF-8 with "\\n" line
ends, so the same input always gives the same bytes.
"""
import argparse
import json
import os

REPOSITORY = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

_root = REPOSITORY


def use_root(folder):
    """Sends every later write (and read of generated content) under `folder` instead of the repository."""
    global _root
    _root = os.path.abspath(folder)


def root():
    return _root


def path(rel):
    """The file `rel` (relative to the repository root, "/" separated) in the folder being written."""
    return os.path.join(_root, *rel.split("/"))


def target(rel):
    """Like path(), and makes the file's folder."""
    p = path(rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p


def write_text(rel, text):
    with open(target(rel), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_json(rel, data, indent):
    write_text(rel, json.dumps(data, indent=indent) + "\n")


PARTIAL = (("--partial",), {"action": "store_true", "help": "leave out levels without data instead of failing"})


def command_line(argv, description, build, arguments=()):
    """A generator run as a program: takes --out DIR and `arguments` ((names, add_argument options)
    pairs), then calls build() with the values of `arguments` by name; its exit status."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", help="write into this folder, laid out like the repository, instead of the repository")
    for names, options in arguments:
        parser.add_argument(*names, **options)
    values = vars(parser.parse_args(argv))
    out = values.pop("out")
    if out:
        use_root(out)
    return build(**values)
