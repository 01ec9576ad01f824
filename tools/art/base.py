"""Shared drawing kit for the Story Frames art: primitives, faces, the people's body plan, the dog,
comic panels, scenery, the board pieces and the UI.

Every picture is plain SVG that nanosvg (SDL_image) can draw: paths, basic shapes, fills, strokes,
opacity and simple linear gradients; no text, filters, masks, patterns or clip-paths.

Figures (characters and props) are drawn in a 1000 x 1400 canvas, facing right, feet (or base) on
the bottom edge centred on x = 500; placed in a level they show at a uniform scale of 0.15.
"""
import math

import content_files

from .dashes import solid_dashes

INK = "#2b2b3a"

# Character canvas: 1000 x 1400, feet on the bottom edge, centred on x = 500.
# Placed at scale 0.15 the figure is ~150 x 210 px, so the outline is 36 * 0.15 ~ 5.4 px.
CW = 36


def st(w, color=INK):
    return 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (color, w)


def svg(w, h, body, vw=None, vh=None):
    vw = w if vw is None else vw
    vh = h if vh is None else vh
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %g %g">\n%s\n</svg>\n'
            % (w, h, vw, vh, body))


def write(rel, text):
    """Writes the picture `rel` under assets/art/."""
    content_files.write_text("assets/art/" + rel, solid_dashes(text))


def tube(d, color, width, w=CW):
    """A limb: a thick line with an outline (ink stroke under a coloured stroke)."""
    return ('<path d="%s" fill="none" %s/>\n<path d="%s" fill="none" %s/>'
            % (d, st(width + w), d, st(width, color)))


def heart_path(cx, cy, s):
    # heart of half-width ~s, centred on (cx, cy)
    return ("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
        cx, cy + 0.95 * s,
        cx - 0.3 * s, cy + 0.7 * s, cx - 1.0 * s, cy + 0.25 * s, cx - 1.0 * s, cy - 0.3 * s,
        cx - 1.0 * s, cy - 0.85 * s, cx - 0.3 * s, cy - 1.0 * s, cx, cy - 0.5 * s,
        cx + 0.3 * s, cy - 1.0 * s, cx + 1.0 * s, cy - 0.85 * s, cx + 1.0 * s, cy - 0.3 * s,
        cx + 1.0 * s, cy + 0.25 * s, cx + 0.3 * s, cy + 0.7 * s, cx, cy + 0.95 * s))


def heart(cx, cy, s, color="#ff4d6d", w=6):
    hl = '<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s opacity="0.7"/>' % (
        cx - 0.7 * s, cy - 0.25 * s, cx - 0.65 * s, cy - 0.7 * s, cx - 0.25 * s, cy - 0.72 * s, st(w * 0.9, "#ffffff"))
    return '<path d="%s" fill="%s" %s/>%s' % (heart_path(cx, cy, s), color, st(w), hl)


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


# ---------------------------------------------------------------- faces
def face(kind, ex1, ex2, ey, mx, my, k=1.0, w=CW, glasses=False):
    """Eyes, brows and mouth. ex1 is the back eye, ex2 the front eye (facing right)."""
    o = []
    rx, ry = 34 * k, 46 * k
    lw = w * 0.8

    def eye(x, y, sx=1.0):
        return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>'
                '<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (
                    x, y, rx * sx, ry * sx, INK, x + 8 * k, y - 16 * k * sx, 12 * k * sx))

    if kind == "idle":
        o += [eye(ex1, ey), eye(ex2, ey)]
        o.append('<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
            mx - 55 * k, my - 5 * k, mx, my + 45 * k, mx + 55 * k, my - 5 * k, st(lw)))
    elif kind == "happy":
        for x in (ex1, ex2):
            o.append('<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
                x - 40 * k, ey + 12 * k, x, ey - 48 * k, x + 40 * k, ey + 12 * k, st(lw)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g Z" fill="#8a2332" %s/>' % (
            mx - 85 * k, my - 20 * k, mx, my + 140 * k, mx + 85 * k, my - 20 * k, st(lw)))
        o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ff7b8a"/>' % (mx + 5 * k, my + 38 * k, 36 * k, 18 * k))
        o.append('<path d="M%g,%g L%g,%g" %s/>' % (mx - 60 * k, my - 12 * k, mx + 60 * k, my - 12 * k, st(lw * 0.4, "#ffffff")))
    elif kind == "sad":
        o += [eye(ex1, ey + 8 * k, 0.85), eye(ex2, ey + 8 * k, 0.85)]
        o.append('<path d="M%g,%g L%g,%g M%g,%g L%g,%g" fill="none" %s/>' % (
            ex1 - 48 * k, ey - 62 * k, ex1 + 38 * k, ey - 92 * k,
            ex2 - 38 * k, ey - 92 * k, ex2 + 48 * k, ey - 62 * k, st(lw)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
            mx - 55 * k, my + 35 * k, mx, my - 25 * k, mx + 55 * k, my + 35 * k, st(lw)))
        tx, ty = ex1 - 10 * k, ey + 62 * k
        o.append('<path d="M%g,%g Q%g,%g %g,%g A%g,%g 0 1 0 %g,%g Q%g,%g %g,%g Z" fill="#6cc6ff" %s/>' % (
            tx, ty, tx - 4 * k, ty + 30 * k, tx - 22 * k, ty + 55 * k, 22 * k, 22 * k, tx + 22 * k, ty + 55 * k,
            tx + 4 * k, ty + 30 * k, tx, ty, st(w * 0.45)))
    elif kind == "angry":
        o += [eye(ex1, ey + 10 * k, 0.9), eye(ex2, ey + 10 * k, 0.9)]
        o.append('<path d="M%g,%g L%g,%g M%g,%g L%g,%g" fill="none" %s/>' % (
            ex1 - 48 * k, ey - 95 * k, ex1 + 45 * k, ey - 50 * k,
            ex2 - 45 * k, ey - 50 * k, ex2 + 48 * k, ey - 95 * k, st(lw * 1.15)))
        o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#ffffff" %s/>' % (
            mx - 70 * k, my - 5 * k, 140 * k, 62 * k, 24 * k, st(lw * 0.8)))
        o.append('<path d="M%g,%g L%g,%g" %s/>' % (mx - 62 * k, my + 26 * k, mx + 62 * k, my + 26 * k, st(lw * 0.5)))
    elif kind == "confused":
        o += [eye(ex1, ey + 6 * k, 0.8), eye(ex2, ey - 4 * k, 1.15)]
        o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (
            ex1 - 42 * k, ey - 58 * k, ex1 + 42 * k, ey - 58 * k, st(lw)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
            ex2 - 45 * k, ey - 85 * k, ex2, ey - 140 * k, ex2 + 45 * k, ey - 95 * k, st(lw)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
            mx - 60 * k, my + 10 * k, mx - 30 * k, my - 25 * k, mx, my + 10 * k,
            mx + 30 * k, my + 45 * k, mx + 60 * k, my + 5 * k, st(lw)))
    elif kind == "sly":
        # a villain's look: eyes narrowed under heavy lids, one brow cocked, a lopsided smirk
        for x in (ex1, ex2):
            o.append('<path d="M%g,%g A%g,%g 0 0 0 %g,%g Z" fill="%s"/>' % (
                x - rx, ey, rx, ry * 0.75, x + rx, ey, INK))
            o.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (x + 14 * k, ey + 14 * k, 9 * k))
            o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (x - rx - 10 * k, ey + 4 * k, x + rx + 10 * k, ey - 6 * k, st(lw)))
        o.append('<path d="%s" fill="none" %s/>' % (sly_brows(ex1, ex2, ey, k), st(lw)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
            mx - 60 * k, my + 18 * k, mx + 10 * k, my + 40 * k, mx + 62 * k, my - 20 * k, st(lw)))
        o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (mx + 50 * k, my - 34 * k, mx + 72 * k, my - 6 * k, st(lw * 0.7)))
    if kind in ("idle", "happy", "confused"):
        a = "0.55" if kind == "happy" else "0.35"
        o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ff6f7d" opacity="%s"/>' % (ex1 - 45 * k, my - 40 * k, 45 * k, 26 * k, a))
        o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ff6f7d" opacity="%s"/>' % (ex2 + 55 * k, my - 40 * k, 38 * k, 24 * k, a))
    if kind == "angry":
        o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ff3b3b" opacity="0.45"/>' % (ex1 - 45 * k, my - 40 * k, 48 * k, 28 * k))
        o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ff3b3b" opacity="0.45"/>' % (ex2 + 55 * k, my - 40 * k, 40 * k, 26 * k))
    if glasses:
        for x in (ex1, ex2):
            o.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" fill-opacity="0.25" %s/>' % (x, ey, 68 * k, st(w * 0.6)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (ex1 + 68 * k, ey, (ex1 + ex2) / 2, ey - 20 * k, ex2 - 68 * k, ey, st(w * 0.6)))
        o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (ex1 - 68 * k, ey, ex1 - 190 * k, ey - 10 * k, st(w * 0.6)))
    return "\n".join(o)


