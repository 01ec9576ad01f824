#!/usr/bin/env python3
"""Writes the content manifest: every file under the content folder with its size and CRC-32 (zlib's),
which the game's start-up check compares with the installed files. The build runs it into its own
folder; an installed game carries the result as assets/manifest.json.

Standard library only:  python3 tools/make_manifest.py ASSETS_DIR OUT_FILE
"""
import json
import os
import sys
import zlib


def manifest(assets):
    files = {}
    for here, dirs, names in os.walk(assets):
        dirs.sort()
        for name in sorted(names):
            path = os.path.join(here, name)
            rel = os.path.relpath(path, assets).replace(os.sep, "/")
            if rel == "manifest.json":
                continue  # the manifest cannot list itself
            crc = 0
            size = 0
            with open(path, "rb") as f:
                while chunk := f.read(1 << 16):
                    crc = zlib.crc32(chunk, crc)
                    size += len(chunk)
            files[rel] = {"size": size, "crc32": crc & 0xFFFFFFFF}
    return {"files": files}


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    assets, out = argv[1], argv[2]
    if not os.path.isdir(assets):
        print(f"{assets} is not a folder", file=sys.stderr)
        return 1
    text = json.dumps(manifest(assets), indent=1, sort_keys=True) + "\n"
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
