"""Level 9, "Saving a Girl": a goon bothers the girl in a back alley at dusk, until the hero and his
police dog turn up and send him running.

Also home of the orange tabby cat, who wanders into level 13 as well."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)


def place_tilted(body, x, y, s, mirror=False, rot=0.0):
    """Like place(), tilted by `rot` degrees (clockwise) about the feet."""
    return '<g transform="translate(%g,%g) rotate(%g) scale(%g,%g) translate(-500,-1400)">\n%s\n</g>' % (
        x, y, rot, -s if mirror else s, s, body)


def border_mask():
    """The panel's white border painted back over scenery that runs past the picture's edge
    (nothing clips a panel's inner drawing)."""
    return ('<path d="M43,3 L957,3 A40,40 0 0 1 997,43 L997,717 A40,40 0 0 1 957,757 L43,757 A40,40 0 0 1 3,717 L3,43 A40,40 0 0 1 43,3 Z '
            'M45,17 A28,28 0 0 0 17,45 L17,715 A28,28 0 0 0 45,743 L955,743 A28,28 0 0 0 983,715 L983,45 A28,28 0 0 0 955,17 Z" '
            'fill="#ffffff" fill-rule="evenodd"/>')


def panel(inner, dim=False):
    return panel_frame(inner + "\n" + border_mask(), dim)


def motion_lines(x, y, length, n=3, gap=26, color="#ffffff", w=7, direction=1):
    """Horizontal speed lines starting at (x, y), running `direction` (1 = right)."""
    o = []
    for i in range(n):
        dy = (i - (n - 1) / 2.0) * gap
        l = length * (1.0 - 0.25 * abs(i - (n - 1) / 2.0))
        o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (x, y + dy, x + direction * l, y + dy, st(w + 5)))
        o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (x, y + dy, x + direction * l, y + dy, st(w, color)))
    return "\n".join(o)


def exclaim(x, y, s=1.0, color="#ff4d4d"):
    """A bold exclamation mark (shapes, not a glyph)."""
    return ('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="%s" %s/>'
            '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (
                x - 12 * s, y - 60 * s, x + 12 * s, y - 60 * s, x + 6 * s, y + 8 * s, x - 6 * s, y + 8 * s, color, st(5 * s),
                x, y + 30 * s, 9 * s, color, st(5 * s)))


# ---------------------------------------------------------------- the goon
def goon_torso(c):
    # black leather jacket, open over a white tee, with a silver zip
    return "\n".join([
        '<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
        '<path d="M500,862 L575,1010 L645,880 Q610,862 575,860 Z" fill="#f4f1ea" %s/>' % st(CW * 0.6),
        '<path d="M486,858 L560,1010 L520,1030 L450,880 Z" fill="#4a4356" %s/>' % st(CW * 0.6),
        '<path d="M652,884 L590,1012 L626,1030 L668,930 Z" fill="#4a4356" %s/>' % st(CW * 0.6),
        '<path d="M575,1015 L585,1170" fill="none" %s/>' % st(12, "#c9ccd6"),
        '<path d="M380,900 Q360,980 372,1060" fill="none" %s opacity="0.35"/>' % st(18, "#ffffff"),
        '<rect x="335" y="1130" width="330" height="42" rx="18" fill="#2a2530" %s/>' % st(CW * 0.6),
    ])


def goon_hair(c):
    # slicked back with a greasy shine
    return "\n".join([
        '<path d="M196,600 C150,330 300,190 520,182 C700,180 846,280 846,430 C790,372 700,338 610,346 '
        'C500,352 420,392 370,450 C340,492 326,548 318,620 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M300,330 Q420,240 580,240" fill="none" %s opacity="0.55"/>' % st(20, "#8f8aa6"),
        '<path d="M360,390 Q470,310 640,300" fill="none" %s opacity="0.4"/>' % st(14, "#8f8aa6"),
        '<path d="M370,455 L372,600 L404,600 L402,440 Z" fill="%s" %s/>' % (c["hair"], st(CW * 0.6)),
    ])


def goon_shades(dy=0, tilt=0):
    return "\n".join([
        '<g transform="rotate(%g,640,510) translate(0,%g)">' % (tilt, dy),
        '<path d="M372,500 L470,492" fill="none" %s/>' % st(22),
        '<path d="M470,470 L625,470 Q630,560 560,565 Q480,568 472,510 Z" fill="#1d1b26" %s/>' % st(CW * 0.7),
        '<path d="M660,470 L808,470 Q812,556 748,562 Q668,566 662,510 Z" fill="#1d1b26" %s/>' % st(CW * 0.7),
        '<path d="M625,482 Q643,470 660,482" fill="none" %s/>' % st(CW * 0.7),
        '<path d="M500,492 L540,492 M690,492 L730,492" fill="none" %s opacity="0.8"/>' % st(14, "#8fa3ff"),
        '<path d="M520,530 L590,490 M712,530 L782,490" fill="none" %s opacity="0.35"/>' % st(10, "#ffffff"),
        '</g>'])