def sly_brows(ex1, ex2, ey, k=1.0):
    """The "sly" face's brows as one path: the back one cocked up, the front one drawn down."""
    return "M%g,%g Q%g,%g %g,%g M%g,%g L%g,%g" % (
        ex1 - 50 * k, ey - 70 * k, ex1, ey - 120 * k, ex1 + 45 * k, ey - 88 * k,
        ex2 - 45 * k, ey - 62 * k, ex2 + 50 * k, ey - 82 * k)


def angry_mark(x, y, s=1.0):
    d = "M%g,%g Q%g,%g %g,%g M%g,%g Q%g,%g %g,%g M%g,%g Q%g,%g %g,%g M%g,%g Q%g,%g %g,%g" % (
        x - 60 * s, y - 15 * s, x - 15 * s, y - 15 * s, x - 15 * s, y - 60 * s,
        x + 15 * s, y - 60 * s, x + 15 * s, y - 15 * s, x + 60 * s, y - 15 * s,
        x + 60 * s, y + 15 * s, x + 15 * s, y + 15 * s, x + 15 * s, y + 60 * s,
        x - 15 * s, y + 60 * s, x - 15 * s, y + 15 * s, x - 60 * s, y + 15 * s)
    return '<path d="%s" fill="none" %s/>' % (d, st(26 * s, "#e5283a"))


def sweat(x, y, s=1.0):
    return ('<path d="M%g,%g Q%g,%g %g,%g A%g,%g 0 1 0 %g,%g Q%g,%g %g,%g Z" fill="#9fdcff" %s/>' % (
        x, y, x - 5 * s, y + 35 * s, x - 28 * s, y + 62 * s, 28 * s, 28 * s, x + 28 * s, y + 62 * s,
        x + 5 * s, y + 35 * s, x, y, st(16 * s)))


# ---------------------------------------------------------------- people
# A person's look. Colours: skin, shirt, shirt2 (arms), pants, shoe, hair. Optional keys:
#   hair_style  "spiky" | "bob" | "bald" | "none" | callable(c) -> svg drawn over the head
#   long_hair   hair hanging behind the body (True) ;  skirt: bare legs under a dress (True)
#   torso       "plain" | "stripes" | "buttons" | "dress" | callable(c) -> svg (the torso itself)
#   glasses, whiskers (white moustache and brows), cane (True)
#   ring        the tray badge's colour ;  badge_face: the face on the badge ("happy" unless given)
#   back_extra(c, pose) / body_extra(c, pose, arm) / head_extra(c, kind) -> svg, drawn behind the
#   body, over the body and over the face; use them for hats, beards, badges, held things.
PEOPLE = {
    "Boy": dict(skin="#ffcf9e", shirt="#3d8bff", shirt2="#2a6fd6", pants="#3b4a6b", shoe="#e2483d", hair="#6b3f22",
                hair_style="spiky", torso="stripes", ring="#bfe0ff"),
    "Girl": dict(skin="#ffd2ad", shirt="#ff6fa8", shirt2="#e24f8c", pants="#ffd2ad", shoe="#8b4cc4", hair="#e0672a",
                 hair_style="bob", long_hair=True, skirt=True, torso="dress", bow="#ffe14d", ring="#ffd0e4"),
    "Grandpa": dict(skin="#f3c08f", shirt="#7a9a3a", shirt2="#5d7b28", pants="#7b7f8e", shoe="#5a3b26", hair="#f2f2f2",
                    hair_style="bald", torso="buttons", glasses=True, whiskers=True, cane=True, ring="#d9efb0"),
}


