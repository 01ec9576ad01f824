#!/usr/bin/env python3
"""Writes the level templates from the levels' art modules (tools/art/levelN.py, their LEVEL data):

  assets/templates/levels/LevelN.json      the level: its script, two story frames with their drop
                                           points, arrows and indicator, and the tray of pieces
  assets/templates/characters/<Name>.json  every character of every level (five faces, emoji bubble)
  assets/templates/props/<Name>.json       every prop
  docs/levels.md                           each level's tray and drop points, for script writers

The game scene's level list and character collection come from here too (levels(), read by
tools/make_scene.py).

Standard library only. Usually run through tools/make_content.py; on its own, after make_art.py:
    python3 tools/make_levels.py [--out DIR] [--partial]
With --partial, levels without data yet are left out instead of failing. --out writes into DIR
(laid out like the repository, with the art already there) instead of the repository.
Fails (exit status 1, one line a problem) when a level's data is incomplete, a picture is missing or
one name is given two different object layers.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content_files  # noqa: E402
from make_art import LEVELS, level_module  # noqa: E402

# Frame art is 1000 x 760 px at 100 px a unit; the frames are shown at 0.82, one above the other.
FRAME_POSITIONS = [(0.0, 4.5), (0.0, -1.95)]
FRAME_SCALE = 0.82
FIGURE_SCALE = 0.15
# A placed figure (1000 x 1400 px canvas at 0.15 in a 0.82 frame) stands 256 frame px tall; its
# origin is the canvas centre, so a drop point sits half of that above the spot the feet land on.
HALF_FIGURE = 1400 * FIGURE_SCALE / FRAME_SCALE / 2 / 100
# A dragged piece lands where the pointer lets go (its copy's collider is only DROP_RADIUS), so a
# drop point's box is the whole place the picture invites: the figure standing there with a margin
# around it (half width, below the feet, above the feet, in frame units), kept inside the frame's
# art so that the gap between the frames takes nothing, and split halfway with a neighbouring
# point's box.
DROP_AREA = (2.3, 1.3, 3.9)
FRAME_HALF = (5.0, 3.8)
FRAME_INSET = 0.15
DROP_RADIUS = 0.1
DROP_MARGIN = 0.5  # a drag aims at the point: it must lie well inside its box
TRAY_Y = -7.8
TRAY_LAYOUT = {  # pieces -> (x positions, badge size, collider radius)
    4: ([-3.75, -1.25, 1.25, 3.75], 2.0, 1.0),
    5: ([-4.0, -2.0, 0.0, 2.0, 4.0], 1.85, 0.92),
}
# The tray art's dashed border (30..1050 x 70..332 px of its 1080 x 360, 100 px a unit) in the
# tray's own units: every badge and name stays inside it.
TRAY_BORDER = (-5.1, -1.52, 5.1, 1.1)
TRAY_BADGE_Y = 0.0
# Each badge carries the piece's short name under it, so look-alikes can be told apart before
# they are placed.
TRAY_NAME_Y = -1.17
TRAY_NAME_SIZE = 32
TRAY_NAME_MAX_CHARS = 10
# Pieces whose template name is not what a player would call them.
SHORT_NAMES = {"LightSwitch": "Switch", "BlackCat": "Cat", "BananaPeel": "Peel", "StrayDog": "Dog",
               "BeachBall": "Ball", "PoliceDog": "Police dog", "WaterBucket": "Bucket", "BrokenTV": "TV", "Bicycle": "Bike"}
CHARACTER_PIECE_LAYER = 7
PROP_PIECE_LAYER = 3
FACES = ("angry", "confused", "happy", "idle", "sad")
# Characters with a scene view of their own besides the faces.
SCENE_VIEWS = {"Boy": "BoyView", "Girl": "GirlView"}
# Each story frame's captions, written in the panel's caption strip (top left, 17..540 x 17..92 px
# of the art): short enough to fit it. A frame's caption belongs to the picture it shows, so each
# picture a frame can show has its own ("opening" is the frame's own picture; the others are the
# level's picture fields); frame 2 taking frame 1's picture gets a caption for that moment.
CAPTIONS = {
    1: ({"opening": "At the park gate", "parkGateMatched": "At the park gate"},
        {"opening": "Later, on the bench", "finish": "Later, on the bench"}),
    2: ({"opening": "Dinner for two", "with_girlfriend": "Dinner for two", "with_wife": "Dinner for two"},
        {"opening": "Meanwhile, at the door", "with_girlfriend": "A candle-lit date",
         "with_wife": "Just a quiet dinner", "finish_gf": "Caught at the door!",
         "finish_wife": "A happy evening out"}),
    3: ({"opening": "Midnight, at the door", "theifWithLock": "Midnight, at the door"},
        {"opening": "Inside, in the dark", "theifWithLock": "Picking the lock...", "lightUp": "Lights on!",
         "lightUpWithPolice": "Caught red-handed!"}),
    4: ({"opening": "Down the high street", "runnig2": "Down the high street"},
        {"opening": "The road ahead", "runnig2": "The chase is on!", "thiefDone": "The road ahead"}),
    5: ({"opening": "Cell block C", "withShovel": "Cell block C"},
        {"opening": "The prison wall", "withShovel": "Digging all night", "finish": "The prison wall"}),
    6: ({"opening": "Bedtime reading", "reading": "Bedtime reading"},
        {"opening": "Up on the ceiling", "reading": "A spooky comic...", "scared": "A real spider!",
         "finish": "Under the blanket!"}),
    7: ({"opening": "A quiet evening", "scared": "A quiet evening"},
        {"opening": "Over at the sink", "scared": "Achoo! A virus!", "finish": "Over at the sink"}),
    8: ({"opening": "A day at the sea", "scared": "A day at the sea"},
        {"opening": "Out in the waves", "scared": "Help! Help!", "finish": "Out in the waves"}),
    9: ({"opening": "A dark alley", "eveTeasing": "A dark alley"},
        {"opening": "Help is on the way", "eveTeasing": "Leave her alone!", "finish": "Help has arrived!"}),
    10: ({"opening": "A rainy morning", "splashingWater": "A rainy morning"},
         {"opening": "At the kerb", "splashingWater": "Splash!", "finish": "At the kerb"}),
    11: ({"opening": "A walk in the park", "kissing": "A walk in the park"},
         {"opening": "Her dad is coming!", "kissing": "Lost in the moment", "finish": "Her dad is coming!"}),
    12: ({"opening": "Break time", "throttling": "Break time"},
         {"opening": "The classroom door", "throttling2": "The classroom door", "finish": "The classroom door"}),
    13: ({"opening": "Movie night", "sad": "Movie night"},
         {"opening": "Behind the TV", "sad": "No picture, no sound", "finish": "Good as new!"}),
}
CAPTION_AT = [-4.58, 3.26]  # the strip's left end, in frame units
CAPTION_SIZE = 44           # pixels at the frames' scale of 0.82: about 36 on the reference screen
CAPTION_MAX_CHARS = 22
# The level whose script asks the characters for faces needs its frames to touch them.
FRAMES_WITH_BODIES = {3}


def r(v):
    return round(v, 4)


def check_asset(rel, problems, what):
    if not os.path.isfile(content_files.path("assets/" + rel)):
        problems.append("%s: %s is missing" % (what, rel))
    return rel


def arrow(name, at):
    return {"name": name, "active": False, "position": at,
            "components": [{"type": "SpriteRenderer", "sprite": "art/board/arrow.svg", "size": [0.7, 0.875], "sortingOrder": 6}]}


def drop_areas(feet):
    """Each point's drop box as [left, bottom, right, top] in frame units, from the spots where the
    points' figures stand: the figure's area, clipped to the frame, split halfway with neighbours
    between the figures' centres (where a drag aims)."""
    half_w, below, above = DROP_AREA
    lo_x, hi_x = -FRAME_HALF[0] + FRAME_INSET, FRAME_HALF[0] - FRAME_INSET
    lo_y, hi_y = -FRAME_HALF[1] + FRAME_INSET, FRAME_HALF[1] - FRAME_INSET
    boxes = {p: [max(lo_x, x - half_w), max(lo_y, y - below), min(hi_x, x + half_w), min(hi_y, y + above)]
             for p, (x, y) in feet.items()}
    centres = {p: (x, y + HALF_FIGURE) for p, (x, y) in feet.items()}
    names = sorted(feet)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            ba, bb = boxes[a], boxes[b]
            if ba[0] >= bb[2] or bb[0] >= ba[2] or ba[1] >= bb[3] or bb[1] >= ba[3]:
                continue
            ca, cb = centres[a], centres[b]
            # Split across the direction in which the two centres lie further apart.
            axis = 0 if abs(ca[0] - cb[0]) >= abs(ca[1] - cb[1]) else 1
            mid = (ca[axis] + cb[axis]) / 2.0
            first, second = (ba, bb) if ca[axis] <= cb[axis] else (bb, ba)
            first[axis + 2] = min(first[axis + 2], mid)
            second[axis] = max(second[axis], mid)
    return boxes