def goon_head_extra(c, kind):
    """The goon's whole head, redrawn: the shared faces don't fit behind sunglasses."""
    o = ['<circle cx="500" cy="540" r="320" fill="%s" %s/>' % (c["skin"], st(CW)),
         # five o'clock shadow along the jaw
         '<path d="M420,700 Q470,840 620,850 Q760,840 815,690 Q760,760 640,770 Q500,770 420,700 Z" fill="#5a4a58" opacity="0.18"/>',
         '<ellipse cx="790" cy="610" rx="34" ry="28" fill="#f0a878" %s/>' % st(CW * 0.6),
         goon_hair(c),
         '<ellipse cx="330" cy="570" rx="58" ry="72" fill="%s" %s/>' % (c["skin"], st(CW)),
         '<path d="M320,545 Q345,565 325,600" fill="none" %s/>' % st(CW * 0.45),
         '<circle cx="318" cy="640" r="16" fill="#ffd23f" %s/>' % st(10)]
    lw = CW * 0.8
    if kind in ("sad", "angry", "confused"):
        # the shared brows and mouth; the eyes end up behind the shades
        o.append(face(kind, 560, 720, 510, 655, 695))
    if kind == "idle":  # a sneer: one lip corner pulled up, brows low and flat
        o.append('<path d="M470,430 L620,445 M660,450 L800,425" fill="none" %s/>' % st(lw * 1.1))
        o.append('<path d="M585,700 Q640,712 695,684 Q712,672 722,650" fill="none" %s/>' % st(lw))
    elif kind == "sly":  # the tray's look: the sneer under one cocked brow
        o.append('<path d="M470,440 Q540,380 620,420 M660,450 L800,425" fill="none" %s/>' % st(lw * 1.1))
        o.append('<path d="M585,700 Q640,712 695,684 Q712,672 722,650" fill="none" %s/>' % st(lw))
        o.append('<path d="M712,640 L735,668" fill="none" %s/>' % st(lw * 0.7))
    if kind in ("idle", "sly"):  # one tooth shows under the raised lip
        o.append('<path d="M672,694 L690,712 L704,684 Z" fill="#ffffff" %s/>' % st(10))
    elif kind == "happy":  # smug grin
        o.append('<path d="M470,440 Q545,410 620,440 M660,440 Q735,405 805,430" fill="none" %s/>' % st(lw))
        o.append('<path d="M580,665 Q660,700 745,640 Q730,760 620,735 Q580,722 580,665 Z" fill="#8a2332" %s/>' % st(lw))
        o.append('<path d="M592,675 Q660,700 735,655 L728,682 Q660,715 598,695 Z" fill="#ffffff"/>')
    elif kind == "scared":  # running for it: brows up, mouth wide open
        o.append('<path d="M470,420 L610,380 M670,380 L800,415" fill="none" %s/>' % st(lw))
        o.append('<ellipse cx="660" cy="705" rx="58" ry="72" fill="#8a2332" %s/>' % st(lw))
        o.append('<ellipse cx="660" cy="740" rx="32" ry="22" fill="#ff7b8a"/>')
    if kind == "confused":  # the shades slip down his nose
        o.append(goon_shades(48, -6))
    else:
        o.append(goon_shades())
    if kind == "sad":
        o.append('<path d="M520,585 Q510,620 500,640 A22,22 0 1 0 540,640 Q530,620 520,585 Z" fill="#6cc6ff" %s/>' % st(CW * 0.45))
    if kind == "scared":
        o.append(sweat(820, 330, 1.2) + sweat(250, 380, 0.9))
    return "\n".join(o)


PEOPLE["Goon"] = dict(skin="#f0c29a", shirt="#34303d", shirt2="#292530", pants="#4d72aa", shoe="#f4f4f4", hair="#1e1b26",
                      hair_style="none", torso=goon_torso, head_extra=goon_head_extra, ring="#d9d3ea",
                      badge_face="sly")
GOON = PEOPLE["Goon"]


def goon_running(kind="scared"):
    """The goon mid-stride, arms flung up: the standing legs swapped for running ones."""
    c = GOON
    body = person(c, kind, "stand", "up")
    legs = []
    legs.append(tube("M450,1120 Q380,1220 300,1250 L270,1320", c["pants"], 78))
    legs.append('<path d="M190,1335 L215,1290 Q240,1270 290,1285 Q340,1300 335,1340 Q320,1365 270,1360 Z" fill="%s" %s/>' % (c["shoe"], st(CW)))
    legs.append(tube("M560,1120 Q660,1180 700,1300", c["pants"], 78))
    legs.append('<path d="M640,1380 L645,1315 Q665,1290 715,1300 Q775,1310 790,1340 Q795,1380 765,1380 Z" fill="%s" %s/>' % (c["shoe"], st(CW)))
    body = body.replace(person_legs(c, "stand"), "\n".join(legs))
    # back arm thrown up behind him
    body = body.replace(tube("M370,920 Q300,1010 305,1110", c["shirt2"], 80), tube("M370,920 Q280,880 250,780", c["shirt2"], 80))
    body = body.replace('<circle cx="305" cy="1125" r="46"', '<circle cx="245" cy="760" r="46"')
    return body


# ---------------------------------------------------------------- the hero
def hero_torso(c):
    # zipped sports jacket: ribbed collar and hem, white piping, a star patch
    return "\n".join([
        '<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
        '<path d="M455,860 Q560,900 650,870 L660,915 Q560,945 455,905 Z" fill="#f4f1ea" %s/>' % st(CW * 0.6),
        '<path d="M575,925 L582,1170" fill="none" %s/>' % st(14, "#f4f1ea"),
        '<path d="M600,930 L606,1130" fill="none" %s/>' % st(8, "#f7b733"),
        '<rect x="335" y="1120" width="330" height="52" rx="22" fill="#f4f1ea" %s/>' % st(CW * 0.6),
        '<path d="M345,1146 L655,1146" %s/>' % st(10, c["shirt"]),
        '<circle cx="450" cy="990" r="52" fill="#f7b733" %s/>' % st(CW * 0.6),
        '<polygon points="%s" fill="#ffffff" %s/>' % (star_points(450, 992, 34, 15), st(8)),
    ])


def hero_hair(c):
    # a brave swept-up quiff
    return "\n".join([
        '<path d="M190,580 C140,330 290,200 470,190 C520,120 660,100 780,160 C740,180 720,200 720,220 '
        'C800,230 850,300 840,420 C790,370 720,350 640,360 C540,372 440,390 360,440 C320,470 305,530 305,600 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M520,180 Q600,140 690,160" fill="none" %s opacity="0.4"/>' % st(16, "#c58a5a"),
    ])


def hero_body_extra(c, pose, arm):
    # white piping down the front sleeve
    if arm == "down":
        return '<path d="M648,940 Q696,1000 700,1058" fill="none" %s/>' % st(14, "#f4f1ea")
    return '<path d="M640,940 Q712,960 744,928" fill="none" %s/>' % st(14, "#f4f1ea")


def hero_head_extra(c, kind):
    o = []
    if kind in ("idle", "happy"):  # firm, confident brows
        o.append('<path d="M490,430 Q550,405 615,425 M665,420 Q730,400 795,418" fill="none" %s/>' % st(CW * 1.05))
    o.append('<path d="M650,800 Q665,815 680,800" fill="none" %s/>' % st(CW * 0.4))
    return "\n".join(o)


PEOPLE["Hero"] = dict(skin="#f5c294", shirt="#e8433a", shirt2="#c9302a", pants="#2f3b57", shoe="#4a3a32", hair="#4a2c1a",
                      hair_style=hero_hair, torso=hero_torso, body_extra=hero_body_extra, head_extra=hero_head_extra,
                      ring="#ffd2c8")


# ---------------------------------------------------------------- the police dog
POLICE_DOG = dict(fur="#c8874a", fur2="#3b2f33", light="#f3dcb5", ear="#3b2f33", collar="#2d4f9e", ring="#cfe0ff")