def person_legs(c, pose):
    o = []
    if pose == "stand":
        for x in (430, 570):
            o.append(tube("M%d,1120 L%d,1320" % (x, x), c["pants"], 78))
        for x in (455, 595):
            o.append('<path d="M%d,1380 L%d,1315 Q%d,1290 %d,1300 Q%d,1310 %d,1340 Q%d,1380 %d,1380 Z" fill="%s" %s/>' % (
                x - 60, x - 60, x - 40, x + 10, x + 70, x + 85, x + 90, x + 60, c["shoe"], st(CW)))
    else:  # sitting, thighs forward to the right
        for dy, x2 in ((0, 760), (30, 740)):
            o.append(tube("M470,%d L%d,%d L%d,%d" % (1120 + dy, x2, 1120 + dy, x2, 1320), c["pants"], 78))
        for x in (760, 740):
            o.append('<path d="M%d,1380 L%d,1315 Q%d,1290 %d,1300 Q%d,1310 %d,1340 Q%d,1380 %d,1380 Z" fill="%s" %s/>' % (
                x - 50, x - 50, x - 30, x + 20, x + 80, x + 95, x + 100, x + 70, c["shoe"], st(CW)))
    return "\n".join(o)


def torso(c):
    kind = c.get("torso", "plain")
    if callable(kind):
        return kind(c)
    if kind == "dress":
        return "\n".join([
            '<path d="M400,860 L600,860 Q660,870 670,940 L735,1190 Q740,1215 710,1215 L290,1215 Q260,1215 265,1190 L330,940 Q340,870 400,860 Z" fill="%s" %s/>' % (c["shirt"], st(CW)),
            '<path d="M300,1150 L700,1150" fill="none" %s/>' % st(22, "#ffffff"),
            '<circle cx="560" cy="960" r="22" fill="#ffffff" %s/>' % st(12)])
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW))]
    if kind == "stripes":
        o.append('<path d="M335,1010 L665,1010" %s/>' % st(30, "#ffffff"))
        o.append('<path d="M335,1070 L665,1070" %s/>' % st(30, "#ffffff"))
    elif kind == "buttons":
        o.append('<path d="M560,875 L560,1170" %s/>' % st(16))
        for y in (950, 1030, 1110):
            o.append('<circle cx="590" cy="%d" r="14" fill="#f5d36b" %s/>' % (y, st(8)))
    return "\n".join(o)


def person(name, kind="idle", pose="stand", arm="down"):
    """A person in the 1000 x 1400 canvas, facing right, feet at y = 1400.

    `name` is a key of PEOPLE or a look dict. arm "down" hangs the front arm, "up" holds the hand
    forward at (790, 880)."""
    c = PEOPLE[name] if isinstance(name, str) else name
    o = []
    if pose == "stand":
        o.append('<ellipse cx="520" cy="1378" rx="250" ry="22" fill="#000000" opacity="0.14"/>')
    if c.get("back_extra"):
        o.append(c["back_extra"](c, pose))
    # back arm
    o.append(tube("M370,920 Q300,1010 305,1110", c["shirt2"], 80))
    o.append('<circle cx="305" cy="1125" r="46" fill="%s" %s/>' % (c["skin"], st(CW)))
    if c.get("long_hair"):
        o.append('<path d="M210,420 C120,640 150,920 250,1000 C330,1060 420,1000 420,930 L470,600 Z" fill="%s" %s/>' % (c["hair"], st(CW)))
    if c.get("skirt") and pose == "stand":
        for x in (440, 565):
            o.append(tube("M%d,1150 L%d,1320" % (x, x), c["skin"], 56))
    o.append(person_legs(c, pose))
    o.append(torso(c))
    # front arm
    if arm == "down":
        o.append(tube("M630,920 Q700,1000 705,1100", c["shirt2"], 80))
        o.append('<circle cx="712" cy="1120" r="46" fill="%s" %s/>' % (c["skin"], st(CW)))
    else:  # raised forward, hand at (790, 880)
        o.append(tube("M620,930 Q720,960 770,900", c["shirt2"], 80))
        o.append('<circle cx="790" cy="880" r="46" fill="%s" %s/>' % (c["skin"], st(CW)))
    if c.get("cane") and arm == "down":
        o.append(tube("M725,1110 L760,1385", "#9a5b2e", 34))
        o.append('<path d="M715,1120 Q720,1060 770,1060 Q820,1065 815,1120" fill="none" %s/>' % st(34 + CW))
        o.append('<path d="M715,1120 Q720,1060 770,1060 Q820,1065 815,1120" fill="none" %s/>' % st(34, "#9a5b2e"))
        o.append('<circle cx="712" cy="1115" r="46" fill="%s" %s/>' % (c["skin"], st(CW)))
    if c.get("body_extra"):
        o.append(c["body_extra"](c, pose, arm))
    o.append(head(c, kind))
    return "\n".join(o)


