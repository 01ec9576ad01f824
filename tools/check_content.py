#!/usr/bin/env python3
"""Fails when the committed content is not what the generators write: regenerates everything into a
temporary folder (tools/make_content.py --out) and compares it with the repository, byte for byte.
Prints each file that differs, is missing or is left over from an earlier run; writes nothing into
the repository.

Standard library only:  python3 tools/check_content.py [--repo DIR]
--repo compares with the files in DIR (laid out like the repository) instead.
"""
import sys

sys.dont_write_bytecode = True  # the check must leave the repository as it found it

import argparse  # noqa: E402
import contextlib  # noqa: E402
import filecmp  # noqa: E402
import glob  # noqa: E402
import io  # noqa: E402
import os  # noqa: E402
import tempfile  # noqa: E402
import time  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content_files  # noqa: E402
import make_content  # noqa: E402


def files_under(folder):
    """Every file under `folder`, as "/" separated paths relative to it."""
    found = set()
    for here, _, names in os.walk(folder):
        rel = os.path.relpath(here, folder)
        for name in names:
            found.add(name if rel == "." else "/".join(rel.split(os.sep) + [name]))
    return found


def differences(generated, repo, owned=make_content.GENERATED_FOLDERS):
    """(file, problem) for every generated file that the repository lacks or holds otherwise, and for
    every other file the repository holds in the folders that only the generators fill (`owned`)."""
    written = files_under(generated)
    found = []
    for rel in sorted(written):
        committed = os.path.join(repo, *rel.split("/"))
        if not os.path.isfile(committed):
            found.append((rel, "missing: generated but not in the repository"))
        elif not filecmp.cmp(os.path.join(generated, *rel.split("/")), committed, shallow=False):
            found.append((rel, "differs: not what the generators write"))
    left_over = set()
    for pattern in owned:
        for folder in glob.glob(os.path.join(glob.escape(repo), *pattern.split("/"))):
            prefix = os.path.relpath(folder, repo).replace(os.sep, "/") + "/"
            left_over.update(prefix + rel for rel in files_under(folder) if prefix + rel not in written)
    found += [(rel, "left over: the generators no longer write it") for rel in sorted(left_over)]
    return found


def check(repo):
    """Regenerates into a temporary folder and prints what differs from `repo`; the exit status."""
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="storyframes-content-") as out:
        chatter = io.StringIO()
        with contextlib.redirect_stdout(chatter):
            status = make_content.generate(out)
        if status:
            sys.stdout.write(chatter.getvalue())
            print("check_content: the generators failed", file=sys.stderr)
            return status
        found = differences(out, repo)
        count = len(files_under(out))
    for rel, problem in found:
        print("check_content: %s: %s" % (rel, problem))
    if found:
        print("check_content: %d of the generated files do not match; run tools/make_content.py and commit the result"
              % len(found))
        return 1
    print("check_content: all %d generated files match (%.1f s)" % (count, time.monotonic() - started))
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the committed content against the generators.")
    parser.add_argument("--repo", default=content_files.REPOSITORY, help="compare with this folder")
    args = parser.parse_args(argv)
    if not os.path.isdir(args.repo):
        print("check_content: %s is not a folder" % args.repo, file=sys.stderr)
        return 2
    return check(os.path.abspath(args.repo))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