def police_dog(kind="idle"):
    """A shepherd: the shared dog with upright ears, a dark saddle and a police harness with a badge."""
    c = POLICE_DOG
    body = dog(kind, c=c)
    floppy = '<path d="M395,700 C330,720 300,860 350,960 C380,1010 440,990 450,930 L470,740 Z" fill="%s" %s/>' % (c["ear"], st(CW))
    flap = '<path d="M565,560 C600,500 680,520 690,560 C660,600 620,610 600,640 Z" fill="%s" %s/>' % (c["ear"], st(CW * 0.8))
    droop = kind == "sad"
    if droop:  # sad ears fold back
        back_ear = '<path d="M400,640 Q300,560 250,620 Q300,700 420,720 Z" fill="%s" %s/>' % (c["ear"], st(CW))
        front_ear = '<path d="M560,560 Q470,450 420,500 Q450,590 540,640 Z" fill="%s" %s/>' % (c["ear"], st(CW * 0.9))
    else:
        back_ear = ('<path d="M420,640 Q400,470 430,360 Q520,420 560,560 Z" fill="%s" %s/>'
                    '<path d="M450,590 Q440,500 452,430 Q500,470 515,560 Z" fill="#e8a0a0"/>' % (c["ear"], st(CW)))
        front_ear = ('<path d="M590,560 Q630,410 700,330 Q770,430 760,580 Z" fill="%s" %s/>'
                     '<path d="M630,545 Q660,450 700,400 Q735,470 728,550 Z" fill="#e8a0a0"/>' % (c["ear"], st(CW * 0.9)))
    body = body.replace(floppy, back_ear).replace(flap, front_ear)
    # the shepherd's dark cap on the head
    cap = '<path d="M400,690 Q450,560 600,540 Q700,540 760,600 Q680,620 620,680 Q520,700 400,690 Z" fill="%s" opacity="0.9"/>' % c["fur2"]
    body = body.replace('<ellipse cx="720" cy="700" rx="70" ry="60" fill="%s"/>' % c["light"],
                        cap + '<ellipse cx="720" cy="710" rx="60" ry="46" fill="%s"/>' % c["light"])
    harness = "\n".join([
        '<path d="M300,1060 Q420,990 560,1000 Q620,1010 640,1060 L620,1250 Q470,1290 320,1240 Q260,1150 300,1060 Z" fill="#2d4f9e" %s/>' % st(CW),
        '<path d="M290,1150 Q450,1120 630,1160" fill="none" %s/>' % st(30, "#d8f24a"),
        '<path d="M615,1030 Q700,1130 660,1260" fill="none" %s/>' % st(34 + CW),
        '<path d="M615,1030 Q700,1130 660,1260" fill="none" %s/>' % st(34, "#2d4f9e"),
        '<path d="M430,1080 L520,1080 L520,1150 Q520,1200 475,1220 Q430,1200 430,1150 Z" fill="#ffd23f" %s/>' % st(CW * 0.7),
        '<polygon points="%s" fill="#f29e1f"/>' % star_points(475, 1140, 32, 14),
    ])
    collar = tube("M560,1010 Q640,1060 730,1010", c["collar"], 40)
    body = body.replace(collar, harness + "\n" + collar)
    if kind == "angry":  # barking: the growl shows
        body += '<path d="M900,900 Q940,930 930,980 M940,860 Q1000,920 980,1010" fill="none" %s/>' % st(CW * 0.8)
    return body


def police_dog_badge():
    """Head over harnessed shoulders, the shoulders' lower edge on the badge's circle."""
    c = POLICE_DOG
    full = police_dog("happy")
    head = full[full.index('<path d="M420,640'):]  # the back ear, head and face
    yb = 490 + math.sqrt(410 ** 2 - 280 ** 2)
    o = ['<path d="M220,%g Q230,700 500,690 Q770,700 780,%g A410,410 0 0 1 220,%g Z" fill="#2d4f9e" %s/>' % (yb, yb, yb, st(32)),
         '<path d="M240,800 Q500,740 760,800" fill="none" %s/>' % st(26, "#d8f24a"),
         '<path d="M450,790 L550,790 L550,850 Q550,885 500,900 Q450,885 450,850 Z" fill="#ffd23f" %s/>' % st(24),
         '<polygon points="%s" fill="#f29e1f"/>' % star_points(500, 842, 30, 13),
         '<g transform="translate(500,470) scale(0.72) translate(-620,-800)">%s</g>' % (
             tube("M520,1000 Q640,1070 760,1000", c["collar"], 40) + head)]
    return "\n".join(o)


FIGURES["PoliceDog"] = lambda kind, pose="stand", arm="down": police_dog(kind)
BADGES["PoliceDog"] = police_dog_badge


# ---------------------------------------------------------------- the cat
CAT = dict(fur="#f59a3c", stripe="#c9641e", light="#fff1dc", pink="#ff9fb0", ring="#ffe0bf")


def cat_ear(x, y, rot, c):
    return ('<g transform="translate(%g,%g) rotate(%g)">'
            '<path d="M-80,40 Q-40,-150 10,-170 Q60,-120 80,40 Z" fill="%s" %s/>'
            '<path d="M-40,20 Q-15,-90 10,-110 Q38,-70 45,20 Z" fill="%s"/>'
            '</g>' % (x, y, rot, c["fur"], st(CW), c["pink"]))


def cat_head(kind, c=CAT):
    """The cat's head, centred on (560, 860), looking right."""
    o = []
    ears = {"idle": (-18, 14), "happy": (-12, 10), "sad": (-42, 38), "angry": (-80, 84), "confused": (-18, 40)}[kind]
    o.append(cat_ear(420, 680, ears[0], c))
    o.append(cat_ear(660, 665, ears[1], c))
    o.append('<ellipse cx="560" cy="860" rx="250" ry="225" fill="%s" %s/>' % (c["fur"], st(CW)))
    # tabby M on the forehead and cheek stripes
    o.append('<path d="M520,660 L535,735 M590,652 L592,730 M650,662 L635,735" fill="none" %s/>' % st(22, c["stripe"]))
    o.append('<path d="M320,820 L390,835 M318,880 L385,880" fill="none" %s/>' % st(20, c["stripe"]))
    o.append('<ellipse cx="690" cy="960" rx="130" ry="88" fill="%s"/>' % c["light"])
    if kind == "idle":
        o.append(face("idle", 590, 735, 840, 690, 985, k=0.72).split("\n<path")[0])
        o.append('<path d="M650,975 Q670,1005 695,980 Q720,1005 740,975" fill="none" %s/>' % st(CW * 0.6))
    else:
        o.append(face(kind, 590, 735, 840, 690, 1000, k=0.72))
    o.append('<path d="M672,935 L718,935 L695,962 Z" fill="%s" %s/>' % (c["pink"], st(CW * 0.5)))
    # whiskers
    o.append('<path d="M770,950 L860,930 M772,975 L866,985 M600,955 L520,940 M602,978 L520,990" fill="none" %s/>' % st(9))
    if kind == "angry":
        o.append(angry_mark(700, 690, 0.75))
    if kind == "confused":
        o.append(sweat(800, 700, 1.0))
    return "\n".join(o)