def head(name, kind, cx=500, cy=540):
    """Head of a person (a PEOPLE key or a look dict); its centre at (cx, cy), radius 320."""
    c = PEOPLE[name] if isinstance(name, str) else name
    style = c.get("hair_style", "none")
    o = ['<g transform="translate(%g,%g)">' % (cx - 500, cy - 540)]
    if style == "bob":
        o.append('<circle cx="500" cy="520" r="345" fill="%s" %s/>' % (c["hair"], st(CW)))
    o.append('<circle cx="500" cy="540" r="320" fill="%s" %s/>' % (c["skin"], st(CW)))
    o.append('<ellipse cx="790" cy="610" rx="34" ry="28" fill="#f0a878" %s/>' % st(CW * 0.6))
    if callable(style):
        o.append(style(c))
    elif style == "spiky":
        o.append('<path d="M190,560 C140,260 330,170 520,170 C720,172 850,290 830,470 L770,390 L720,430 L680,340 L610,400 L560,320 L470,390 L400,330 L330,440 L300,560 Z" fill="%s" %s/>' % (c["hair"], st(CW)))
    elif style == "bob":
        o.append('<path d="M186,560 C150,280 330,190 520,190 C720,192 840,300 826,470 C740,460 660,400 620,330 C560,410 420,430 330,420 C300,460 290,520 300,580 Z" fill="%s" %s/>' % (c["hair"], st(CW)))
        if c.get("bow"):
            o.append('<path d="M430,230 L330,160 Q300,240 340,300 Z M430,230 L520,140 Q570,210 520,290 Z" fill="%s" %s/>' % (c["bow"], st(CW * 0.8)))
            o.append('<circle cx="430" cy="230" r="34" fill="#ffcd1f" %s/>' % st(CW * 0.8))
    elif style == "bald":
        o.append('<path d="M186,600 C140,520 170,420 250,400 C300,400 330,440 320,480 C360,470 380,520 360,560 C330,620 240,660 186,600 Z" fill="%s" %s/>' % (c["hair"], st(CW)))
        o.append('<path d="M330,280 Q360,250 400,262 M380,300 Q420,260 460,275" fill="none" %s/>' % st(CW * 0.5))
    # ear
    o.append('<ellipse cx="330" cy="570" rx="58" ry="72" fill="%s" %s/>' % (c["skin"], st(CW)))
    o.append('<path d="M320,545 Q345,565 325,600" fill="none" %s/>' % st(CW * 0.45))
    if c.get("glasses"):
        o.append(face(kind, 560, 720, 500, 660, 720, glasses=True))
    else:
        o.append(face(kind, 560, 720, 510, 655, 685))
    if c.get("whiskers"):
        o.append('<path d="M600,600 Q650,560 720,610 Q790,560 840,600 Q830,660 760,650 Q720,640 700,630 Q660,660 610,650 Q580,630 600,600 Z" fill="#f2f2f2" %s/>' % st(CW * 0.7))
        o.append('<path d="M490,420 Q560,395 620,420 M670,415 Q730,395 790,420" fill="none" %s/>' % st(CW * 0.9, "#f2f2f2"))
    if c.get("head_extra"):
        o.append(c["head_extra"](c, kind))
    if kind == "angry":
        o.append(angry_mark(740, 300, 0.9))
    if kind == "confused":
        o.append(sweat(810, 320, 1.2))
    o.append('</g>')
    return "\n".join(o)


# ---------------------------------------------------------------- dog
DOG = dict(fur="#d9913f", fur2="#b46d2a", light="#fbe3bf", ear="#7a4a26", collar="#e5283a", ring="#ffe6b3")


def dog(kind="idle", sit=False, c=DOG):
    """A dog in the figure canvas; `c` is its palette (fur, fur2, light, ear, collar)."""
    o = ['<ellipse cx="500" cy="1378" rx="300" ry="22" fill="#000000" opacity="0.14"/>']
    # tail
    o.append(tube("M260,1080 Q170,1020 190,900", c["fur2"], 60))
    # back legs
    for x in (330, 600):
        o.append(tube("M%d,1200 L%d,1330" % (x, x), c["fur2"], 70))
    o.append('<ellipse cx="470" cy="1150" rx="260" ry="150" fill="%s" %s/>' % (c["fur"], st(CW)))
    o.append('<ellipse cx="380" cy="1110" rx="90" ry="60" fill="%s"/>' % c["fur2"])
    for x in (400, 670):
        o.append(tube("M%d,1210 L%d,1340" % (x, x), c["fur"], 72))
        o.append('<ellipse cx="%d" cy="1352" rx="62" ry="34" fill="%s" %s/>' % (x + 15, c["light"], st(CW)))
    # collar
    o.append(tube("M560,1010 Q640,1060 730,1010", c["collar"], 40))
    o.append('<circle cx="650" cy="1060" r="30" fill="#ffd23f" %s/>' % st(CW * 0.7))
    # head
    hx, hy = 600, 800
    o.append('<path d="M395,700 C330,720 300,860 350,960 C380,1010 440,990 450,930 L470,740 Z" fill="%s" %s/>' % (c["ear"], st(CW)))
    o.append('<circle cx="%d" cy="%d" r="270" fill="%s" %s/>' % (hx, hy, c["fur"], st(CW)))
    o.append('<ellipse cx="720" cy="700" rx="70" ry="60" fill="%s"/>' % c["light"])
    o.append('<ellipse cx="760" cy="905" rx="150" ry="105" fill="%s" %s/>' % (c["light"], st(CW)))
    o.append('<ellipse cx="855" cy="850" rx="52" ry="40" fill="%s"/>' % INK)
    o.append('<ellipse cx="840" cy="838" rx="16" ry="10" fill="#ffffff" opacity="0.8"/>')
    o.append('<path d="M565,560 C600,500 680,520 690,560 C660,600 620,610 600,640 Z" fill="%s" %s/>' % (c["ear"], st(CW * 0.8)))
    if kind == "happy":
        o.append(face("happy", 560, 720, 730, 770, 940, k=0.8))
    elif kind == "idle":
        o.append(face("idle", 560, 720, 730, 770, 945, k=0.8).split("\n<path")[0])
        o.append('<path d="M855,890 L855,930 M790,950 Q825,985 855,930 Q885,985 920,950" fill="none" %s/>' % st(CW * 0.7))
        o.append('<path d="M820,975 Q830,1040 865,1040 Q900,1040 895,975 Z" fill="#ff7b8a" %s/>' % st(CW * 0.6))
    else:
        o.append(face(kind, 560, 720, 730, 770, 950, k=0.8))
    if kind == "angry":
        o.append(angry_mark(720, 580, 0.8))
    if kind == "confused":
        o.append(sweat(830, 600, 1.1))
    if c.get("extra"):
        o.append(c["extra"](c, kind))
    return "\n".join(o)


# Figures drawn by their own function: name -> callable(kind, pose, arm) -> svg body in the figure
# canvas. Level modules add their animals here; people come from PEOPLE.
FIGURES = {"Dog": lambda kind, pose="stand", arm="down": dog(kind)}

# Tray badges drawn by their own function: name -> callable() -> svg body in the 1000 x 1000 badge
# (inside the ring, circle of radius 410 around (500, 490)).
BADGES = {}