# The tick or cross: a stamp on the frame's right-hand border, most of it over the margin beside
# the frame so that it hides next to no art, in the frame's upper half (frame units; the picture's
# disc is 84% of its box).
INDICATOR_AT = [5.61, 2.45]
INDICATOR_SIZE = [2.9, 2.9]


def widen_drop_areas(n, name, boxes, extra, problems):
    """Grows each point's box to take in the places its picture invites beyond the figure's area
    (`extra`: point -> (left, top, right, bottom) in art pixels), clipped to the frame. Two boxes
    must not overlap afterwards: a drop there would go to whichever point the physics met first."""
    lo_x, hi_x = -FRAME_HALF[0] + FRAME_INSET, FRAME_HALF[0] - FRAME_INSET
    lo_y, hi_y = -FRAME_HALF[1] + FRAME_INSET, FRAME_HALF[1] - FRAME_INSET
    for point, (x0, y0, x1, y1) in sorted(extra.items()):
        if point not in boxes:
            problems.append("level %d: %s widens the drop area of point %s, which it has not got" % (n, name, point))
            continue
        box = boxes[point]
        box[0] = max(lo_x, min(box[0], (x0 - 500) / 100.0))
        box[1] = max(lo_y, min(box[1], (380 - y1) / 100.0))
        box[2] = min(hi_x, max(box[2], (x1 - 500) / 100.0))
        box[3] = min(hi_y, max(box[3], (380 - y0) / 100.0))
    names = sorted(boxes)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            ba, bb = boxes[a], boxes[b]
            if ba[0] < bb[2] - 1e-6 and bb[0] < ba[2] - 1e-6 and ba[1] < bb[3] - 1e-6 and bb[1] < ba[3] - 1e-6:
                problems.append("level %d: %s's drop areas of points %s and %s overlap" % (n, name, a, b))