def cat(kind="idle", c=CAT):
    """An orange tabby sitting up, looking right; each mood shows in the tail and the ears too."""
    o = ['<ellipse cx="520" cy="1380" rx="250" ry="20" fill="#000000" opacity="0.14"/>']
    tails = {
        "idle": "M330,1340 Q160,1330 170,1180 Q180,1060 250,1040",
        "happy": "M330,1300 Q200,1200 220,1000 Q230,900 310,890",
        "sad": "M330,1360 Q200,1370 130,1370 Q90,1365 80,1340",
        "angry": "M330,1250 Q240,1130 250,950 Q255,880 230,840",
        "confused": "M330,1300 Q180,1250 200,1120 Q220,1030 300,1050 Q330,1100 280,1120",
    }
    tw = 110 if kind == "angry" else 74
    o.append(tube(tails[kind], c["fur"], tw))
    if kind == "angry":  # bristling
        o.append('<path d="M215,960 L170,935 M212,1040 L160,1040 M300,1000 L340,975 M300,900 L340,880" fill="none" %s/>' % st(16))
    o.append('<path d="%s" fill="none" %s stroke-dasharray="30 60"/>' % (tails[kind], st(30, c["stripe"])))
    # sitting body
    o.append('<path d="M340,1380 Q300,1180 380,1060 Q440,980 560,990 Q680,1000 720,1120 Q760,1260 700,1380 Z" fill="%s" %s/>' % (c["fur"], st(CW)))
    o.append('<path d="M380,1120 Q420,1110 440,1140 M360,1210 Q400,1200 425,1230" fill="none" %s/>' % st(22, c["stripe"]))
    o.append('<path d="M560,1060 Q680,1080 690,1220 Q680,1330 600,1340 Q560,1250 560,1060 Z" fill="%s"/>' % c["light"])
    # front paws
    for x in (540, 650):
        o.append('<ellipse cx="%d" cy="1360" rx="66" ry="40" fill="%s" %s/>' % (x, c["light"], st(CW)))
        o.append('<path d="M%d,1345 L%d,1372 M%d,1345 L%d,1372" fill="none" %s/>' % (x - 15, x - 15, x + 15, x + 15, st(10)))
    o.append(cat_head(kind, c))
    return "\n".join(o)


def cat_badge():
    return '<g transform="translate(500,500) scale(1.05) translate(-560,-880)">%s</g>' % cat_head("happy")


FIGURES["Cat"] = lambda kind, pose="stand", arm="down": cat(kind)
BADGES["Cat"] = cat_badge


# ---------------------------------------------------------------- the alley
# One-point perspective: the alley runs away from us to a far opening. A wall point at depth z
# (1 = the panel's near edge, ALLEY_FAR = the far end) and height Y (world units, 0 = eye level,
# ALLEY_GROUND = the ground) lands at (500 +- 483 / z, VPY + Y / z).
VPX, VPY = 500, 380
ALLEY_FAR = 2.68
ALLEY_GROUND = 440
ALLEY_TOP = -520


def wall_pt(side, z, y):
    return (VPX + side * 483.0 / z, VPY + y / z)


# The picture's inner edge: scenery that runs out of the picture is cut here (nothing else clips it).
EDGE = (17.0, 17.0, 983.0, 743.0)


def clip_poly(pts):
    """The polygon cut to the picture's inner edge (Sutherland-Hodgman)."""
    x0, y0, x1, y1 = EDGE
    planes = ((0, x0, 1), (0, x1, -1), (1, y0, 1), (1, y1, -1))
    for axis, lim, sign in planes:
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            cin = (cur[axis] - lim) * sign >= 0
            pin = (prev[axis] - lim) * sign >= 0
            if cin != pin:
                t = (lim - prev[axis]) / (cur[axis] - prev[axis])
                out.append((prev[0] + t * (cur[0] - prev[0]), prev[1] + t * (cur[1] - prev[1])))
            if cin:
                out.append(cur)
        pts = out
        if not pts:
            break
    return pts


def clip_seg(p, q):
    """The segment p-q cut to the picture's inner edge, or None (Liang-Barsky)."""
    x0, y0, x1, y1 = EDGE
    dx, dy = q[0] - p[0], q[1] - p[1]
    t0, t1 = 0.0, 1.0
    for pp, qq in ((-dx, p[0] - x0), (dx, x1 - p[0]), (-dy, p[1] - y0), (dy, y1 - p[1])):
        if pp == 0:
            if qq < 0:
                return None
            continue
        t = qq / pp
        if pp < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 > t1:
        return None
    return (p[0] + t0 * dx, p[1] + t0 * dy), (p[0] + t1 * dx, p[1] + t1 * dy)


def seg_d(p, q):
    c = clip_seg(p, q)
    return "" if c is None else "M%.1f,%.1f L%.1f,%.1f" % (c[0] + c[1])


def pts_str(pts):
    return " ".join("%.1f,%.1f" % p for p in pts)


def wall_quad(side, z0, z1, y0, y1):
    pts = [wall_pt(side, z0, y0), wall_pt(side, z1, y0), wall_pt(side, z1, y1), wall_pt(side, z0, y1)]
    return pts_str(clip_poly(pts))


