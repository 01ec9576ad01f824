"""Level 3, "Catch The Thief": a masked thief picks the lock of a house at night; inside, the light
comes on and the police catch him red-handed in the living room.

The thief, the police and the grandma are defined here and shared with level 4, as is the posed
body (kneeling, running, hands up) that person() in base does not draw."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)

S = 0.183  # a placed figure's scale in frame-art pixels


# ---------------------------------------------------------------- the thief
def thief_head(c):
    """Stubble, black eye mask with its knot, and a beanie: drawn under the face so the eyes and
    brows stay on top of the mask."""
    o = ['<path d="M330,760 Q520,900 790,730 Q780,820 640,858 Q470,880 330,760 Z" fill="#2b2b3a" opacity="0.13"/>']
    for x, y in ((520, 800), (570, 815), (620, 812), (680, 800), (740, 775), (600, 840), (660, 835), (550, 835)):
        o.append('<circle cx="%d" cy="%d" r="7" fill="#2b2b3a" opacity="0.45"/>' % (x, y))
    # knot tails behind the head
    o.append('<path d="M200,520 Q120,470 70,500 Q100,530 90,560 Q150,540 200,548 Z" fill="#23232f" %s/>' % st(CW * 0.7))
    o.append('<path d="M200,540 Q140,590 110,640 Q150,650 170,620 Q200,580 215,560 Z" fill="#23232f" %s/>' % st(CW * 0.7))
    # mask band with two eye holes
    o.append('<path d="M185,540 Q190,455 330,448 Q500,438 650,446 Q790,440 838,480 Q852,540 826,590 '
             'Q740,610 660,582 Q640,575 620,585 Q420,610 200,590 Z" fill="#23232f" %s/>' % st(CW * 0.8))
    for x in (560, 720):
        o.append('<ellipse cx="%d" cy="%d" rx="68" ry="66" fill="%s" %s/>' % (x, 515, c["skin"], st(CW * 0.5)))
    o.append('<path d="M260,470 Q420,452 520,458" fill="none" %s opacity="0.35"/>' % st(16, "#ffffff"))
    # beanie: crown and folded band
    o.append('<path d="M182,420 C150,190 330,120 520,118 C730,120 860,230 832,392 Z" fill="#474b5e" %s/>' % st(CW))
    o.append('<path d="M500,122 Q520,80 560,96 Q575,125 540,136" fill="#474b5e" %s/>' % st(CW * 0.8))
    for x in (300, 400, 500, 600, 700):
        o.append('<path d="M%d,%d Q%d,300 %d,%d" fill="none" %s opacity="0.5"/>' % (
            x, 190 if x in (400, 500, 600) else 250, x - 10, x - 5, 370, st(12, "#383b4b")))
    o.append('<path d="M165,470 Q480,372 848,430 L838,340 Q480,290 172,378 Z" fill="#5a5f78" %s/>' % st(CW))
    o.append('<path d="M220,400 Q480,335 800,372" fill="none" %s opacity="0.3"/>' % st(14, "#ffffff"))
    return "\n".join(o)


def thief_torso(c):
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW))]
    for y in (930, 1000, 1070, 1140):
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (340 if y < 1140 else 360, y, 660 if y < 1140 else 640, y, st(34, "#f4f1ea")))
    o.append('<rect x="325" y="850" width="350" height="330" rx="95" fill="none" %s/>' % st(CW))
    return "\n".join(o)


def sack(x, y, s=1.0, tilt=0, open_=False):
    """The loot sack, its bottom centre at (x, y), 300 * s wide."""
    o = ['<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (x, y, tilt, s),
         '<path d="M-150,-40 C-170,-200 -90,-300 -30,-320 L30,-320 C90,-300 170,-200 150,-40 Q140,0 0,0 Q-140,0 -150,-40 Z" '
         'fill="#cfa56a" %s/>' % st(CW)]
    o.append('<path d="M40,-230 L100,-200 L95,-140 L35,-160 Z" fill="#a9804a" %s/>' % st(CW * 0.6))
    o.append('<path d="M45,-215 L90,-150 M90,-210 L45,-158" fill="none" %s/>' % st(CW * 0.35))
    o.append('<path d="M-110,-60 Q-120,-180 -60,-250" fill="none" %s opacity="0.35"/>' % st(26, "#ffffff"))
    if open_:
        o.append('<ellipse cx="0" cy="-325" rx="80" ry="30" fill="#5a3f2a" %s/>' % st(CW * 0.8))
    else:
        o.append('<path d="M-40,-330 L-70,-400 Q0,-380 70,-400 L40,-330 Z" fill="#cfa56a" %s/>' % st(CW * 0.8))
        o.append('<path d="M-50,-325 Q0,-300 50,-325" fill="none" %s/>' % st(CW * 1.1, "#8a5a34"))
    o.append('</g>')
    return "\n".join(o)


def thief_back(c, pose):
    # the sack slung over the back shoulder
    return (sack(240, 1200, 0.95, -18) +
            '<path d="M300,830 Q360,860 390,930" fill="none" %s/>' % st(CW * 1.1, "#8a5a34"))


def thief_brows(c, kind):
    """The brows again, over the mask, with a pale rim so they read on the black."""
    ex1, ex2, ey, lw = 560, 720, 510, CW * 0.8
    if kind == "sad":
        d = "M%g,%g L%g,%g M%g,%g L%g,%g" % (ex1 - 48, ey - 62, ex1 + 38, ey - 92, ex2 - 38, ey - 92, ex2 + 48, ey - 62)
    elif kind == "angry":
        d = "M%g,%g L%g,%g M%g,%g L%g,%g" % (ex1 - 48, ey - 95, ex1 + 45, ey - 50, ex2 - 45, ey - 50, ex2 + 48, ey - 95)
        lw *= 1.15
    elif kind == "confused":
        d = "M%g,%g L%g,%g" % (ex1 - 42, ey - 58, ex1 + 42, ey - 58)
    elif kind == "sly":
        d = sly_brows(ex1, ex2, ey)
    else:
        return ""
    return ('<path d="%s" fill="none" %s/>' % (d, st(lw + 16, "#9aa0bb")) +
            '<path d="%s" fill="none" %s/>' % (d, st(lw)))


THIEF_LOOK = dict(skin="#f7c79a", shirt="#34384a", shirt2="#34384a", pants="#4f566f", shoe="#6b4a3a", hair="#474b5e",
                  hair_style=thief_head, torso=thief_torso, back_extra=thief_back, head_extra=thief_brows, ring="#d6d9e8",
                  badge_face="sly")
PEOPLE["Thief"] = THIEF_LOOK


def thief_badge():
    stripes = ('<path d="M212,765 L788,765" %s/>' % st(34, "#f4f1ea") +
               '<path d="M262,835 L738,835" %s/>' % st(34, "#f4f1ea"))
    inner = person_badge_inner("Thief")
    # the stripes go over the shoulders, under the head
    return inner.replace("\n", "\n" + stripes + "\n", 1)


BADGES["Thief"] = thief_badge
# the thief with his sack put down (held or dropped elsewhere in the picture)
THIEF_NO_SACK = dict(THIEF_LOOK, back_extra=None)


# ---------------------------------------------------------------- the police
def police_head(c):
    o = ['<path d="M186,600 C150,500 180,420 250,400 L340,420 L330,600 Q260,640 186,600 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
         '<path d="M760,380 Q800,420 800,470 L760,470 Z" fill="%s" %s/>' % (c["hair"], st(CW * 0.7))]
    # peaked cap: crown, band, visor and badge
    o.append('<path d="M140,330 C120,190 380,110 560,118 C780,126 920,190 890,300 Q520,250 140,330 Z" fill="#2f5fc4" %s/>' % st(CW))
    o.append('<path d="M200,250 Q420,170 640,175" fill="none" %s opacity="0.3"/>' % st(18, "#ffffff"))
    o.append('<path d="M178,430 Q500,345 830,402 L840,300 Q500,250 170,330 Z" fill="#1d2f66" %s/>' % st(CW))
    o.append('<path d="M182,372 Q500,297 834,350" fill="none" %s/>' % st(14, "#f5d36b"))
    o.append('<path d="M600,402 Q770,372 930,440 Q915,478 850,470 Q720,440 600,440 Z" fill="#1e1e28" %s/>' % st(CW))
    o.append('<path d="M680,405 Q780,395 860,425" fill="none" %s opacity="0.45"/>' % st(10, "#ffffff"))
    o.append('<path d="M630,190 L690,210 L690,270 Q660,310 630,320 Q600,310 570,270 L570,210 Z" fill="#ffd23f" %s/>' % st(CW * 0.7))
    o.append('<polygon points="%s" fill="#e0a81c"/>' % star_points(630, 255, 30, 13))
    return "\n".join(o)


def police_torso(c):
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
         # collar and tie
         '<path d="M430,858 L500,930 L570,858 Z" fill="#dfe8ff" %s/>' % st(CW * 0.6),
         '<path d="M500,925 L530,960 L520,1090 L500,1115 L480,1090 L470,960 Z" fill="#1d2f66" %s/>' % st(CW * 0.6),
         # breast badge and pocket
         '<polygon points="%s" fill="#ffd23f" %s/>' % (star_points(600, 990, 52, 24), st(CW * 0.55)),
         '<rect x="370" y="960" width="80" height="70" rx="10" fill="none" %s/>' % st(CW * 0.45),
         # belt
         '<rect x="330" y="1118" width="340" height="52" fill="#1e1e28" %s/>' % st(CW * 0.6),
         '<rect x="470" y="1110" width="70" height="68" rx="10" fill="#ffd23f" %s/>' % st(CW * 0.55),
         '<rect x="325" y="850" width="350" height="330" rx="95" fill="none" %s/>' % st(CW)]
    return "\n".join(o)


POLICE_LOOK = dict(skin="#f0b98a", shirt="#3a6fd8", shirt2="#2d5cbc", pants="#22336b", shoe="#1e1e28", hair="#5b3a24",
                   hair_style=police_head, torso=police_torso, ring="#c9dcff")
PEOPLE["Police"] = POLICE_LOOK


# ---------------------------------------------------------------- the grandma
def grandma_head(c):
    o = ['<circle cx="330" cy="200" r="110" fill="%s" %s/>' % (c["hair"], st(CW)),
         '<path d="M262,160 Q320,120 380,150" fill="none" %s/>' % st(CW * 0.45),
         '<path d="M250,230 Q330,270 400,220" fill="none" %s/>' % st(CW * 0.45),
         '<path d="M178,560 C130,300 300,190 500,192 C700,194 850,280 830,430 C800,400 770,380 730,390 '
         'C700,340 640,330 600,350 C560,310 480,310 440,340 C400,320 330,340 320,390 C290,380 260,420 260,470 '
         'C230,480 215,520 220,570 Z" fill="%s" %s/>' % (c["hair"], st(CW))]
    o.append('<path d="M330,270 Q420,230 520,240" fill="none" %s opacity="0.6"/>' % st(18, "#ffffff"))
    # pink flower pin in the hair
    for a in range(5):
        ang = math.radians(a * 72 - 90)
        o.append('<circle cx="%.1f" cy="%.1f" r="30" fill="#ff8fb1" %s/>' % (420 + 36 * math.cos(ang), 215 + 36 * math.sin(ang), st(CW * 0.45)))
    o.append('<circle cx="420" cy="215" r="20" fill="#ffd23f" %s/>' % st(CW * 0.45))
    return "\n".join(o)


def grandma_torso(c):
    return "\n".join([
        '<path d="M400,860 L600,860 Q660,870 670,940 L735,1230 Q740,1255 710,1255 L290,1255 Q260,1255 265,1230 L330,940 Q340,870 400,860 Z" fill="%s" %s/>' % (c["shirt"], st(CW)),
        '<path d="M292,1190 L708,1190" fill="none" %s/>' % st(22, "#f3e6ff"),
        # knitted shawl over the shoulders
        '<path d="M345,880 Q500,1010 655,880 Q690,930 680,990 Q500,1110 320,990 Q310,930 345,880 Z" fill="#ffe0a6" %s/>' % st(CW * 0.8),
        '<path d="M360,960 Q500,1050 640,960" fill="none" %s opacity="0.6"/>' % st(10, "#e5b86a"),
        '<circle cx="500" cy="1012" r="26" fill="#ff8fb1" %s/>' % st(CW * 0.5)])


def grandma_extra(c, pose, arm):
    if arm != "down" or pose != "stand":
        return ""
    # a handbag hanging from the front hand
    return "\n".join([
        '<path d="M680,1120 Q712,1040 745,1120" fill="none" %s/>' % st(CW * 1.2),
        '<path d="M680,1120 Q712,1040 745,1120" fill="none" %s/>' % st(CW * 0.45, "#b3475e"),
        '<path d="M640,1140 L785,1140 Q805,1140 800,1165 L780,1255 Q775,1270 755,1270 L670,1270 Q650,1270 645,1255 L625,1165 Q620,1140 640,1140 Z" fill="#d9556f" %s/>' % st(CW * 0.8),
        '<path d="M635,1180 L790,1180" fill="none" %s/>' % st(CW * 0.45),
        '<circle cx="712" cy="1180" r="16" fill="#ffd23f" %s/>' % st(CW * 0.4),
        '<circle cx="712" cy="1120" r="46" fill="%s" %s/>' % (c["skin"], st(CW))])


GRANDMA_LOOK = dict(skin="#f5c9a4", shirt="#9b6fd6", shirt2="#8459c2", pants="#ead7cc", shoe="#7a3b5a", hair="#e6e6ef",
                    hair_style=grandma_head, torso=grandma_torso, skirt=True, glasses=True, body_extra=grandma_extra,
                    ring="#eedcff")
PEOPLE["Grandma"] = GRANDMA_LOOK


# ---------------------------------------------------------------- posed people
# Arms: (path from the shoulder, hand centre). Back arm first, front arm second.
ARMS = {
    "down": ("M370,920 Q300,1010 305,1110", (305, 1125)),
    "fdown": ("M630,920 Q700,1000 705,1100", (712, 1120)),
    "forward": ("M620,930 Q720,960 770,900", (790, 880)),
    "raise": ("M360,930 Q120,920 80,470", (72, 430)),
    "fraise": ("M640,930 Q880,920 920,470", (928, 430)),
    "swing": ("M370,930 Q250,1010 170,960", (155, 950)),
    "fswing": ("M630,930 Q760,1030 840,940", (855, 925)),
    "pick": ("M630,930 Q760,960 850,850", (862, 832)),
}


def shoe(x, y, ang, color):
    """A shoe whose ankle is at (x, y), turned by ang degrees (0 = standing, toes right)."""
    return ('<path d="M-35,60 L-35,-5 Q-15,-30 35,-20 Q95,-10 110,20 Q115,60 85,60 Z" fill="%s" %s '
            'transform="translate(%g,%g) rotate(%g)"/>' % (color, st(CW), x, y, ang))


def legs(c, kind):
    if kind == "stand":
        return person_legs(c, "stand")
    o = []
    if kind == "run":
        o.append(tube("M450,1120 L350,1225 L225,1190", c["pants"], 78))
        o.append(shoe(215, 1185, -70, c["shoe"]))
        o.append(tube("M560,1120 L705,1215 L700,1315", c["pants"], 78))
        o.append(shoe(700, 1320, 0, c["shoe"]))
    elif kind == "kneel":  # front knee up, back knee on the ground
        o.append(tube("M450,1250 L520,1345 L320,1345", c["pants"], 78))
        o.append(shoe(300, 1330, -90, c["shoe"]))
        o.append(tube("M560,1250 L735,1200 L735,1320", c["pants"], 78))
        o.append(shoe(735, 1320, 0, c["shoe"]))
    return "\n".join(o)


def posed(name, kind="idle", leg="stand", arms=("down", "fdown"), dy=0, shadow=True, back=True, held=""):
    """A person like person() but with the legs and arms chosen; dy lowers the upper body (kneeling).
    `held` is drawn between the body and the front arm (a thing held in front)."""
    c = PEOPLE[name] if isinstance(name, str) else name
    o = []
    if shadow:
        o.append('<ellipse cx="520" cy="1378" rx="%d" ry="22" fill="#000000" opacity="0.14"/>' % (300 if leg == "run" else 250))
    up = []
    if back and c.get("back_extra"):
        up.append(c["back_extra"](c, "stand"))
    d, (hx, hy) = ARMS[arms[0]]
    up.append(tube(d, c["shirt2"], 80))
    up.append('<circle cx="%d" cy="%d" r="46" fill="%s" %s/>' % (hx, hy, c["skin"], st(CW)))
    if c.get("skirt"):
        for x in (440, 565):
            o.append(tube("M%d,1150 L%d,1320" % (x, x), c["skin"], 56))
    lower = legs(c, leg)
    up.append(torso(c))
    up.append(held)
    d, (hx, hy) = ARMS[arms[1]]
    up.append(tube(d, c["shirt2"], 80))
    up.append('<circle cx="%d" cy="%d" r="46" fill="%s" %s/>' % (hx, hy, c["skin"], st(CW)))
    up.append(head(c, kind))
    if dy:
        # the legs go in front of a lowered torso only where they are bent up (kneeling)
        o.append(lower)
        o.append('<g transform="translate(0,%g)">%s</g>' % (dy, "\n".join(up)))
        o.append(lower.split("\n", 2)[-1] if leg == "kneel" else "")
    else:
        o.append(lower)
        o.append("\n".join(up))
    return "\n".join(o)


def hand_at(x0, y0, hand, dy=0, s=S, mirror=False, rot=0):
    """Frame position of a canvas point of a figure placed at (x0, y0)."""
    hx, hy = hand
    hy += dy
    if rot:
        a = math.radians(rot)
        vx, vy = hx - 500, hy - 1400
        hx, hy = 500 + vx * math.cos(a) - vy * math.sin(a), 1400 + vx * math.sin(a) + vy * math.cos(a)
    return (x0 + (-1 if mirror else 1) * (hx - 500) * s, y0 + (hy - 1400) * s)


def handcuffs(x1, y1, x2, y2, s=1.0):
    """Two cuffs at (x1, y1) and (x2, y2) joined by a short chain."""
    o = []
    n = 4
    for i in range(1, n + 1):
        t = i / (n + 1.0)
        mx, my = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 10 * s * math.sin(t * math.pi)
        o.append('<ellipse cx="%.1f" cy="%.1f" rx="%g" ry="%g" fill="none" %s/>' % (mx, my, 6 * s, 4 * s, st(6 * s)))
        o.append('<ellipse cx="%.1f" cy="%.1f" rx="%g" ry="%g" fill="none" %s/>' % (mx, my, 6 * s, 4 * s, st(2.5 * s, "#c9d0dc")))
    for x, y in ((x1, y1), (x2, y2)):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="none" %s/>' % (x, y, 14 * s, st(12 * s)))
        o.append('<circle cx="%g" cy="%g" r="%g" fill="none" %s/>' % (x, y, 14 * s, st(6 * s, "#dfe5ee")))
    return "\n".join(o)


# ---------------------------------------------------------------- the black cat
CAT = dict(fur="#3d3d56", fur2="#2f2f45", light="#5b5b80", bib="#f4f1ea", eye="#c8f051", ring="#d9d2ff")


def black_cat(kind="idle"):
    c = CAT
    o = ['<ellipse cx="500" cy="1378" rx="270" ry="22" fill="#000000" opacity="0.14"/>']
    # tail: up and curled when happy, puffed when angry, on the floor when sad
    tails = {"idle": "M300,1320 Q130,1300 150,1120 Q165,1010 240,990",
             "happy": "M300,1300 Q170,1200 200,980 Q220,850 310,880",
             "sad": "M300,1340 Q150,1365 90,1330",
             "angry": "M290,1290 Q180,1150 210,950 Q225,880 250,860",
             "confused": "M300,1320 Q120,1290 160,1110 Q190,1040 150,990"}
    o.append(tube(tails[kind], c["fur"], 130 if kind == "angry" else 78))
    if kind == "angry":
        o.append('<path d="M170,1000 L130,980 M160,1080 L115,1080 M190,1180 L150,1200" fill="none" %s/>' % st(CW))
    # body, haunch, front legs
    o.append('<path d="M300,1380 C250,1230 300,1020 470,990 C620,965 700,1080 700,1220 L700,1380 Z" fill="%s" %s/>' % (c["fur"], st(CW)))
    if kind == "angry":  # fur standing up along the back
        o.append('<path d="M300,1080 L270,1030 L330,1040 L320,980 L380,1010 L400,950 L440,1000" fill="%s" %s/>' % (c["fur"], st(CW * 0.8)))
    o.append('<ellipse cx="360" cy="1290" rx="120" ry="95" fill="%s" %s/>' % (c["fur2"], st(CW)))
    o.append('<path d="M560,1040 Q640,1090 610,1240 Q560,1250 530,1180 Q520,1090 560,1040 Z" fill="%s"/>' % c["bib"])
    for x in (560, 660):
        o.append(tube("M%d,1180 L%d,1335" % (x, x), c["fur"], 80))
        o.append('<ellipse cx="%d" cy="%d" rx="62" ry="36" fill="%s" %s/>' % (x + 12, 1350, c["fur"], st(CW)))
        o.append('<path d="M%d,1335 L%d,1362 M%d,1335 L%d,1362" fill="none" %s/>' % (x, x, x + 26, x + 26, st(CW * 0.4, c["light"])))
    # head (tilted when confused)
    rot = {"confused": 12, "sad": -6}.get(kind, 0)
    h = ['<g transform="rotate(%d,580,800)">' % rot]
    ear_drop = {"sad": 40, "angry": 60}.get(kind, 0)
    for ex, tip in ((395, -1), (725, 1)):
        tx = ex + tip * (40 + ear_drop * 1.4)
        ty = 470 + ear_drop * 1.6
        h.append('<path d="M%d,700 L%g,%g L%d,640 Z" fill="%s" %s/>' % (ex - 85 * tip, tx, ty, ex + 95 * tip, c["fur"], st(CW)))
        h.append('<path d="M%d,660 L%g,%g L%d,630 Z" fill="#ff9fb4"/>' % (ex - 45 * tip, tx - tip * 10, ty + 60, ex + 55 * tip, ))
    h.append('<ellipse cx="580" cy="820" rx="270" ry="240" fill="%s" %s/>' % (c["fur"], st(CW)))
    h.append('<ellipse cx="470" cy="680" rx="70" ry="40" fill="%s" opacity="0.7"/>' % c["light"])
    # muzzle
    h.append('<ellipse cx="610" cy="925" rx="120" ry="75" fill="%s"/>' % c["light"])
    # eyes
    eyes = (500, 690)
    ey = 800
    if kind in ("idle", "confused"):
        for i, x in enumerate(eyes):
            k = 1.0 if kind == "idle" else (0.8, 1.2)[i]
            h.append('<ellipse cx="%d" cy="%d" rx="%g" ry="%g" fill="%s" %s/>' % (x, ey, 60 * k, 68 * k, c["eye"], st(CW * 0.6)))
            h.append('<ellipse cx="%d" cy="%d" rx="%g" ry="%g" fill="%s"/>' % (x + 8, ey, 16 * k, 50 * k, INK))
            h.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (x + 22 * k, ey - 28 * k, 13 * k))
    elif kind == "happy":
        for x in eyes:
            h.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (x - 50, ey + 15, x, ey - 50, x + 50, ey + 15, st(CW)))
    elif kind == "sad":
        for x in eyes:
            h.append('<ellipse cx="%d" cy="%d" rx="52" ry="56" fill="%s" %s/>' % (x, ey + 10, c["eye"], st(CW * 0.6)))
            h.append('<ellipse cx="%d" cy="%d" rx="14" ry="36" fill="%s"/>' % (x + 6, ey + 20, INK))
            h.append('<path d="M%d,%d Q%d,%d %d,%d Z" fill="%s" %s/>' % (x - 62, ey - 10, x, ey - 40, x + 62, ey - 10, c["fur"], st(CW * 0.6)))
        h.append('<path d="M470,870 Q460,910 445,930 A22,22 0 1 0 490,930 Q478,905 470,870 Z" fill="#6cc6ff" %s/>' % st(CW * 0.45))
    elif kind == "angry":
        for x, sgn in ((eyes[0], 1), (eyes[1], -1)):
            h.append('<ellipse cx="%d" cy="%d" rx="56" ry="46" fill="%s" %s/>' % (x, ey + 10, c["eye"], st(CW * 0.6)))
            h.append('<ellipse cx="%d" cy="%d" rx="10" ry="34" fill="%s"/>' % (x + 6, ey + 14, INK))
            h.append('<path d="M%d,%d L%d,%d L%d,%d Z" fill="%s" %s/>' % (x - 70, ey - 40 - 30 * sgn, x + 70, ey - 40 + 30 * sgn,
                                                                          x + 70 * sgn, ey - 80, c["fur"], st(CW * 0.6)))
    # nose, mouth, whiskers
    h.append('<path d="M585,875 L635,875 L610,905 Z" fill="#ff8fb1" %s/>' % st(CW * 0.5))
    if kind == "happy":
        h.append('<path d="M550,925 Q610,1030 670,925 Q610,950 550,925 Z" fill="#8a2332" %s/>' % st(CW * 0.6))
        h.append('<ellipse cx="610" cy="975" rx="28" ry="16" fill="#ff7b8a"/>')
        for x in (440, 760):
            h.append('<ellipse cx="%d" cy="900" rx="45" ry="26" fill="#ff6f7d" opacity="0.55"/>' % x)
    elif kind == "angry":  # hissing, fangs out
        h.append('<path d="M530,930 Q610,1040 690,930 Q610,960 530,930 Z" fill="#8a2332" %s/>' % st(CW * 0.6))
        h.append('<path d="M555,940 L570,985 L585,945 M635,945 L650,985 L665,940" fill="#ffffff" %s/>' % st(CW * 0.3))
    elif kind == "sad":
        h.append('<path d="M560,960 Q610,925 660,960" fill="none" %s/>' % st(CW * 0.7))
    elif kind == "confused":
        h.append('<path d="M555,945 Q575,925 595,945 Q615,965 635,945 Q655,925 675,945" fill="none" %s/>' % st(CW * 0.7))
    else:
        h.append('<path d="M610,905 L610,925 M560,930 Q585,960 610,925 Q635,960 660,930" fill="none" %s/>' % st(CW * 0.7))
    for dyw, s in ((-20, -1), (20, 1)):
        h.append('<path d="M700,%d L850,%d" fill="none" %s/>' % (915 + dyw, 900 + dyw * 2.5, st(CW * 0.35, "#e8e8f0")))
        h.append('<path d="M520,%d L370,%d" fill="none" %s/>' % (915 + dyw, 900 + dyw * 2.5, st(CW * 0.35, "#e8e8f0")))
    h.append('</g>')
    o += h
    if kind == "angry":
        o.append(angry_mark(820, 560, 0.9))
    if kind == "confused":
        o.append(sweat(860, 600, 1.1))
    if kind == "happy":
        o.append(heart(860, 560, 55))
    return "\n".join(o)


def cat_badge():
    return '<g transform="translate(500,560) scale(1.05) translate(-580,-820)">%s</g>' % black_cat("happy").split(
        '<g transform="rotate(0,580,800)">', 1)[1].rsplit("</g>", 1)[0]


FIGURES["BlackCat"] = lambda kind, pose="stand", arm="down": black_cat(kind)
BADGES["BlackCat"] = cat_badge


# ---------------------------------------------------------------- the light switch
def switch_plate(on=True, s=1.0, cx=500, base=1380):
    """A wall light switch plate, its bottom edge at `base`, 240 * s wide."""
    w, h = 240 * s, 340 * s
    x, y = cx - w / 2, base - h
    o = ['<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#000000" opacity="0.18"/>' % (x + 14 * s, y + 16 * s, w, h, 30 * s),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#fffaf0" %s/>' % (x, y, w, h, 30 * s, st(CW * s)),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#e6dccb"/>' % (x + 12 * s, y + h - 40 * s, w - 24 * s, 26 * s, 12 * s),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#d9cfbf" %s/>' % (cx - 55 * s, y + 75 * s, 110 * s, 190 * s, 18 * s, st(CW * 0.7 * s))]
    if on:  # rocker pressed at the top
        o.append('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#ffffff" %s/>' % (
            cx - 55 * s, y + 170 * s, cx + 55 * s, y + 170 * s, cx + 45 * s, y + 85 * s, cx - 45 * s, y + 85 * s, st(CW * 0.6 * s)))
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#ffcf3f" %s/>' % (cx, y + 215 * s, 16 * s, st(CW * 0.35 * s)))
    else:
        o.append('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#ffffff" %s/>' % (
            cx - 55 * s, y + 170 * s, cx + 55 * s, y + 170 * s, cx + 45 * s, y + 255 * s, cx - 45 * s, y + 255 * s, st(CW * 0.6 * s)))
    for yy in (y + 40 * s, y + h - 40 * s - 8 * s):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#c9bfae" %s/>' % (cx, yy, 13 * s, st(CW * 0.3 * s)))
        o.append('<path d="M%g,%g L%g,%g" %s/>' % (cx - 8 * s, yy, cx + 8 * s, yy, st(CW * 0.2 * s)))
    return "\n".join(o)


SWITCH_BOX = (260, 360)


def switch_at(x, y, on=True):
    """The switch as the placed prop shows it with its canvas bottom centre at (x, y)."""
    return place(switch_plate(on), x, y, S)


# ---------------------------------------------------------------- the porch at night
def night_defs(gid):
    return ('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#141a3d"/>'
            '<stop offset="1" stop-color="#2c3570"/></linearGradient></defs>' % gid)


def moon(x, y, r, bg, glow=1.7):
    return ('<circle cx="%g" cy="%g" r="%g" fill="#fff2a8" opacity="0.18"/>' % (x, y, r * glow) +
            '<circle cx="%g" cy="%g" r="%g" fill="#fff2a8" %s/>' % (x, y, r, st(5)) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + r * 0.45, y - r * 0.3, r * 0.82, bg))


def stars(pts, color="#fff7c9"):
    return "\n".join('<polygon points="%s" fill="%s"/>' % (star_points(x, y, r, r * 0.45), color) for x, y, r in pts)


FLOOR1 = 640  # the porch floor meets the house wall
LOCK = (311, 592)  # the keyhole, low enough for the kneeling thief to reach


def porch_scene():
    o = [night_defs("night3"),
         '<rect x="17" y="17" width="966" height="726" rx="28" fill="url(#night3)"/>',
         stars([(600, 45, 9), (690, 95, 6), (930, 40, 7), (570, 110, 5), (860, 115, 5)]),
         moon(805, 70, 28, "#161d42", 1.4)]
    # roof eave
    o.append('<path d="M17,118 L983,118 L983,168 L17,168 Z" fill="#3d2f52" %s/>' % st(6))
    step = 966 / 16.0
    for i in range(16):
        x = 17 + i * step
        o.append('<path d="M%g,118 Q%g,146 %g,118" fill="none" %s/>' % (x, x + step / 2, x + step, st(4, "#2e2340")))
    o.append('<rect x="17" y="164" width="966" height="16" fill="#5a4a70" %s/>' % st(5))
    # siding
    o.append('<rect x="17" y="180" width="966" height="%d" fill="#4c5590"/>' % (FLOOR1 - 180))
    for y in range(214, FLOOR1, 34):
        o.append('<path d="M17,%d L983,%d" %s/>' % (y, y, st(4, "#414a80")))
    # moonlight falling across the wall
    o.append('<path d="M560,180 L983,180 L983,%d L820,%d Z" fill="#b9c6ff" opacity="0.08"/>' % (FLOOR1, FLOOR1))
    # the front door
    o.append('<rect x="118" y="300" width="224" height="%d" fill="#aeb4d8" %s/>' % (FLOOR1 - 300, st(6)))
    o.append('<rect x="140" y="322" width="180" height="%d" fill="#8e3a3f" %s/>' % (FLOOR1 - 322, st(6)))
    for yy, hh in ((345, 110), (480, 130)):
        o.append('<rect x="160" y="%d" width="62" height="%d" rx="6" fill="#7a2f35" %s/>' % (yy, hh, st(4)))
        o.append('<rect x="238" y="%d" width="62" height="%d" rx="6" fill="#7a2f35" %s/>' % (yy, hh, st(4)))
    o.append('<path d="M160,335 Q230,315 300,335" fill="none" %s opacity="0.25"/>' % st(6, "#ffffff"))
    # knob and keyhole plate
    o.append('<rect x="296" y="%d" width="26" height="80" rx="12" fill="#d9a93a" %s/>' % (LOCK[1] - 52, st(4)))
    o.append('<circle cx="309" cy="%d" r="14" fill="#ffd23f" %s/>' % (LOCK[1] - 34, st(4)))
    o.append('<path d="M309,%d L309,%d" %s/>' % (LOCK[1], LOCK[1] + 16, st(7)))
    o.append('<circle cx="309" cy="%d" r="5" fill="%s"/>' % (LOCK[1] - 2, INK))
    # door canopy
    o.append('<path d="M100,300 L360,300 L340,270 L120,270 Z" fill="#5a4a70" %s/>' % st(6))
    # porch lamp, off
    o.append('<rect x="372" y="365" width="14" height="40" fill="#2e2a40" %s/>' % st(4))
    o.append('<path d="M358,405 L400,405 L394,470 L364,470 Z" fill="#7c83a8" %s/>' % st(5))
    o.append('<path d="M366,414 L368,460" %s opacity="0.35"/>' % st(5, "#ffffff"))
    o.append('<path d="M352,405 L406,405 L379,388 Z" fill="#2e2a40" %s/>' % st(5))
    o.append('<rect x="360" y="470" width="38" height="10" fill="#2e2a40" %s/>' % st(4))
    # window with curtains drawn, a flower box under it
    o.append('<rect x="470" y="285" width="260" height="215" fill="#aeb4d8" %s/>' % st(6))
    o.append('<rect x="486" y="301" width="228" height="183" fill="#1b2147" %s/>' % st(5))
    o.append('<path d="M486,301 L560,301 Q540,400 575,484 L486,484 Z" fill="#6d4a78" %s/>' % st(4))
    o.append('<path d="M714,301 L640,301 Q660,400 625,484 L714,484 Z" fill="#6d4a78" %s/>' % st(4))
    o.append('<path d="M600,301 L600,484 M486,392 L714,392" %s/>' % st(6, "#aeb4d8"))
    o.append('<path d="M605,320 L640,320 L600,390 Z" fill="#ffffff" opacity="0.12"/>')
    o.append('<rect x="455" y="500" width="290" height="46" rx="6" fill="#7a4a3a" %s/>' % st(5))
    for i, x in enumerate(range(480, 730, 40)):
        o.append('<circle cx="%d" cy="492" r="22" fill="%s" %s/>' % (x, "#3f7a4a" if i % 2 else "#356a40", st(4)))
    o.append(flowers([(480, 478), (560, 470), (640, 476), (720, 474)]))
    # drainpipe and house number plaque
    o.append('<rect x="948" y="180" width="20" height="%d" fill="#6f7599" %s/>' % (FLOOR1 - 180, st(4)))
    o.append('<rect x="780" y="300" width="70" height="50" rx="10" fill="#aeb4d8" %s/>' % st(5))
    o.append('<path d="M800,315 L800,336 M815,315 Q832,312 830,324 Q826,332 815,336 L832,336" fill="none" %s/>' % st(5, "#4c5590"))
    # porch floor, doormat, step
    o.append('<rect x="17" y="%d" width="966" height="%d" fill="#6a5470"/>' % (FLOOR1, 743 - FLOOR1))
    o.append('<path d="M17,%d L983,%d" %s/>' % (FLOOR1, FLOOR1, st(6)))
    for y in (670, 705):
        o.append('<path d="M17,%d L983,%d" %s/>' % (y, y, st(4, "#5a4560")))
    o.append('<path d="M17,722 L983,722 L983,743 L17,743 Z" fill="#52405a" %s/>' % st(5))
    o.append('<path d="M150,652 L320,652 L340,700 L130,700 Z" fill="#9c6b3c" %s/>' % st(5))
    o.append('<path d="M160,676 L330,676" %s opacity="0.6"/>' % st(4, "#7a4f2a"))
    # bushes either side
    o.append(bush(60, FLOOR1 + 5, 0.8, "#2f5e45"))
    o.append(bush(905, FLOOR1 + 10, 0.75, "#2f5e45"))
    # a flower pot by the wall
    o.append('<path d="M820,%d L870,%d L862,%d L828,%d Z" fill="#a0583e" %s/>' % (FLOOR1 - 40, FLOOR1 - 40, FLOOR1 + 2, FLOOR1 + 2, st(5)))
    o.append('<path d="M845,%d Q820,%d 830,%d M845,%d Q870,%d 862,%d M845,%d L845,%d" fill="none" %s/>' % (
        FLOOR1 - 40, FLOOR1 - 80, FLOOR1 - 100, FLOOR1 - 40, FLOOR1 - 85, FLOOR1 - 110, FLOOR1 - 40, FLOOR1 - 105, st(8, "#3f7a4a")))
    return "\n".join(o)


def lock_picking():
    """The thief on one knee at the door, picking the lock by the light of his torch."""
    x0, y0, dy = 410, 690, 130
    o = [porch_scene()]
    # torch lying on the floor, its beam on the lock
    o.append('<path d="M470,668 L300,%d L290,%d Z" fill="#fff2a8" opacity="0.22"/>' % (LOCK[1] - 40, LOCK[1] + 30))
    o.append('<ellipse cx="305" cy="%d" rx="42" ry="48" fill="#fff2a8" opacity="0.4"/>' % (LOCK[1] - 10))
    o.append(sack(545, 700, 0.16, 8))
    o.append('<g transform="translate(478,672) rotate(-135)"><rect x="-12" y="-30" width="24" height="50" rx="8" fill="#d9556f" %s/>'
             '<rect x="-16" y="-40" width="32" height="16" rx="5" fill="#c9d0dc" %s/></g>' % (st(5), st(5)))
    body = posed(THIEF_NO_SACK, "idle", "kneel", ("down", "pick"), dy)
    o.append(place(body, x0, y0, S, mirror=True))
    hx, hy = hand_at(x0, y0, ARMS["pick"][1], dy, mirror=True)
    # lock pick from the hand into the keyhole, with little clicks
    lx, ly = LOCK
    o.append('<path d="M%g,%g L%d,%d" %s/>' % (hx, hy, lx, ly, st(6)))
    o.append('<path d="M%g,%g L%d,%d" %s/>' % (hx, hy, lx, ly, st(2.5, "#dfe5ee")))
    o.append('<path d="M%d,%d L%d,%d M%d,%d L%d,%d M%d,%d L%d,%d" fill="none" %s/>' % (
        lx - 12, ly - 20, lx - 22, ly - 34, lx + 8, ly - 24, lx + 12, ly - 40, lx - 22, ly + 2, lx - 38, ly, st(5, "#fff2a8")))
    o.append(sweat(360, 478, 0.25))
    return "\n".join(o)


# ---------------------------------------------------------------- the living room
FLOOR2 = 610  # the floor meets the back wall


def living_room(lit):
    o = []
    wall, stripe = "#f6d9a6", "#efcb8f"
    o.append('<rect x="17" y="17" width="966" height="%d" fill="%s"/>' % (FLOOR2 - 17, wall))
    for x in range(60, 940, 70):
        o.append('<rect x="%d" y="17" width="22" height="%d" fill="%s"/>' % (x, FLOOR2 - 17, stripe))
    # picture rail and skirting
    o.append('<rect x="17" y="120" width="966" height="12" fill="#e3b777" %s/>' % st(4))
    o.append('<rect x="17" y="%d" width="966" height="26" fill="#fff3dc" %s/>' % (FLOOR2 - 26, st(5)))
    # window at night with curtains
    o.append('<rect x="60" y="150" width="210" height="250" fill="#1b2250" %s/>' % st(6))
    o.append(stars([(110, 190, 8), (210, 230, 6), (150, 300, 5)]))
    o.append(moon(205, 190, 26, "#1b2250"))
    o.append('<path d="M165,150 L165,400 M60,275 L270,275" %s/>' % st(8, "#fff3dc"))
    o.append('<rect x="60" y="150" width="210" height="250" fill="none" %s/>' % st(6))
    o.append('<rect x="48" y="396" width="234" height="18" rx="4" fill="#fff3dc" %s/>' % st(5))
    o.append('<path d="M28,138 L100,138 Q78,280 96,440 L28,440 Z" fill="#e2574c" %s/>' % st(5))
    o.append('<path d="M302,138 L230,138 Q252,280 234,440 L302,440 Z" fill="#e2574c" %s/>' % st(5))
    o.append('<rect x="36" y="126" width="258" height="14" rx="7" fill="#8a5a34" %s/>' % st(5))
    # sofa under the window
    o.append('<rect x="40" y="450" width="270" height="120" rx="30" fill="#3f8f8a" %s/>' % st(6))
    o.append('<rect x="62" y="515" width="226" height="70" rx="18" fill="#4fa8a1" %s/>' % st(6))
    o.append('<rect x="26" y="490" width="50" height="120" rx="22" fill="#3f8f8a" %s/>' % st(6))
    o.append('<rect x="274" y="490" width="50" height="120" rx="22" fill="#3f8f8a" %s/>' % st(6))
    o.append('<path d="M90,620 L90,640 M260,620 L260,640" %s/>' % st(12))
    o.append('<rect x="90" y="470" width="80" height="60" rx="16" fill="#ffd23f" %s transform="rotate(-8,130,500)"/>' % st(5))
    # the empty space on the wall where a painting hung (it is in the sack)
    o.append('<rect x="395" y="190" width="170" height="130" fill="#fbe7c2" %s/>' % st(3, "#e3c48f"))
    o.append('<path d="M430,190 L480,160 L530,190" fill="none" %s/>' % st(4, "#a08060"))
    o.append('<circle cx="480" cy="160" r="6" fill="#7a7a88" %s/>' % st(3))
    # sideboard with a drawer pulled out, a lamp and a vase
    o.append('<rect x="380" y="470" width="250" height="%d" rx="8" fill="#b9773f" %s/>' % (FLOOR2 + 10 - 470, st(6)))
    o.append('<rect x="370" y="458" width="270" height="20" rx="6" fill="#cf8a4e" %s/>' % st(5))
    o.append('<rect x="398" y="494" width="100" height="44" rx="6" fill="#a4672f" %s/>' % st(4))
    o.append('<rect x="510" y="506" width="112" height="50" rx="6" fill="#cf8a4e" %s/>' % st(5))
    o.append('<circle cx="566" cy="530" r="6" fill="#ffd23f" %s/>' % st(3))
    o.append('<rect x="398" y="552" width="100" height="44" rx="6" fill="#a4672f" %s/>' % st(4))
    o.append('<path d="M400,%d L400,%d M610,%d L610,%d" %s/>' % (FLOOR2 + 10, FLOOR2 + 24, FLOOR2 + 10, FLOOR2 + 24, st(10)))
    o.append('<path d="M420,458 Q410,420 430,400 L450,400 Q470,420 460,458 Z" fill="#6cc6ff" %s/>' % st(5))
    o.append('<path d="M440,400 Q430,360 410,350 M440,400 Q450,355 470,345" fill="none" %s/>' % st(5, "#3a8d2e"))
    o.append(flowers([(410, 348), (470, 343), (440, 362)]))
    o.append('<rect x="560" y="420" width="14" height="38" fill="#7a7a88" %s/>' % st(4))
    o.append('<path d="M530,420 L604,420 L590,370 L544,370 Z" fill="%s" %s/>' % ("#fff0b0" if lit else "#e8dcc0", st(5)))
    # ceiling lamp
    o.append('<path d="M640,17 L640,70" %s/>' % st(5))
    if lit:
        o.append('<path d="M640,95 L470,330 L810,330 Z" fill="#fff6b0" opacity="0.28"/>')
        o.append('<circle cx="640" cy="105" r="70" fill="#fff6b0" opacity="0.5"/>')
        for x1, y1, x2, y2 in ((560, 95, 525, 85), (575, 135, 540, 155), (705, 135, 740, 155), (720, 95, 755, 85)):
            o.append('<path d="M%d,%d L%d,%d" %s/>' % (x1, y1, x2, y2, st(7, "#ffcf3f")))
    o.append('<path d="M590,110 L690,110 L670,70 L610,70 Z" fill="%s" %s/>' % ("#ffd23f" if lit else "#d8c890", st(5)))
    o.append('<path d="M625,110 Q640,128 655,110" fill="%s" %s/>' % ("#fffbe0" if lit else "#e8e0c8", st(4)))
    # doorway to the dark hall, with a coat stand
    o.append('<rect x="672" y="272" width="166" height="%d" fill="#fff3dc" %s/>' % (FLOOR2 - 272, st(6)))
    o.append('<rect x="690" y="290" width="130" height="%d" fill="#5b4a66" %s/>' % (FLOOR2 - 290, st(5)))
    o.append('<path d="M690,%d L820,%d L820,%d L690,%d Z" fill="#4a3c55"/>' % (FLOOR2 - 40, FLOOR2 - 40, FLOOR2, FLOOR2))
    o.append('<path d="M780,330 L780,%d M760,%d L800,%d M765,345 L795,345" fill="none" %s/>' % (FLOOR2 - 42, FLOOR2 - 42, FLOOR2 - 42, st(6, "#3a2f45")))
    o.append('<circle cx="765" cy="360" r="16" fill="#7a4a70"/>')
    # floor boards and rug
    o.append('<rect x="17" y="%d" width="966" height="%d" fill="#c98a55"/>' % (FLOOR2, 743 - FLOOR2))
    for y in (640, 678, 720):
        o.append('<path d="M17,%d L983,%d" %s/>' % (y, y, st(4, "#b07444")))
    for x, y in ((120, 625), (420, 660), (760, 625), (260, 700), (600, 700), (900, 660)):
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (x, y - 12, x, y + 12, st(4, "#b07444")))
    o.append('<path d="M17,%d L983,%d" %s/>' % (FLOOR2, FLOOR2, st(5)))
    o.append('<ellipse cx="400" cy="695" rx="290" ry="40" fill="#d9556f" %s/>' % st(5))
    o.append('<ellipse cx="400" cy="695" rx="240" ry="28" fill="none" %s/>' % st(5, "#ffd23f"))
    return "\n".join(o)


def dark(inner, moonbeam=True):
    """The room with the light off: everything sunk in deep blue, moonlight from the window."""
    o = [inner, '<rect x="17" y="17" width="966" height="726" rx="28" fill="#0c1030" opacity="0.84"/>']
    if moonbeam:
        o.append('<path d="M60,150 L270,150 L520,700 L120,700 Z" fill="#b9c6ff" opacity="0.08"/>')
        o.append('<rect x="60" y="150" width="210" height="250" fill="#9fb0ff" opacity="0.12"/>')
        o.append(moon(205, 190, 26, "#1b2250"))
    return "\n".join(o)


def thief_startled(x0, y0):
    """The thief frozen in the light, hands up, his sack dropped at his feet."""
    o = [sack(x0 - 85, y0 + 8, 0.2, -25, open_=True)]
    # loot spilling out: a candlestick, a necklace, a painting corner
    o.append('<rect x="%d" y="%d" width="60" height="45" fill="#8fd45a" %s transform="rotate(-20,%d,%d)"/>' % (
        x0 - 150, y0 - 58, st(5, "#b07a2a"), x0 - 120, y0 - 35))
    o.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (x0 - 160, y0 + 10, x0 - 175, y0 + 30, x0 - 140, y0 + 25, st(6, "#ffffff")))
    for i in range(5):
        o.append('<circle cx="%d" cy="%d" r="4" fill="#ffffff" %s/>' % (x0 - 168 + i * 7, y0 + 22 + (i % 2) * 3, st(2)))
    body = posed(THIEF_NO_SACK, "confused", "stand", ("raise", "fraise"))
    o.append(place(body, x0, y0, S))
    # shock lines and an exclamation mark
    hx, hy = x0, y0 - 225
    o.append('<path d="M%d,%d L%d,%d M%d,%d L%d,%d M%d,%d L%d,%d" fill="none" %s/>' % (
        hx - 40, hy - 10, hx - 55, hy - 30, hx, hy - 25, hx, hy - 50, hx + 40, hy - 10, hx + 55, hy - 30, st(6, "#e5283a")))
    o.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#ffd23f" %s/>' % (
        hx - 121, hy - 60, hx - 95, hy - 60, hx - 102, hy - 5, hx - 114, hy - 5, st(5)))
    o.append('<circle cx="%d" cy="%d" r="9" fill="#ffd23f" %s/>' % (hx - 108, hy + 15, st(5)))
    return "\n".join(o)


POINTS2 = {"2": (690, 700), "3": (880, 480)}
THIEF2 = (330, 690)  # the thief in the lit room, clear of points 2 and 3


def arrest(x_thief=360, x_police=520, y=695):
    o = [living_room(True), switch_at(*POINTS2["3"])]
    o.append(sack(x_thief - 120, y + 10, 0.2, -25, open_=True))
    o.append('<rect x="%d" y="%d" width="60" height="45" fill="#8fd45a" %s transform="rotate(-20,%d,%d)"/>' % (
        x_thief - 185, y - 58, st(5, "#b07a2a"), x_thief - 155, y - 35))
    police = posed("Police", "angry", "stand", ("down", "forward"))
    o.append(place(police, x_police, y + 5, S, mirror=True))
    thief = posed(THIEF_NO_SACK, "sad", "stand", ("down", "forward"))
    o.append(place(thief, x_thief, y, S))
    t = hand_at(x_thief, y, ARMS["forward"][1])
    p = hand_at(x_police, y + 5, ARMS["forward"][1], mirror=True)
    o.append(handcuffs(t[0] + 4, t[1] + 6, p[0] - 4, p[1] + 6))
    o.append(sweat(x_thief - 50, y - 250, 0.25))
    return "\n".join(o)


def burst(bg1, bg2, gid="bg"):
    o = ['<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>' % (gid, bg1, bg2),
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#%s)" %s/>' % (gid, st(6))]
    o += card_rays(cy=230, r=236, opacity=0.45)
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    return o


def finish512():
    o = burst("#cfe0ff", "#fff3d6")
    o.append('<path d="M10,420 Q256,395 502,420 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#c98a55" %s/>' % st(5, "#a06a3c"))
    s = 0.25
    o.append('<rect x="20" y="400" width="70" height="52" fill="#8fd45a" %s transform="rotate(-20,55,425)"/>' % st(6, "#b07a2a"))
    o.append(sack(62, 478, 0.22, -20, open_=True))
    o.append(place(posed("Police", "angry", "stand", ("down", "forward")), 368, 450, s, mirror=True))
    o.append(place(posed(THIEF_NO_SACK, "sad", "stand", ("down", "forward")), 150, 445, s))
    t = hand_at(150, 445, ARMS["forward"][1], s=s)
    p = hand_at(368, 450, ARMS["forward"][1], s=s, mirror=True)
    o.append(handcuffs(t[0] + 4, t[1] + 8, p[0] - 4, p[1] + 8, 1.4))
    o.append(switch_plate(True, 0.25, 478, 175))
    o += [stars([(60, 70, 22), (300, 50, 16), (40, 150, 12)], "#ffd23f")]
    return svg(512, 512, "\n".join(o))


def build():
    porch = porch_scene()
    write("level3/frame1.svg", panel_frame(porch))
    write("level3/theifWithLock.svg", panel_frame(lock_picking()))
    room_dark = dark(living_room(False))
    # a faint outline on the wall where the switch belongs
    x, y = POINTS2["3"]
    room_dark += '\n<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="none" stroke="#9fb0ff" stroke-width="4" stroke-dasharray="10 8" opacity="0.6"/>' % (
        x - 24, y - 8 - 62, 48, 66)
    write("level3/frame2.svg", panel_frame(room_dark))
    write("level3/lightUp.svg", panel_frame(living_room(True) + "\n" + thief_startled(*THIEF2)))
    write("level3/lightUpWithPolice.svg", panel_frame(arrest()))
    write("level3/finish512.svg", finish512())
    for name in ("Thief", "Police", "BlackCat", "Grandma"):
        write_character(name)
    write_prop("LightSwitch", switch_plate(True),
               '<g transform="translate(500,490) scale(1.45) translate(-500,-1210)">%s</g>' % switch_plate(True), "#fff0b8")


LEVEL = {
    "characters": {"Thief": 10, "Police": 11, "BlackCat": 12, "Grandma": 13},
    "props": {"LightSwitch": {"layer": 15, "box": SWITCH_BOX}},
    "tray": ["Thief", "Police", "LightSwitch", "BlackCat", "Grandma"],
    "frames": [
        # in front of the door, on the doormat
        {"picture": "frame1.svg", "points": {"1": (300, 690)}},
        # the police on the floor in front of the hall doorway; the switch on the wall beside it
        {"picture": "frame2.svg", "points": dict(POINTS2),
         "areas": {"2": (60, 470, 983, 743)}},
    ],
    "pictures": {"theifWithLock": "theifWithLock.svg", "lightUp": "lightUp.svg",
                 "lightUpWithPolice": "lightUpWithPolice.svg"},
    "finish512": "finish512.svg",
}