def story_frame(n, index, frame, pictures, problems):
    name = "Frame%d" % (index + 1)
    points = frame.get("points") or {}
    if not points:
        problems.append("level %d: %s has no drop points" % (n, name))
    view = {"type": "FrameView3Character"}
    children = []
    valid = sorted(p for p in points if p in ("1", "2", "3"))
    for point in sorted(set(points) - set(valid)):
        problems.append("level %d: %s has a drop point named %r (1, 2 or 3)" % (n, name, point))
    feet = {p: ((points[p][0] - 500) / 100.0, (380 - points[p][1]) / 100.0) for p in valid}
    areas = drop_areas(feet)
    widen_drop_areas(n, name, areas, frame.get("areas") or {}, problems)
    for point in valid:
        fx, fy = feet[point]
        at = [r(fx), r(fy + HALF_FIGURE)]
        left, bottom, right, top = areas[point]
        if not (left + DROP_MARGIN <= at[0] <= right - DROP_MARGIN and bottom + DROP_MARGIN <= at[1] <= top - DROP_MARGIN):
            problems.append("level %d: %s's point %s lies at the edge of its own drop box" % (n, name, point))
        box = {"type": "BoxCollider2D", "size": [r(right - left), r(top - bottom)],
               "offset": [r((left + right) / 2.0 - at[0]), r((bottom + top) / 2.0 - at[1])]}
        view["point" + point] = "%s/%s" % (name, point)
        children.append({"name": point, "position": at,
                         "components": [box, {"type": "PointView", "arrow": "%s/Arrow%s" % (name, point), "yValue": 0.5}]})
        children.append(arrow("Arrow" + point, [at[0], r(at[1] + 1.0)]))
    view.update({"image": name + "/Indicator", "tick": "art/board/tick.svg", "cross": "art/board/cross.svg"})
    captions = CAPTIONS.get(n, ({}, {}))[index]
    shown = []  # (picture path, caption), the frame's own picture first
    for key in ["opening"] + sorted(k for k in captions if k != "opening"):
        caption = captions.get(key, "")
        if not caption or len(caption) > CAPTION_MAX_CHARS:
            problems.append("level %d: %s's caption for %s, %r, is missing or longer than %d characters" % (
                n, name, key, caption, CAPTION_MAX_CHARS))
        if key == "opening":
            picture = frame["picture"]
        elif key in pictures:
            picture = pictures[key]
        else:
            problems.append("level %d: %s has a caption for %r, which is not one of the level's pictures" % (n, name, key))
            continue
        shown.append({"picture": "art/level%d/%s" % (n, picture), "text": caption})
    children.append({"name": "Caption", "position": CAPTION_AT,
                     "components": [{"type": "WorldText", "text": shown[0]["text"] if shown else "", "fontSize": CAPTION_SIZE,
                                     "sortingOrder": 4},
                                    {"type": "FrameCaption", "picture": name, "captions": shown}]})
    children.append({"name": "Indicator", "active": False, "position": INDICATOR_AT, "scale": 0.7,
                     "components": [{"type": "SpriteRenderer", "sprite": "art/board/tick.svg", "size": INDICATOR_SIZE,
                                     "sortingOrder": 5}]})
    components = [{"type": "SpriteRenderer", "sprite": check_asset("art/level%d/%s" % (n, frame["picture"]), problems, "level %d" % n),
                   "sortingOrder": 0}]
    if n in FRAMES_WITH_BODIES:
        components.append({"type": "BoxCollider2D", "size": [10.0, 7.6]})
    components.append(view)
    return {"name": name, "position": list(FRAME_POSITIONS[index]), "scale": FRAME_SCALE,
            "components": components, "children": children}