def brick_wall(side, base, mortar, dark):
    """A side wall of the alley, bricks shrinking into the distance."""
    o = ['<polygon points="%s" fill="%s"/>' % (wall_quad(side, 0.95, ALLEY_FAR, ALLEY_TOP, ALLEY_GROUND), base)]
    rows = []
    joints = []
    shade = []
    h = 30
    y = ALLEY_GROUND
    row = 0
    while y > ALLEY_TOP:
        y2 = y - h
        a, b = wall_pt(side, 0.95, y2), wall_pt(side, ALLEY_FAR, y2)
        rows.append(seg_d(a, b))
        z = 0.95 + (0.06 if row % 2 else 0.0)
        k = 0
        while z < ALLEY_FAR:
            p, q = wall_pt(side, z, y), wall_pt(side, z, y2)
            joints.append(seg_d(p, q))
            z2 = z + 0.12
            if (row * 7 + k * 3) % 11 == 0 and z2 < ALLEY_FAR:
                shade.append('<polygon points="%s" fill="%s"/>' % (wall_quad(side, z + 0.01, z2 - 0.01, y - 3, y2 + 3), dark))
            z = z2
            k += 1
        y = y2
        row += 1
    o += shade
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (" ".join(rows), mortar))
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5"/>' % (" ".join(joints), mortar))
    # the wall gets darker with distance
    for i, z in enumerate((1.8, 2.2)):
        o.append('<polygon points="%s" fill="#2a1f3d" opacity="%g"/>' % (wall_quad(side, z, ALLEY_FAR, ALLEY_TOP, ALLEY_GROUND), 0.12))
    # coping along the roof line
    o.append('<polygon points="%s" fill="#8a6f6a" %s/>' % (wall_quad(side, 0.95, ALLEY_FAR, ALLEY_TOP, ALLEY_TOP + 30), st(5)))
    # base of the wall: a dark kerb
    o.append('<polygon points="%s" fill="#5a3e44"/>' % wall_quad(side, 0.95, ALLEY_FAR, ALLEY_GROUND - 40, ALLEY_GROUND))
    o.append('<path d="%s" fill="none" %s/>' % (seg_d(wall_pt(side, 0.95, ALLEY_GROUND), wall_pt(side, ALLEY_FAR, ALLEY_GROUND)), st(5)))
    return "\n".join(o)


def wall_window(side, z0, z1, y0, y1, lit=True):
    o = ['<polygon points="%s" fill="#7a4a3a" %s/>' % (wall_quad(side, z0 - 0.04, z1 + 0.04, y0 - 24, y1 + 24), st(5)),
         '<polygon points="%s" fill="%s" %s/>' % (wall_quad(side, z0, z1, y0, y1), "#ffd27a" if lit else "#3b3a5c", st(5))]
    zm = (z0 + z1) / 2.0
    ym = (y0 + y1) / 2.0
    p, q = wall_pt(side, zm, y0), wall_pt(side, zm, y1)
    r, t = wall_pt(side, z0, ym), wall_pt(side, z1, ym)
    o.append('<path d="M%.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f" fill="none" %s/>' % (p + q + r + t + (st(7, "#7a4a3a"),)))
    if lit:  # a warm curtain and a potted plant
        o.append('<polygon points="%s" fill="#ff8f6b" opacity="0.8"/>' % wall_quad(side, z0 + 0.01, z0 + (z1 - z0) * 0.3, y0 + 4, y1 - 4))
    # sill
    o.append('<polygon points="%s" fill="#c9b8a8" %s/>' % (wall_quad(side, z0 - 0.08, z1 + 0.08, y1 + 24, y1 + 48), st(5)))
    return "\n".join(o)


def back_door(side, z0, z1, y0):
    y1 = ALLEY_GROUND
    o = ['<polygon points="%s" fill="#5a3e44" %s/>' % (wall_quad(side, z0 - 0.05, z1 + 0.05, y0 - 30, y1), st(5)),
         '<polygon points="%s" fill="#4f7f8f" %s/>' % (wall_quad(side, z0, z1, y0, y1), st(5))]
    for f in (0.25, 0.55):
        yy = y0 + (y1 - y0) * f
        o.append('<polygon points="%s" fill="#3f6b7a" %s/>' % (wall_quad(side, z0 + 0.05, z1 - 0.05, yy, yy + 80), st(4)))
    knob = wall_pt(side, z0 + 0.06, y0 + (y1 - y0) * 0.52)
    o.append('<circle cx="%.1f" cy="%.1f" r="8" fill="#ffd23f" %s/>' % (knob + (st(4),)))
    return "\n".join(o)


def wall_lamp(side, z, y):
    x0, y0 = wall_pt(side, z, y)
    d = -side
    o = ['<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" fill="none" %s/>' % (x0, y0, x0 + d * 40, y0 - 10, x0 + d * 50, y0 + 12, st(9, "#3c3848")),
         '<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" fill="#3c3848" %s/>' % (x0 + d * 22, y0 + 12, x0 + d * 78, y0 + 12, x0 + d * 50, y0 - 8, st(5)),
         '<ellipse cx="%.1f" cy="%.1f" rx="18" ry="12" fill="#fff4b0" %s/>' % (x0 + d * 50, y0 + 18, st(4))]
    return "\n".join(o), (x0 + d * 50, y0 + 18)


def lamp_glow(x, y, ground_y, w):
    return "\n".join([
        '<circle cx="%.1f" cy="%.1f" r="70" fill="#ffe9a0" opacity="0.25"/>' % (x, y),
        '<circle cx="%.1f" cy="%.1f" r="38" fill="#fff4c0" opacity="0.35"/>' % (x, y),
        '<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="#ffe9a0" opacity="0.16"/>' % (
            x - 14, y, x + 14, y, x + w, ground_y, x - w, ground_y),
        '<ellipse cx="%.1f" cy="%.1f" rx="%g" ry="%g" fill="#ffe9a0" opacity="0.2"/>' % (x, ground_y, w, w * 0.22)])


def far_city():
    """What shows at the far end of the alley: a dusk sky over the street beyond."""
    x0, y0 = wall_pt(-1, ALLEY_FAR, ALLEY_TOP)
    x1, y1 = wall_pt(1, ALLEY_FAR, ALLEY_GROUND)
    o = ['<rect x="%.1f" y="17" width="%.1f" height="%.1f" fill="url(#dusk)"/>' % (x0 - 2, x1 - x0 + 4, y1 - 17),
         '<circle cx="560" cy="330" r="46" fill="#ffe08a" opacity="0.9"/>',
         '<circle cx="560" cy="330" r="70" fill="#ffe08a" opacity="0.25"/>',
         '<path d="M360,150 Q390,136 420,150 Q440,140 460,152" fill="none" %s opacity="0.7"/>' % st(8, "#ffc2a8")]
    # skyline across the street
    blds = [(322, 360, 300), (360, 410, 250), (410, 450, 330), (450, 520, 280), (520, 560, 360), (560, 620, 300), (620, 680, 340)]
    for bx0, bx1, top in blds:
        o.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#6b4f86" %s/>' % (bx0, top, bx1 - bx0, int(y1 - top), st(4, "#4a3866")))
        for wy in range(top + 14, int(y1) - 40, 26):
            for wx in range(bx0 + 8, bx1 - 10, 16):
                if (wx * 3 + wy) % 7 < 3:
                    o.append('<rect x="%d" y="%d" width="8" height="12" fill="#ffd27a"/>' % (wx, wy))
    # the street beyond and a far lamp post
    o.append('<rect x="%.1f" y="%.1f" width="%.1f" height="26" fill="#8a7aa0" %s/>' % (x0, y1 - 26, x1 - x0, st(4, "#4a3866")))
    o.append('<path d="M430,%.1f L430,%.1f Q430,%.1f 450,%.1f" fill="none" %s/>' % (y1 - 20, y1 - 150, y1 - 165, y1 - 165, st(6, "#3c3848")))
    o.append('<circle cx="452" cy="%.1f" r="9" fill="#fff4b0"/><circle cx="452" cy="%.1f" r="22" fill="#fff4b0" opacity="0.3"/>' % (y1 - 160, y1 - 160))
    return "\n".join(o)