def character(name, kind="idle", pose="stand", arm="down"):
    if name in FIGURES:
        return FIGURES[name](kind, pose, arm)
    return person(name, kind, pose, arm)


def place(body, x, y, s, mirror=False):
    """Put a 1000x1400 figure with its feet centre at (x, y), scale s."""
    return '<g transform="translate(%g,%g) scale(%g,%g) translate(-500,-1400)">\n%s\n</g>' % (
        x, y, -s if mirror else s, s, body)


def badge(inner, ring):
    """A round tray badge, 256 x 256 (drawn in 1000 units). Nothing clips `inner`: keep it inside
    the circle of radius 410 around (500, 490)."""
    o = ['<circle cx="500" cy="520" r="470" fill="#000000" opacity="0.18"/>',
         '<circle cx="500" cy="490" r="470" fill="#ffffff" %s/>' % st(40),
         '<circle cx="500" cy="490" r="410" fill="%s"/>' % ring,
         inner,
         '<circle cx="500" cy="490" r="410" fill="none" %s/>' % st(36)]
    return svg(256, 256, "\n".join(o), 1000, 1000)


def person_badge_inner(name):
    """Head and shoulders of a person for a tray badge."""
    c = PEOPLE[name]
    o = []
    # shoulders: top of the torso, bottom edge following the badge circle
    y0 = 490 + math.sqrt(410 ** 2 - 300 ** 2)
    o.append('<path d="M200,%g L200,800 Q200,690 330,690 L670,690 Q800,690 800,800 L800,%g A410,410 0 0 1 200,%g Z" fill="%s" %s/>' % (
        y0, y0, y0, c["shirt"], st(32)))
    if c.get("long_hair"):
        o.append('<path d="M235,420 C170,560 190,700 250,760 C300,800 360,770 370,720 L420,560 Z" fill="%s" %s/>' % (c["hair"], st(32)))
    o.append('<g transform="translate(500,470) scale(0.8) translate(-520,-540)">%s</g>' % head(name, badge_face(c)))
    return "\n".join(o)


def badge_face(c):
    """The face a person shows on the tray badge: a smile, unless the look says otherwise (villains)."""
    return c.get("badge_face", "happy")


def tray_icon(name):
    """The tray badge of a character: a head-and-shoulders portrait (or its own badge drawing)."""
    if name in BADGES:
        inner = BADGES[name]()
    elif name == "Dog":
        inner = '<g transform="translate(500,530) scale(0.95) translate(-640,-860)">%s</g>' % body_head_only_dog()
    else:
        inner = person_badge_inner(name)
    ring = PEOPLE[name]["ring"] if name in PEOPLE else DOG["ring"] if name == "Dog" else "#e8e0ff"
    return badge(inner, ring)


def write_character(name):
    """The five faces and the tray badge of a character, under characters/<name>/."""
    for kind in ("idle", "happy", "sad", "angry", "confused"):
        write("characters/%s/%s.svg" % (name, kind), svg(1000, 1400, character(name, kind)))
    write("characters/%s/tray.svg" % name, tray_icon(name))


def write_prop(name, body, badge_inner, ring="#e8e0ff"):
    """A prop: its placed picture (figure canvas, base on the bottom edge) and its tray badge,
    under props/<name>/."""
    write("props/%s/prop.svg" % name, svg(1000, 1400, body))
    write("props/%s/tray.svg" % name, badge(badge_inner, ring))


def body_head_only_dog():
    c = DOG
    o = [tube("M560,1010 Q640,1060 730,1010", "#e5283a", 40)]
    o.append('<path d="M380,1130 Q420,980 600,980 Q780,980 820,1130 Z" fill="%s" %s/>' % (c["fur"], st(CW)))
    o.append(tube("M470,1040 Q640,1110 790,1040", "#e5283a", 40))
    o.append('<circle cx="640" cy="1095" r="30" fill="#ffd23f" %s/>' % st(CW * 0.7))
    o.append('<path d="M395,700 C330,720 300,860 350,960 C380,1010 440,990 450,930 L470,740 Z" fill="%s" %s/>' % (c["ear"], st(CW)))
    o.append('<circle cx="600" cy="800" r="270" fill="%s" %s/>' % (c["fur"], st(CW)))
    o.append('<ellipse cx="720" cy="700" rx="70" ry="60" fill="%s"/>' % c["light"])
    o.append('<ellipse cx="760" cy="905" rx="150" ry="105" fill="%s" %s/>' % (c["light"], st(CW)))
    o.append('<ellipse cx="855" cy="850" rx="52" ry="40" fill="%s"/>' % INK)
    o.append('<path d="M565,560 C600,500 680,520 690,560 C660,600 620,610 600,640 Z" fill="%s" %s/>' % (c["ear"], st(CW * 0.8)))
    o.append(face("happy", 560, 720, 730, 770, 940, k=0.8))
    return "\n".join(o[1:])


def card_rays(cx=256, cy=230, r=236, opacity=0.45):
    """The twelve light rays behind the picture of a 512 x 512 game-over card, from (cx, cy)."""
    o = []
    for i in range(12):
        a = math.radians(i * 30)
        o.append('<path d="M%d,%d L%.1f,%.1f L%.1f,%.1f Z" fill="#ffffff" opacity="%g"/>' % (
            cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), cx + r * math.cos(a + 0.26), cy + r * math.sin(a + 0.26),
            opacity))
    return o


# ---------------------------------------------------------------- frames
FW, FH = 1000, 760


def panel_frame(inner, dim=False):
    """Comic panel: white border 14 px, rounded corners, empty caption strip top-left."""
    o = ['<defs>',
         '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fd0ff"/><stop offset="1" stop-color="#d8f3ff"/></linearGradient>',
         '<linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd45a"/><stop offset="1" stop-color="#5fb040"/></linearGradient>',
         '</defs>',
         '<rect x="3" y="3" width="994" height="754" rx="40" fill="#ffffff" %s/>' % st(6),
         '<rect x="17" y="17" width="966" height="726" rx="28" fill="url(#sky)"/>',
         inner]
    if dim:
        o.append('<rect x="17" y="17" width="966" height="726" rx="28" fill="#1c1a33" opacity="0.55"/>')
    o.append('<rect x="17" y="17" width="966" height="726" rx="28" fill="none" %s/>' % st(6))
    # caption strip (left empty; the game writes the caption)
    o.append('<path d="M17,45 Q17,17 45,17 L540,17 L520,92 L17,92 Z" fill="#fff4c9" %s/>' % st(6))
    o.append('<rect x="3" y="3" width="994" height="754" rx="40" fill="none" %s/>' % st(6))
    return svg(FW, FH, "\n".join(o))