def tray(n, level, problems):
    names = level["tray"]
    if len(names) not in TRAY_LAYOUT:
        problems.append("level %d: the tray holds %d pieces (4 or 5)" % (n, len(names)))
        return {"name": "Tray"}
    xs, size, radius = TRAY_LAYOUT[len(names)]
    left, bottom, right, top = TRAY_BORDER
    name_half = TRAY_NAME_SIZE / 100.0 / 2
    if xs[0] - size / 2 < left or xs[-1] + size / 2 > right or TRAY_BADGE_Y + size / 2 > top or TRAY_NAME_Y - name_half < bottom:
        problems.append("level %d: the tray's badges or names cross its dashed border" % n)
    pieces = []
    for x, name in zip(xs, names):
        if name in level["characters"]:
            layer, folder = CHARACTER_PIECE_LAYER, "characters/%s" % name
        elif name in level["props"]:
            layer, folder = PROP_PIECE_LAYER, "props/%s" % name
        else:
            problems.append("level %d: tray piece %s is neither a character nor a prop of the level" % (n, name))
            continue
        pieces.append({"name": name, "layer": layer, "position": [x, TRAY_BADGE_Y],
                       "components": [{"type": "SpriteRenderer", "sprite": check_asset("art/%s/tray.svg" % folder, problems, name),
                                       "size": [size, size], "sortingOrder": 5},
                                      {"type": "CircleCollider2D", "radius": radius},
                                      {"type": "PickupView", "dropRadius": DROP_RADIUS}]})
        label = SHORT_NAMES.get(name, name)
        if len(label) > TRAY_NAME_MAX_CHARS:
            problems.append("level %d: %s's name under its badge, %r, is longer than %d characters" % (n, name, label, TRAY_NAME_MAX_CHARS))
        # A sibling, not a child: the dragged copy of the piece carries no name.
        pieces.append({"name": "Label" + name, "position": [x, TRAY_NAME_Y],
                       "components": [{"type": "WorldText", "text": label, "fontSize": TRAY_NAME_SIZE, "centred": True,
                                       "sortingOrder": 5}]})
    return {"name": "Tray", "position": [0, TRAY_Y],
            "components": [{"type": "SpriteRenderer", "sprite": "art/board/tray.svg", "sortingOrder": 1}],
            "children": pieces}