def dumpster(x, y, s=1.0):
    """A green dumpster, bottom centre at (x, y)."""
    def P(px, py):
        return "%.1f,%.1f" % (x + px * s, y + py * s)
    o = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000000" opacity="0.2"/>' % (x, y, 100 * s, 12 * s),
         '<polygon points="%s" fill="#3f8f5a" %s/>' % (" ".join([P(-90, -10), P(90, -10), P(100, -120), P(-100, -120)]), st(5)),
         '<polygon points="%s" fill="#2f7548" %s/>' % (" ".join([P(-108, -120), P(108, -120), P(112, -140), P(-112, -140)]), st(5)),
         # lid propped open, with a bin bag and a fish bone peeking out
         '<path d="M%s Q%s %s" fill="#1f2430" %s/>' % (P(-60, -140), P(-20, -185), P(40, -140), st(5)),
         '<polygon points="%s" fill="#347a4c" %s/>' % (" ".join([P(-112, -140), P(112, -140), P(80, -200), P(-96, -190)]), st(5)),
         '<path d="M%s L%s M%s L%s" fill="none" %s/>' % (P(-60, -100), P(-60, -30), P(60, -100), P(60, -30), st(5, "#2a6640")),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#ffd23f" %s/>' % (x - 22 * s, y - 85 * s, 44 * s, 20 * s, 4 * s, st(4)),
         '<circle cx="%g" cy="%g" r="%g" fill="#3c3848" %s/>' % (x - 70 * s, y - 4 * s, 11 * s, st(4)),
         '<circle cx="%g" cy="%g" r="%g" fill="#3c3848" %s/>' % (x + 70 * s, y - 4 * s, 11 * s, st(4))]
    return "\n".join(o)


def trash_can(x, y, s=1.0, lid_off=False):
    o = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000000" opacity="0.2"/>' % (x, y, 46 * s, 8 * s),
         '<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#a7acbd" %s/>' % (
             x - 34 * s, y, x + 34 * s, y, x + 40 * s, y - 100 * s, x - 40 * s, y - 100 * s, st(5))]
    for dx in (-18, 0, 18):
        o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (x + dx * s, y - 10 * s, x + dx * 1.1 * s, y - 90 * s, st(3, "#7d8296")))
    if lid_off:
        o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#5b5f72" %s/>' % (x, y - 100 * s, 40 * s, 9 * s, st(4)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g" fill="#2c2c3c" %s/>' % (x - 30 * s, y - 100 * s, x, y - 140 * s, x + 30 * s, y - 100 * s, st(4)))
    else:
        o.append('<path d="M%g,%g Q%g,%g %g,%g Z" fill="#b9bdcc" %s/>' % (x - 46 * s, y - 100 * s, x, y - 128 * s, x + 46 * s, y - 100 * s, st(5)))
        o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#7d8296" %s/>' % (x - 10 * s, y - 128 * s, 20 * s, 10 * s, 4 * s, st(4)))
    return "\n".join(o)


def bin_bag(x, y, s=1.0, c="#3a3a55"):
    return ('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g L%g,%g L%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="%s" %s/>'
            '<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s opacity="0.5"/>' % (
                x - 50 * s, y, x - 65 * s, y - 50 * s, x - 20 * s, y - 75 * s, x - 8 * s, y - 80 * s, x - 14 * s, y - 98 * s,
                x - 4 * s, y - 92 * s, x + 8 * s, y - 100 * s, x + 12 * s, y - 80 * s, x + 62 * s, y - 60 * s, x + 55 * s, y,
                x - 50 * s, y, c, st(5),
                x - 30 * s, y - 50 * s, x - 20 * s, y - 62 * s, x - 5 * s, y - 66 * s, st(5, "#8f8fb8")))


def boxes(x, y, s=1.0):
    o = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000000" opacity="0.2"/>' % (x, y, 80 * s, 9 * s),
         '<rect x="%g" y="%g" width="%g" height="%g" fill="#c98a4b" %s/>' % (x - 70 * s, y - 70 * s, 95 * s, 70 * s, st(5)),
         '<path d="M%g,%g L%g,%g" fill="none" %s/>' % (x - 70 * s, y - 50 * s, x + 25 * s, y - 50 * s, st(6, "#e8c48e")),
         '<rect x="%g" y="%g" width="%g" height="%g" fill="#d9a064" %s/>' % (x - 20 * s, y - 130 * s, 80 * s, 60 * s, st(5)),
         '<path d="M%g,%g L%g,%g L%g,%g" fill="none" %s/>' % (x - 20 * s, y - 130 * s, x - 40 * s, y - 150 * s, x - 5 * s, y - 150 * s, st(5)),
         '<rect x="%g" y="%g" width="%g" height="%g" fill="#b77a3e" %s/>' % (x + 28 * s, y - 55 * s, 50 * s, 55 * s, st(5))]
    return "\n".join(o)


def fire_escape(side, z0, z1, y0):
    """A ladder and landing bolted to the wall."""
    o = []
    a, b = wall_pt(side, z0, y0), wall_pt(side, z1, y0)
    c, d = wall_pt(side, z1 - 0.1, y0 + 26), wall_pt(side, z0 - 0.1, y0 + 26)
    o.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="#3c3848" %s/>' % (a + b + c + d + (st(4),)))
    rail = [wall_pt(side, z0 - 0.1, y0 - 70), wall_pt(side, z1 - 0.1, y0 - 70)]
    o.append('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" %s/>' % (rail[0] + rail[1] + (st(6, "#3c3848"),)))
    for i in range(7):
        z = z0 - 0.1 + (z1 - z0) * i / 6.0
        p, q = wall_pt(side, z, y0 - 70), wall_pt(side, z, y0 + 26)
        o.append('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" %s/>' % (p + q + (st(4, "#3c3848"),)))
    # ladder down from the landing
    zl = z1 - 0.25
    p1, p2 = wall_pt(side, zl, y0 + 26), wall_pt(side, zl, y0 + 260)
    q1, q2 = wall_pt(side, zl + 0.12, y0 + 26), wall_pt(side, zl + 0.12, y0 + 260)
    o.append('<path d="M%.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f" fill="none" %s/>' % (p1 + p2 + q1 + q2 + (st(6, "#3c3848"),)))
    for i in range(1, 8):
        yy = y0 + 26 + 234 * i / 8.0
        p, q = wall_pt(side, zl, yy), wall_pt(side, zl + 0.12, yy)
        o.append('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" %s/>' % (p + q + (st(4, "#3c3848"),)))
    return "\n".join(o)


