#!/usr/bin/env python3
"""Writes the manual page storyframes.6 (gzip-compressed) from the README's "The program" section,
so the page and the README never tell different stories.

Standard library only:  python3 tools/make_manpage.py README.md VERSION OUT_FILE.6.gz
"""
import gzip
import re
import sys

SECTION = "## The program"


def section(readme):
    """The lines of the README's command-line section, without its heading."""
    lines = readme.splitlines()
    try:
        start = lines.index(SECTION) + 1
    except ValueError:
        raise SystemExit(f'the README has no "{SECTION}" section')
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("## ")), len(lines))
    return lines[start:end]


def roff(text):
    """Markdown inline text as roff: `code` in bold, backslashes and dashes escaped."""
    text = text.replace("\\", "\\e")
    parts = re.split(r"`([^`]*)`", text)
    out = []
    for i, part in enumerate(parts):
        part = part.replace("-", "\\-")
        out.append(f"\\fB{part}\\fR" if i % 2 else part)
    line = "".join(out)
    # A line that starts with a dot or an apostrophe would read as a request.
    return "\\&" + line if line[:1] in (".", "'") else line


def blocks(lines):
    """Splits the section into ("code", lines), ("item", text) and ("para", text) blocks."""
    result = []
    para = []
    after_blank = True

    def flush():
        if para:
            result.append(("para", " ".join(para)))
            para.clear()

    for line in lines:
        blank_before, after_blank = after_blank, line.strip() == ""
        if line.startswith("    "):
            flush()
            if result and result[-1][0] == "code":
                result[-1][1].append(line[4:])
            else:
                result.append(("code", [line[4:]]))
        elif line.startswith("- "):
            flush()
            result.append(("item", line[2:].strip()))
        elif line.strip() == "":
            flush()
        elif result and result[-1][0] == "item" and not para and not blank_before:
            result[-1] = ("item", result[-1][1] + " " + line.strip())
        else:
            para.append(line.strip())
    flush()
    return result


def manpage(readme, version):
    parts = blocks(section(readme))
    out = [
        f'.TH STORYFRAMES 6 "" "Story Frames {version}" "Games"',
        ".SH NAME",
        "storyframes \\- a casual story\\-puzzle game of two\\-frame comic strips",
        ".SH SYNOPSIS",
    ]
    # Paragraphs before the option list describe the program; after it, "Exit codes: ..." is the
    # exit status and the rest tells where the files are.
    heading = None
    listed = False
    for kind, body in parts:
        if kind == "code":
            out.append(".nf")
            out.extend(roff(line) for line in body)
            out.append(".fi")
            continue
        if kind == "item":
            want = "OPTIONS"
            listed = True
        elif not listed:
            want = "DESCRIPTION"
        elif body.startswith("Exit codes:"):
            want = "EXIT STATUS"
            body = body[len("Exit codes:"):].strip()
            body = body[:1].upper() + body[1:]
        else:
            want = "FILES"
        if want != heading:
            out.append(f'.SH "{want}"' if " " in want else f".SH {want}")
            heading = want
        elif kind == "para":
            out.append(".PP")
        if kind == "item":
            # "`--opt ARG` does this": the option's words are the tag, the rest its text.
            match = re.match(r"((?:`[^`]*`(?:, )?)+)\s*(.*)", body)
            tag, text = (match.group(1), match.group(2)) if match else (body, "")
            out.extend([".TP", roff(tag), roff(text)])
        else:
            out.append(roff(body))
    if not listed:
        raise SystemExit("the README's command-line section lists no options")
    out += [".SH SEE ALSO", "The game's README and docs/automation.md in its source tree."]
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    readme, version, out = argv[1:]
    with open(readme, encoding="utf-8") as f:
        text = manpage(f.read(), version)
    # No time stamp or name in the gzip header: the same README gives the same bytes.
    with open(out, "wb") as f:
        f.write(gzip.compress(text.encode("utf-8"), 9, mtime=0))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