def level_template(n, level, problems):
    script = {"type": "LevelView%d" % n, "frame1": "Frame1", "frame2": "Frame2"}
    for field, picture in level["pictures"].items():
        script[field] = check_asset("art/level%d/%s" % (n, picture), problems, "level %d" % n)
    script["finish512"] = check_asset("art/level%d/%s" % (n, level["finish512"]), problems, "level %d" % n)
    if len(level["frames"]) != 2:
        problems.append("level %d: %d story frames (2)" % (n, len(level["frames"])))
    frames = [story_frame(n, i, f, level["pictures"], problems) for i, f in enumerate(level["frames"][:2])]
    captioned = set().union(*(CAPTIONS.get(n, ({}, {}))[i] for i in range(2)))
    for field in sorted(set(level["pictures"]) - captioned):
        problems.append("level %d: the picture %s has a caption in neither frame" % (n, field))
    return {"name": "Level%d" % n, "components": [script], "children": frames + [tray(n, level, problems)]}


def character_template(name, layer, problems):
    faces = {face: check_asset("art/characters/%s/%s.svg" % (name, face), problems, name) for face in FACES}
    view = {"type": "PlayerView"}
    view.update(faces)
    view.update({"emoji": "Emoji", "heartShape": "art/board/bubble_heart.svg",
                 "heartBrokenShape": "art/board/bubble_broken_heart.svg",
                 "questionShape": "art/board/bubble_question.svg", "thunderShape": "art/board/bubble_thunder.svg"})
    components = [{"type": "SpriteRenderer", "sprite": faces["idle"], "sortingOrder": 2},
                  {"type": "BoxCollider2D", "size": [7, 13]}, view]
    if name in SCENE_VIEWS:
        scene_view = {"type": SCENE_VIEWS[name], "sprite": ""}
        scene_view.update(faces)
        components.append(scene_view)
    return {"name": name, "layer": layer, "scale": FIGURE_SCALE, "components": components,
            "children": [{"name": "Emoji", "active": False, "position": [3.2, 7.5],
                          "components": [{"type": "SpriteRenderer", "sprite": "art/board/bubble_heart.svg",
                                          "size": [10, 10], "sortingOrder": 4}]}]}


def prop_template(name, prop, problems):
    w, h = prop["box"]
    # The collider covers the drawn prop, which rests on the canvas's bottom edge.
    offset = [0.0, r((h - 1400) / 200.0)]
    return {"name": name, "layer": prop["layer"], "scale": FIGURE_SCALE,
            "components": [{"type": "SpriteRenderer", "sprite": check_asset("art/props/%s/prop.svg" % name, problems, name),
                            "sortingOrder": 2},
                           {"type": "BoxCollider2D", "size": [r(w / 100.0), r(h / 100.0)], "offset": offset},
                           {"type": "ObjectView"}]}


def write_json(rel, data, indent):
    content_files.write_json("assets/" + rel, data, indent)


TITLES = {1: "First meet", 2: "Cheating Husband", 3: "Catch The Thief", 4: "Effective Banana Peel",
          5: "Prison Escape", 6: "Zombie spidy", 7: "Scare The Virus", 8: "Save a Life", 9: "Saving a Girl",
          10: "Dodge The Rain Water", 11: "Hide The LoveBirds", 12: "Prank The Bully", 13: "Make it Work"}


# The level check's findings (storyframes --check-levels --write-solutions), read for the table
# below; play reads the same file for its hints and dead ends.
SOLUTIONS = "assets/config/solutions.json"


def checked_table():
    """The rows of the level check's table, as `storyframes --check-levels` prints them."""
    with open(os.path.join(content_files.REPOSITORY, *SOLUTIONS.split("/")), encoding="utf-8") as f:
        checked = json.load(f)["levels"]

    def stem(picture):
        return os.path.splitext(os.path.basename(picture))[0]

    rows = ["| level | states | shortest win | dead ends | unused |", "|---|---|---|---|---|"]
    for name, level in sorted(checked.items(), key=lambda item: item[1]["level"]):
        win = level["shortestWin"]
        win = "%d: %s" % (len(win), ", ".join(win)) if win is not None else "NOT WINNABLE"
        unused = (level["unusedPieces"] + ["picture %s (unreachable)" % stem(p) for p in level["unreachablePictures"]] +
                  ["picture %s (unused by script)" % stem(p) for p in level["unusedByScript"]])
        rows.append("| %d %s | %d | %s | %d | %s |" % (level["level"], name, level["states"], win, len(level["deadEnds"]),
                                                      ", ".join(unused) or "-"))
    return rows