def pipe(side, z, y0, y1):
    # stops short of the picture's edges so its round caps stay inside
    p, q = wall_pt(side, z, y0), wall_pt(side, z, y1)
    p, q = (p[0], max(p[1], EDGE[1] + 12)), (q[0], min(q[1], EDGE[3] - 12))
    return ('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" %s/>'
            '<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" %s/>' % (p + q + (st(22),) + p + q + (st(12, "#8a9aab"),)))


def graffiti(side, z0, z1, y0, y1):
    """A cheerful paint splash on the wall: a heart and a star, nothing written."""
    o = ['<polygon points="%s" fill="#4fc1e9" opacity="0.85"/>' % wall_quad(side, z0, z1, y0, y1)]
    zm, ym = (z0 + z1) / 2.0, (y0 + y1) / 2.0
    x, y = wall_pt(side, zm, ym)
    s = (y1 - y0) / zm / 2.2
    o.append('<path d="%s" fill="#ff6f91" %s/>' % (heart_path(x - s * 0.6 * side, y, s * 0.55), st(4)))
    o.append('<polygon points="%s" fill="#ffd23f" %s/>' % (star_points(x + s * 0.7 * side, y - s * 0.1, s * 0.55, s * 0.24), st(4)))
    return "\n".join(o)


def alley_scene():
    """The back alley at dusk, with free ground in the middle and along both edges."""
    o = ['<defs><linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#5b4a9a"/><stop offset="0.55" stop-color="#ff8f7a"/><stop offset="1" stop-color="#ffcf8a"/>'
         '</linearGradient>'
         '<linearGradient id="asphalt" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#6f6384"/><stop offset="1" stop-color="#8a7a92"/></linearGradient></defs>']
    o.append('<rect x="17" y="17" width="966" height="726" fill="url(#dusk)"/>')
    o.append(far_city())
    o.append(brick_wall(-1, "#c0604a", "#8a3f35", "#a94f3e"))
    o.append(brick_wall(1, "#b85a48", "#843c33", "#a04a3c"))
    # ground
    gl, gr = wall_pt(-1, ALLEY_FAR, ALLEY_GROUND), wall_pt(1, ALLEY_FAR, ALLEY_GROUND)
    nl, nr = wall_pt(-1, 0.95, ALLEY_GROUND), wall_pt(1, 0.95, ALLEY_GROUND)
    o.append('<polygon points="%s" fill="url(#asphalt)"/>' % pts_str(clip_poly([gl, gr, nr, nl])))
    # a drain channel down the middle, a puddle, a manhole, cracks
    o.append('<ellipse cx="560" cy="725" rx="110" ry="16" fill="#9fb5e8" opacity="0.55"/>')
    o.append('<path d="M500,720 Q540,712 590,716" fill="none" %s opacity="0.7"/>' % st(4, "#ffffff"))
    o.append('<ellipse cx="430" cy="600" rx="44" ry="11" fill="#5b5070" %s/>' % st(4))
    o.append('<path d="M400,600 L460,600 M415,594 L445,606" fill="none" %s opacity="0.6"/>' % st(3, "#3c3848"))
    o.append('<path d="M640,630 L660,645 L650,660 M300,700 L330,690 L350,700" fill="none" %s opacity="0.4"/>' % st(3))
    # left wall: a lit window, the fire escape, a pipe, a paint splash
    o.append(wall_window(-1, 1.35, 1.75, -330, -170))
    o.append(wall_window(-1, 2.05, 2.4, -330, -170, lit=False))
    o.append(fire_escape(-1, 1.95, 2.55, -60))
    o.append(pipe(-1, 1.18, ALLEY_TOP, ALLEY_GROUND))
    o.append(graffiti(-1, 1.4, 1.85, 60, 250))
    # right wall: the back door under a lamp, a window, a pipe
    o.append(wall_window(1, 1.3, 1.65, -360, -200))
    o.append(back_door(1, 1.9, 2.3, 80))
    lamp_svg, lamp_at = wall_lamp(1, 2.1, 30)
    o.append(pipe(1, 1.75, ALLEY_TOP, ALLEY_GROUND))
    o.append(lamp_svg)
    # bins along the walls, behind the play area
    o.append(boxes(*wall_pt(-1, 2.5, ALLEY_GROUND - 10), s=0.5))
    o.append(bin_bag(*wall_pt(-1, 2.3, ALLEY_GROUND - 10), s=0.55))
    o.append(dumpster(*wall_pt(-1, 1.95, ALLEY_GROUND - 20), s=0.85))
    o.append(trash_can(*wall_pt(1, 2.45, ALLEY_GROUND - 12), s=0.6))
    o.append(trash_can(*wall_pt(1, 1.5, ALLEY_GROUND - 18), s=0.85, lid_off=True))
    o.append(bin_bag(*wall_pt(1, 1.62, ALLEY_GROUND - 10), s=0.6, c="#4a4a6a"))
    # dusk settles over the bricks; the lamp and the windows still glow
    o.append('<rect x="17" y="17" width="966" height="726" fill="#3a2a6a" opacity="0.14"/>')
    o.append(lamp_glow(lamp_at[0], lamp_at[1], 640, 110))
    # dusk: warm light from the far end, cool shadow at the front
    o.append('<polygon points="%.1f,%.1f %.1f,%.1f 983,743 17,743" fill="#ffb27a" opacity="0.1"/>' % (gl + gr))
    return "\n".join(o)


# ---------------------------------------------------------------- story pictures
S = 0.183  # a placed piece's scale in the frame


def music_note(x, y, s=1.0, color="#ffd23f"):
    return ('<path d="M%g,%g L%g,%g L%g,%g" fill="none" %s/>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s transform="rotate(-20,%g,%g)"/>' % (
                x + 14 * s, y + 20 * s, x + 14 * s, y - 40 * s, x + 36 * s, y - 28 * s, st(6 * s),
                x, y + 22 * s, 16 * s, 11 * s, color, st(5 * s), x, y + 22 * s))