def cloud(x, y, s):
    return ('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="#ffffff" %s/>' % (
        x - 70 * s, y, x - 80 * s, y - 40 * s, x - 35 * s, y - 40 * s, x - 20 * s, y - 80 * s, x + 25 * s, y - 55 * s,
        x + 70 * s, y - 65 * s, x + 75 * s, y - 20 * s, x + 100 * s, y, x - 70 * s, y, st(5, "#b9e3f7")))


def tree(x, y, s, c1="#4aa63a", c2="#3a8d2e"):
    return "\n".join([
        '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#8a5a34" %s/>' % (x - 16 * s, y - 120 * s, 32 * s, 120 * s, 10 * s, st(5)),
        '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (x - 45 * s, y - 150 * s, 60 * s, c2, st(5)),
        '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (x + 45 * s, y - 150 * s, 60 * s, c2, st(5)),
        '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (x, y - 200 * s, 75 * s, c1, st(5)),
        '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" opacity="0.25"/>' % (x - 25 * s, y - 230 * s, 22 * s)])


def bush(x, y, s, c="#5cbc45"):
    return '<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="%s" %s/>' % (
        x - 80 * s, y, x - 95 * s, y - 50 * s, x - 45 * s, y - 55 * s, x - 20 * s, y - 95 * s, x + 25 * s, y - 60 * s,
        x + 90 * s, y - 70 * s, x + 85 * s, y - 15 * s, x + 90 * s, y, x - 80 * s, y, c, st(5))


def flowers(pts):
    o = []
    for i, (x, y) in enumerate(pts):
        col = ("#ff6f91", "#ffd23f", "#ffffff", "#b38cff")[i % 4]
        for a in range(5):
            ang = math.radians(a * 72)
            o.append('<circle cx="%.1f" cy="%.1f" r="6" fill="%s"/>' % (x + 8 * math.cos(ang), y + 8 * math.sin(ang), col))
        o.append('<circle cx="%g" cy="%g" r="4" fill="#f59a23"/>' % (x, y))
    return "\n".join(o)


def bench(x, y, s=1.0):
    """Park bench, seat top at (x, y) centre, width 420*s."""
    w = 210 * s
    o = []
    for dx in (-w + 30 * s, w - 30 * s):
        o.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#4a4a5a" %s/>' % (x + dx - 10 * s, y, 20 * s, 95 * s, st(5)))
    o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#c77a3d" %s/>' % (x - w, y - 150 * s, 2 * w, 38 * s, 8 * s, st(6)))
    o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#d98a48" %s/>' % (x - w, y - 100 * s, 2 * w, 38 * s, 8 * s, st(6)))
    for dx in (-w + 40 * s, w - 40 * s):
        o.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#4a4a5a" %s/>' % (x + dx - 9 * s, y - 165 * s, 18 * s, 170 * s, st(5)))
    o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#e39a55" %s/>' % (x - w - 15 * s, y - 16 * s, 2 * w + 30 * s, 32 * s, 8 * s, st(6)))
    return "\n".join(o)


def lamp(x, y):
    return "\n".join([
        '<rect x="%d" y="%d" width="16" height="260" fill="#3c4a5a" %s/>' % (x - 8, y - 260, st(5)),
        '<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#ffe680" %s/>' % (x - 28, y - 260, x + 28, y - 260, x + 18, y - 310, x - 18, y - 310, st(5)),
        '<path d="M%d,%d L%d,%d L%d,%d Z" fill="#3c4a5a" %s/>' % (x - 30, y - 310, x + 30, y - 310, x, y - 335, st(5))])


# ---------------------------------------------------------------- board
def board():
    write("board/tick.svg", svg(200, 200, "\n".join([
        '<circle cx="100" cy="106" r="84" fill="#000000" opacity="0.18"/>',
        '<circle cx="100" cy="100" r="84" fill="#3fbf4f" %s/>' % st(8),
        '<path d="M40,78 Q100,40 160,78" fill="none" %s opacity="0.35"/>' % st(10, "#ffffff"),
        '<path d="M58,102 L88,132 L146,70" fill="none" %s/>' % st(34),
        '<path d="M58,102 L88,132 L146,70" fill="none" %s/>' % st(20, "#ffffff")])))
    write("board/cross.svg", svg(200, 200, "\n".join([
        '<circle cx="100" cy="106" r="84" fill="#000000" opacity="0.18"/>',
        '<circle cx="100" cy="100" r="84" fill="#ef3b3b" %s/>' % st(8),
        '<path d="M40,78 Q100,40 160,78" fill="none" %s opacity="0.35"/>' % st(10, "#ffffff"),
        '<path d="M66,66 L134,134 M134,66 L66,134" fill="none" %s/>' % st(34),
        '<path d="M66,66 L134,134 M134,66 L66,134" fill="none" %s/>' % st(20, "#ffffff")])))
    write("board/arrow.svg", svg(160, 200, "\n".join([
        '<path d="M55,14 L105,14 L105,100 L145,100 L80,186 L15,100 L55,100 Z" fill="#ffb020" %s/>' % st(8),
        '<path d="M68,28 L68,108" %s opacity="0.5"/>' % st(10, "#ffffff")])))

    def bubble(inner):
        return svg(240, 240, "\n".join([
            '<path d="M120,22 C180,22 222,58 222,108 C222,158 180,192 120,192 C104,192 90,190 78,186 L36,216 L46,172 C28,156 18,134 18,108 C18,58 60,22 120,22 Z" fill="#ffffff" %s/>' % st(8),
            inner]))
    write("board/bubble_heart.svg", bubble(heart(120, 108, 52)))
    broken = ('<path d="M120,58 C105,30 60,40 66,84 C70,118 100,138 116,160 L104,118 L124,98 L106,74 Z" fill="#ff4d6d" %s/>'
              '<path d="M132,62 C150,34 186,44 178,86 C172,118 146,138 128,160 L140,118 L122,98 L140,76 Z" fill="#ff4d6d" %s/>'
              % (st(7), st(7)))
    write("board/bubble_broken_heart.svg", bubble('<g transform="translate(0,4)">%s</g>' % broken))
    q = ('<path d="M88,78 Q90,46 122,46 Q156,48 154,78 Q152,98 130,108 Q120,114 120,128 L120,136" fill="none" %s/>'
         '<path d="M88,78 Q90,46 122,46 Q156,48 154,78 Q152,98 130,108 Q120,114 120,128 L120,136" fill="none" %s/>'
         '<circle cx="120" cy="166" r="14" fill="#8b5cf6" %s/>' % (st(32), st(18, "#8b5cf6"), st(7)))
    write("board/bubble_question.svg", bubble(q))
    bolt = ('<polygon points="132,36 70,120 112,120 96,182 168,90 124,90 146,36" fill="#ffd23f" %s/>' % st(8) +
            '<path d="M122,52 L96,100" %s opacity="0.6"/>' % st(7, "#ffffff"))
    write("board/bubble_thunder.svg", bubble(bolt))
    t = ['<defs><linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd79a"/><stop offset="1" stop-color="#f2b061"/></linearGradient></defs>',
         '<path d="M0,40 Q0,10 40,10 L1040,10 Q1080,10 1080,40 L1080,360 L0,360 Z" fill="#000000" opacity="0.15"/>',
         '<path d="M0,50 Q0,20 40,20 L1040,20 Q1080,20 1080,50 L1080,360 L0,360 Z" fill="url(#wood)" %s/>' % st(6),
         '<path d="M30,48 L1050,48" %s opacity="0.6"/>' % st(8, "#fff3dd"),
         '<rect x="30" y="70" width="1020" height="262" rx="34" fill="#e49a4a" opacity="0.45"/>',
         '<rect x="30" y="70" width="1020" height="262" rx="34" fill="none" stroke="#fff3dd" stroke-width="5" stroke-dasharray="18 14" opacity="0.8"/>']
    write("board/tray.svg", svg(1080, 360, "\n".join(t)))
    poof_and_notice()