def write_docs(levels):
    o = ["# The levels", "",
         "Written by tools/make_levels.py from the levels' data. Pieces are named as `drag` takes them",
         "(docs/automation.md); the number after a piece is its object layer, the story role the level",
         "scripts test. Each picture shows the level won, taken in a game window by",
         "tools/level_screenshots.sh from the level's win script (tests/e2e/scripts/levelN_win.txt).", "",
         "| Level | Title | Tray (layer) | Frame 1 points | Frame 2 points | Won |",
         "|---|---|---|---|---|---|"]
    for n, level in levels:
        layers = dict(level["characters"])
        layers.update({k: v["layer"] for k, v in level["props"].items()})
        tray = ", ".join("%s %d" % (name, layers[name]) for name in level["tray"])
        points = [", ".join(sorted(f["points"])) for f in level["frames"]]
        o.append("| %d | %s | %s | %s | %s | [picture](levels/level%d.png) |" % (
            n, TITLES.get(n, ""), tray, points[0], points[1], n))
    o += ["", "## What the level check finds", "",
          "`storyframes --check-levels` plays every move a player can make from every board state of each",
          "level (README.md): the states it reaches, a shortest win, the dead ends (states no win can be",
          "reached from) and what is never used: pieces placed nowhere, pictures no state shows",
          "(unreachable, which fails the check) and pictures of fields the level's script never reads",
          "(unused by script). The gameplay page's Hint and its \"Try again from the start\" read the same",
          "findings from %s, so after a change to a level write them again and then this page:" % SOLUTIONS, "",
          "    build/debug/storyframes --check-levels --write-solutions %s" % SOLUTIONS,
          "    python3 tools/make_content.py", "",
          "The CI run fails while the file no longer matches what the check finds (tools/test.sh).", ""]
    o += checked_table()
    content_files.write_text("docs/levels.md", "\n".join(o) + "\n")


def levels(partial, problems):
    """Every level's data in play order as (n, LEVEL), and the characters (name -> layer) and props
    (name -> data) they bring, each where it first appears."""
    found = []
    layers = {}  # name -> (layer, first level)
    characters, props = {}, {}
    for n in LEVELS:
        module = level_module(n)
        if module is None or not hasattr(module, "LEVEL"):
            if not partial:
                problems.append("level %d: tools/art/level%d.py has no LEVEL data" % (n, n))
            continue
        level = module.LEVEL
        for name, layer in list(level["characters"].items()) + [(k, v["layer"]) for k, v in level["props"].items()]:
            if name in layers and layers[name][0] != layer:
                problems.append("%s has layer %d in level %d but %d in level %d" % (name, layer, n, *layers[name]))
            layers.setdefault(name, (layer, n))
        characters.update({k: v for k, v in level["characters"].items() if k not in characters})
        props.update({k: v for k, v in level["props"].items() if k not in props})
        found.append((n, level))
    return found, characters, props


def report(problems):
    for p in problems:
        print("make_levels: " + p, file=sys.stderr)
    return 1 if problems else 0


def build(partial=False):
    """Writes the templates and the levels page; 0, or 1 after printing the problems."""
    problems = []
    found, characters, props = levels(partial, problems)
    for n, level in found:
        write_json("templates/levels/Level%d.json" % n, level_template(n, level, problems), 1)
    for name, layer in characters.items():
        write_json("templates/characters/%s.json" % name, character_template(name, layer, problems), 2)
    for name, prop in props.items():
        write_json("templates/props/%s.json" % name, prop_template(name, prop, problems), 2)
    if problems:
        return report(problems)
    write_docs(found)
    print("make_levels: %d levels, %d characters, %d props" % (len(found), len(characters), len(props)))
    return 0


def main(argv):
    return content_files.command_line(argv, "Writes the level, character and prop templates.", build, [content_files.PARTIAL])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