def whistle_bubble(x, y):
    """The goon's catcall: a bubble of wolf-whistle notes."""
    return "\n".join([
        '<path d="M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g L%g,%g L%g,%g C%g,%g %g,%g %g,%g Z" fill="#ffffff" %s/>' % (
            x - 80, y, x - 80, y - 60, x + 80, y - 60, x + 80, y, x + 80, y + 45, x + 10, y + 50, x - 5, y + 48,
            x - 30, y + 80, x - 30, y + 44, x - 70, y + 38, x - 80, y + 20, x - 80, y, st(6)),
        music_note(x - 36, y - 4, 0.9, "#ff6f91"), music_note(x + 22, y - 12, 1.0, "#8b5cf6"),
        '<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
            x - 60, y + 28, x - 40, y + 14, x - 20, y + 28, x, y + 42, x + 20, y + 28, st(5, "#3d8bff"))])


def bark_burst(x, y, s=1.0):
    """A spiky 'woof' burst (shapes only)."""
    o = ['<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(x, y, 62 * s, 38 * s, 11), st(6))]
    for dx in (-18, 0, 18):
        o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (x + dx * s, y - 22 * s, x + dx * s, y + 6 * s, st(9 * s)))
        o.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + dx * s, y + 22 * s, 5 * s, INK))
    return "\n".join(o)


def dust(x, y, s=1.0):
    o = []
    for dx, dy, r in ((0, 0, 22), (30, -8, 16), (-26, -4, 15), (52, 4, 12)):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#e9e1f0" %s opacity="0.9"/>' % (x + dx * s, y + dy * s, r * s, st(4, "#b4a8c4")))
    return "\n".join(o)


def girl_backing_off():
    # hands up, fending him off
    return person("Girl", "sad", "stand", "up")


def eve_teasing(alley):
    """The goon leans in over the girl, whistling; she shrinks back. Both edges stay free."""
    gx, ox = 430, 598
    o = [alley,
         # she backs away: little lines behind her heels
         motion_lines(338, 640, 40, 3, 20, "#ffffff", 5, -1),
         place_tilted(girl_backing_off(), gx, 700, S, False, -7),
         place_tilted(person(GOON, "idle", "stand", "up"), ox, 700, S, True, -9),
         whistle_bubble(700, 420),
         exclaim(380, 400, 0.8),
         sweat(505, 470, 0.3), sweat(352, 480, 0.25)]
    return "\n".join(o)


def hero_pointing():
    return person("Hero", "idle", "stand", "up")


def finish_scene(alley):
    """The dog barks, the hero stands his ground, the goon runs for it; the girl beams."""
    o = [alley]
    # the goon bolting out to the left, dust in his wake
    o.append(motion_lines(250, 560, 90, 4, 28, "#ffffff", 6, 1))
    o.append(dust(260, 690, 1.0) + dust(320, 700, 0.7))
    o.append(place_tilted(goon_running("scared"), 150, 705, S, True, -14))
    o.append(place(police_dog("angry"), 385, 705, S, True))
    o.append(bark_burst(250, 470, 0.85))
    o.append(place(hero_pointing(), 600, 700, S, True))
    o.append(place(person("Girl", "happy"), 815, 700, S, True))
    o += [heart(760, 410, 24), heart(812, 372, 16, "#ff8fab"), heart(722, 365, 14, "#ff5c8a")]
    o.append('<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(600, 420, 22, 9), st(4)))
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd3b8"/><stop offset="1" stop-color="#e6dcff"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg)" %s/>' % st(6)]
    o += card_rays(cy=230, r=236, opacity=0.45)
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    o.append('<path d="M10,420 Q256,395 502,420 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#8a7a92" %s/>' % st(5, "#6f6384"))
    # the goon a small figure in the distance, legging it
    o.append(motion_lines(100, 372, 44, 3, 14, "#ffffff", 4, 1))
    o.append(place_tilted(goon_running("scared"), 72, 400, 0.1, True, -14))
    s = 0.24
    o.append(place(person("Hero", "happy", "stand", "up"), 160, 470, s))
    o.append(place(person("Girl", "happy", "stand", "up"), 356, 470, s, True))
    o.append(place(police_dog("happy"), 262, 496, 0.15))
    o += [heart(260, 95, 40), heart(185, 70, 22, "#ff8fab"), heart(340, 64, 26, "#ff5c8a")]
    o.append('<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(430, 150, 26, 11), st(4)))
    o.append('<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(90, 190, 18, 8), st(4)))
    return svg(512, 512, "\n".join(o))


def build_characters():
    for name in ("Goon", "Hero", "PoliceDog", "Cat"):
        write_character(name)
    # the animals' badges in their own colours (tray_icon only knows the people's and the dog's)
    write("characters/PoliceDog/tray.svg", badge(police_dog_badge(), POLICE_DOG["ring"]))
    write("characters/Cat/tray.svg", badge(cat_badge(), CAT["ring"]))


def build():
    build_characters()
    alley = alley_scene()
    write("level9/frame1.svg", panel(alley))
    write("level9/frame2.svg", panel(alley, dim=True))
    write("level9/eveTeasing.svg", panel(eve_teasing(alley)))
    write("level9/finish.svg", panel(finish_scene(alley)))
    write("level9/finish512.svg", finish512())


# What the level template is built from: the cast with its object layers, the tray from left to
# right, each frame's opening picture and drop points (frame-art pixels where a placed piece's
# feet land), the pictures the script swaps in, and the game-over picture.
# Frame 2's points sit at the alley's edges because the eve-teasing picture, which becomes frame 2's
# background, has the girl and the goon in the middle.
LEVEL = {
    "characters": {"Girl": 9, "Goon": 13, "Hero": 8, "PoliceDog": 11, "Cat": 10},
    "props": {},
    "tray": ["Girl", "Goon", "Hero", "PoliceDog", "Cat"],
    "frames": [
        {"picture": "frame1.svg", "points": {"1": (330, 690), "2": (670, 690)},
         "areas": {"1": (17, 380, 500, 743), "2": (500, 380, 983, 743)}},
        {"picture": "frame2.svg", "points": {"1": (190, 700), "2": (810, 700)},
         "areas": {"1": (17, 300, 500, 743), "2": (500, 300, 983, 743)}},
    ],
    "pictures": {"eveTeasing": "eveTeasing.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