def poof_and_notice():
    """The puff a refused piece leaves, and the box of the gameplay page's "try again" message."""
    # Puffs of smoke round the centre, a lighter core, and a few flecks flying off.
    ring = [(100, 62, 40), (146, 84, 38), (150, 136, 36), (104, 156, 40), (56, 134, 36), (54, 82, 36)]
    p = ['<circle cx="%d" cy="%d" r="%d" fill="#eef0f6" %s/>' % (x, y, r, st(7)) for x, y, r in ring]
    p.append('<circle cx="100" cy="108" r="52" fill="#ffffff"/>')
    p += ['<circle cx="%d" cy="%d" r="%d" fill="#ffffff" opacity="0.9"/>' % (x, y, r - 10) for x, y, r in ring]
    p.append('<path d="M78,92 Q100,74 124,90" fill="none" %s opacity="0.35"/>' % st(8, "#b8bfd6"))
    p += ['<circle cx="%d" cy="%d" r="%d" fill="#ffffff" %s/>' % (x, y, r, st(5))
          for x, y, r in [(18, 40, 9), (184, 36, 8), (190, 178, 10), (14, 176, 8)]]
    write("board/poof.svg", svg(200, 200, "\n".join(p)))
    write("board/notice.svg", svg(640, 110, "\n".join([
        '<rect x="6" y="12" width="628" height="92" rx="46" fill="#000000" opacity="0.18"/>',
        '<rect x="6" y="6" width="628" height="92" rx="46" fill="#ffffff" %s/>' % st(6),
        '<rect x="18" y="16" width="604" height="20" rx="10" fill="#ffe3e3" opacity="0.8"/>'])))


# ---------------------------------------------------------------- ui
def button_svg(w, h, top, shadow, light, round_=False):
    """A rounded button with a 6 px bottom shadow and a light sheen."""
    hh = h - 6
    r = hh / 2.0 - 4 if round_ else min(48, hh / 2.0 - 4)
    return svg(w, h, "\n".join([
        '<rect x="4" y="10" width="%d" height="%d" rx="%g" fill="%s" %s/>' % (w - 8, hh - 8, r, shadow, st(6)),
        '<rect x="4" y="4" width="%d" height="%d" rx="%g" fill="%s" %s/>' % (w - 8, hh - 8, r, top, st(6)),
        '<rect x="%g" y="14" width="%g" height="%g" rx="%g" fill="%s" opacity="0.55"/>' % (
            r * 0.6 + 8, w - 2 * (r * 0.6 + 8), hh * 0.22, hh * 0.11, light)]))


def ui():
    button = button_svg
    write("ui/button_green.svg", button(480, 160, "#4cc85a", "#2e9a3e", "#ffffff"))
    write("ui/button_orange.svg", button(480, 160, "#ff9a2e", "#d66f10", "#ffffff"))
    write("ui/button_round.svg", button(160, 166, "#36b3ff", "#1f86cc", "#ffffff", True))
    write("ui/coin.svg", svg(128, 128, "\n".join([
        '<circle cx="64" cy="68" r="56" fill="#c98a12" %s/>' % st(6),
        '<circle cx="64" cy="62" r="56" fill="#ffcc33" %s/>' % st(6),
        '<circle cx="64" cy="62" r="40" fill="#ffe07a" stroke="#e0a81c" stroke-width="5"/>',
        '<polygon points="%s" fill="#f5b316" %s/>' % (star_points(64, 64, 26, 11), st(4, "#c98a12")),
        '<path d="M30,44 Q40,22 64,18" fill="none" %s opacity="0.8"/>' % st(6, "#ffffff")])))
    write("ui/panel.svg", svg(900, 1200, "\n".join([
        '<rect x="6" y="18" width="888" height="1176" rx="60" fill="#000000" opacity="0.18"/>',
        '<rect x="6" y="6" width="888" height="1176" rx="60" fill="#fff8ea" %s/>' % st(6),
        '<rect x="30" y="30" width="840" height="1128" rx="42" fill="none" stroke="#f4d9a8" stroke-width="6" stroke-dasharray="22 14"/>',
        '<path d="M60,40 L840,40" %s opacity="0.9"/>' % st(8, "#ffffff")])))
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe3c4"/><stop offset="1" stop-color="#ffc9d6"/></linearGradient></defs>',
         '<rect x="0" y="0" width="1080" height="1920" fill="url(#bg)"/>']
    for row in range(13):
        for col in range(7):
            x = col * 180 + (90 if row % 2 else 0)
            y = row * 160 + 40
            if (row + col) % 3 == 0:
                o.append('<path d="%s" fill="#ffffff" opacity="0.28"/>' % heart_path(x, y, 22))
            elif (row + col) % 3 == 1:
                o.append('<polygon points="%s" fill="#ffffff" opacity="0.28"/>' % star_points(x, y, 24, 10))
            else:
                o.append('<circle cx="%d" cy="%d" r="12" fill="#ffffff" opacity="0.28"/>' % (x, y))
    write("ui/background.svg", svg(1080, 1920, "\n".join(o)))
    icons()


def icons():
    """White pictograms with a dark outline, 200 x 200, for the round buttons."""
    W = "#ffffff"

    def icon(name, body):
        write("ui/icon_%s.svg" % name, svg(200, 200, body))

    def both(d, width=16, fill="none"):
        # a thick ink line under a white one, so the icon reads on any button colour
        return ('<path d="%s" fill="%s" %s/>' % (d, fill, st(width + 14)) +
                '<path d="%s" fill="%s" %s/>' % (d, W if fill != "none" else "none", st(width, W)))

    speaker = '<path d="M40,78 L70,78 L108,46 L108,154 L70,122 L40,122 Z" fill="%s" %s/>' % (W, st(10))
    icon("sound_on", speaker + both("M128,74 Q148,100 128,126", 12) + both("M146,56 Q180,100 146,144", 12))
    icon("sound_off", speaker + both("M130,76 L172,124 M172,76 L130,124", 12))
    icon("home", '<path d="M100,34 L168,96 L150,96 L150,160 L114,160 L114,120 L86,120 L86,160 L50,160 L50,96 L32,96 Z" fill="%s" %s/>' % (W, st(10)))
    icon("replay", both("M150,100 A50,50 0 1 1 128,58", 18) +
         '<polygon points="112,34 158,52 122,86" fill="%s" %s/>' % (W, st(8)))
    icon("hint", '<path d="M100,30 C140,30 160,60 156,90 C152,116 128,124 124,148 L76,148 C72,124 48,116 44,90 C40,60 60,30 100,30 Z" fill="#ffe14d" %s/>' % st(10) +
         '<rect x="76" y="150" width="48" height="22" rx="8" fill="%s" %s/>' % (W, st(8)) +
         '<path d="M84,70 Q100,56 116,70" fill="none" %s/>' % st(8, W))
    gear = []
    for i in range(8):
        a = math.radians(i * 45)
        gear.append('<rect x="88" y="22" width="24" height="40" rx="6" fill="%s" %s transform="rotate(%d,100,100)"/>' % (W, st(8), i * 45))
    icon("settings", "\n".join(gear) + '<circle cx="100" cy="100" r="52" fill="%s" %s/>' % (W, st(10)) +
         '<circle cx="100" cy="100" r="20" fill="#7c8ba1" %s/>' % st(8))
    icon("like", '<path d="M52,92 L80,92 L80,166 L52,166 Z" fill="%s" %s/>' % (W, st(8)) +
         '<path d="M86,92 L108,44 Q124,36 126,58 L120,86 L158,86 Q172,88 168,104 L156,154 Q152,166 138,166 L86,166 Z" fill="%s" %s/>' % (W, st(8)))
    icon("gift", '<rect x="40" y="86" width="120" height="82" rx="10" fill="#ff6f91" %s/>' % st(10) +
         '<rect x="32" y="62" width="136" height="34" rx="10" fill="#ff8fab" %s/>' % st(10) +
         '<path d="M100,62 L100,168" %s/>' % st(18, "#ffe14d") +
         '<path d="M100,62 C80,30 50,40 66,62 Z M100,62 C120,30 150,40 134,62 Z" fill="#ffe14d" %s/>' % st(8))
    icon("close", both("M62,62 L138,138 M138,62 L62,138", 22))
    grid = "".join('<rect x="%d" y="%d" width="42" height="42" rx="10" fill="%s" %s/>' % (38 + 62 * (i % 2) + 0, 38 + 62 * (i // 2), W, st(8))
                   for i in range(4))
    icon("levels", grid)
    write("ui/button_round_green.svg", button_svg(160, 166, "#4cc85a", "#2e9a3e", "#ffffff", True))
    write("ui/button_round_orange.svg", button_svg(160, 166, "#ff9a2e", "#d66f10", "#ffffff", True))
    # A button that cannot be pressed now (the free gift before its time).
    write("ui/button_round_grey.svg", button_svg(160, 166, "#b8b3ad", "#8c8781", "#ffffff", True))
    level_cards()


def level_cards():
    """The level selection's card (the picture well on top, a strip under it for the number) and the
    "play" badge of the next level's card (a won level's card wears the board's tick)."""
    write("ui/level_card.svg", svg(300, 380, "\n".join([
        '<rect x="6" y="18" width="288" height="356" rx="36" fill="#000000" opacity="0.18"/>',
        '<rect x="6" y="6" width="288" height="356" rx="36" fill="#fff8ea" %s/>' % st(6),
        '<rect x="24" y="24" width="252" height="252" rx="22" fill="#ffe3c4" stroke="#f4d9a8" stroke-width="4"/>'])))
    write("ui/card_play.svg", svg(160, 160, "\n".join([
        '<circle cx="80" cy="86" r="68" fill="#000000" opacity="0.22"/>',
        '<circle cx="80" cy="80" r="68" fill="#ff9a2e" %s/>' % st(7),
        '<path d="M36,58 Q80,28 124,58" fill="none" %s opacity="0.4"/>' % st(9, "#ffffff"),
        '<path d="M64,50 L112,80 L64,110 Z" fill="#ffffff" %s/>' % st(7)])))


def characters():
    for name in ("Boy", "Girl", "Dog", "Grandpa"):
        write_character(name)
