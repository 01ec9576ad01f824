"""Level 12, "Prank The Bully": the bully grabs the kid in the school yard and drags him to the
classroom, where a bucket of water waits on top of the half-open door."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)
from .level6 import KID, KID_FRIGHT  # noqa: F401  (the kid is the same as in the bedroom)


# ---------------------------------------------------------------- the bully
BULLY_SCALE = 1.12  # a head taller and wider than the other kids


def bully_hair(c):
    """A buzz cut: a close cap with stubble."""
    o = ['<path d="M190,560 C160,300 330,205 515,205 C700,205 835,300 828,440 C780,400 700,370 620,370 '
         'C520,370 420,380 330,420 C300,460 292,510 296,565 Z" fill="%s" %s/>' % (c["hair"], st(CW))]
    for i in range(26):
        a = math.radians(200 + i * 5.6)
        r = 250 + (i % 3) * 30
        x, y = 500 + r * math.cos(a), 520 + r * math.sin(a) * 0.8
        if y < 400:
            o.append('<circle cx="%.0f" cy="%.0f" r="9" fill="#3a2a20" opacity="0.6"/>' % (x, y))
    return "\n".join(o)


def bully_torso(c):
    o = ['<path d="M300,870 Q300,840 360,840 L640,840 Q700,840 700,870 L712,1150 Q712,1190 660,1190 L340,1190 Q288,1190 288,1150 Z" fill="%s" %s/>' % (c["shirt"], st(CW)),
         # a skull print
         '<path d="M455,960 Q455,910 510,910 Q565,910 565,960 Q565,990 545,1000 L545,1025 L475,1025 L475,1000 Q455,990 455,960 Z" fill="#f4f4f8" %s/>' % st(14),
         '<circle cx="488" cy="962" r="16" fill="%s"/><circle cx="532" cy="962" r="16" fill="%s"/>' % (INK, INK),
         '<path d="M492,1025 L492,1005 M510,1025 L510,1005 M528,1025 L528,1005" %s/>' % st(8)]
    return "\n".join(o)


def bully_body(c, pose, arm):
    o = []
    if pose == "stand":
        # torn knees on the jeans
        for x in (430, 570):
            o.append('<path d="M%d,1235 L%d,1222 L%d,1240 L%d,1226 L%d,1262 L%d,1270 Z" fill="%s" %s/>' % (
                x - 30, x - 12, x + 2, x + 18, x + 32, x - 28, c["skin"], st(10)))
            o.append('<path d="M%d,1232 L%d,1210 M%d,1268 L%d,1290" %s/>' % (x - 18, x - 24, x + 10, x + 14, st(8, "#eaf0ff")))
    # a studded wristband on the front arm
    if arm == "down":
        o.append('<rect x="662" y="1040" width="80" height="40" rx="12" fill="#2b2b3a" transform="rotate(-12 702 1060)"/>')
    return "\n".join(o)


def bully_face(c, kind):
    o = []
    if kind in ("scowl", "grab"):
        # narrowed eyes under one heavy brow, a sneer
        for x in (560, 720):
            o.append('<ellipse cx="%d" cy="525" rx="32" ry="30" fill="%s"/>' % (x, INK))
            o.append('<circle cx="%d" cy="515" r="9" fill="#ffffff"/>' % (x + 8))
            o.append('<path d="M%d,500 L%d,500" %s/>' % (x - 45, x + 45, st(28, c["skin"])))
        o.append('<path d="M495,430 L625,478 L660,470 L790,425" fill="none" %s/>' % st(CW * 1.3))
        if kind == "grab":
            o.append('<rect x="585" y="655" width="140" height="58" rx="22" fill="#ffffff" %s/>' % st(CW * 0.7))
            o.append('<path d="M592,684 L718,684 M630,660 L630,708 M680,660 L680,708" %s/>' % st(CW * 0.45))
        else:
            o.append('<path d="M590,700 Q640,670 700,680 Q735,686 745,660" fill="none" %s/>' % st(CW * 0.8))
        o.append('<ellipse cx="505" cy="640" rx="46" ry="26" fill="#ff3b3b" opacity="0.3"/>')
    elif kind == "soaked":
        # eyes squeezed shut, a spluttering wavy mouth, water running down
        for x in (560, 720):
            o.append('<path d="M%d,500 L%d,520 L%d,540" fill="none" %s/>' % (x - 36, x + 30, x - 36, st(CW * 0.8)))
        o.append('<path d="M590,690 Q615,660 640,690 Q665,720 690,690 Q715,660 740,690" fill="none" %s/>' % st(CW * 0.8))
        for x, y in ((420, 640), (780, 560), (620, 780)):
            o.append('<path d="M%d,%d Q%d,%d %d,%d A16,16 0 1 0 %d,%d Q%d,%d %d,%d Z" fill="#9fdcff" %s/>' % (
                x, y, x - 4, y + 22, x - 16, y + 38, x + 16, y + 38, x + 4, y + 22, x, y, st(10)))
    # a sticking plaster on the cheek, whatever his mood
    o.append('<rect x="410" y="600" width="90" height="40" rx="14" fill="#f7d2a0" transform="rotate(-20 455 620)" %s/>' % st(12))
    o.append('<path d="M445,612 l10,14 M462,606 l10,14" %s transform="rotate(-20 455 620)"/>' % st(6, "#c98a4f"))
    return "\n".join(o)


BULLY = dict(skin="#f1b98a", shirt="#b5363f", shirt2="#952a33", pants="#4b6fae", shoe="#4a4a5a", hair="#5a4030",
             hair_style=bully_hair, torso=bully_torso, body_extra=bully_body, head_extra=bully_face, ring="#ffd0c4")
PEOPLE["Bully"] = BULLY


def bully(kind="idle", pose="stand", arm="down"):
    # his everyday face is a scowl; the kit's smile does not suit him
    if kind == "idle":
        kind = "scowl"
    return ('<g transform="translate(500,1400) scale(%g) translate(-500,-1400)">%s</g>'
            % (BULLY_SCALE, person(BULLY, kind, pose, arm)))


FIGURES["Bully"] = bully


def bully_badge():
    y0 = 490 + math.sqrt(410 ** 2 - 320 ** 2)
    return "\n".join([
        '<path d="M180,%g L180,790 Q180,680 320,680 L680,680 Q820,680 820,790 L820,%g A410,410 0 0 1 180,%g Z" fill="%s" %s/>' % (
            y0, y0, y0, BULLY["shirt"], st(32)),
        '<g transform="translate(500,470) scale(0.82) translate(-520,-540)">%s</g>' % head(BULLY, "scowl")])


BADGES["Bully"] = bully_badge


def bully_lifting(kind):
    """The bully with his front arm swapped for one reaching up and forward, the fist at (1080, 660)
    of his own (unscaled) canvas; the arm is drawn over the head so the grip reads."""
    c = BULLY
    body = person(c, kind, "stand", "down")
    body = body.replace(tube("M630,920 Q700,1000 705,1100", c["shirt2"], 80), "")
    body = body.replace('<circle cx="712" cy="1120" r="46" fill="%s" %s/>' % (c["skin"], st(CW)), "")
    body = body.replace('<rect x="662" y="1040" width="80" height="40" rx="12" fill="#2b2b3a" transform="rotate(-12 702 1060)"/>', "")
    arm = tube("M640,930 Q870,900 1055,680", c["shirt2"], 84)
    fist = ('<circle cx="1080" cy="660" r="60" fill="%s" %s/>' % (c["skin"], st(CW)) +
            '<path d="M1055,630 Q1080,640 1110,630 M1055,660 Q1080,670 1110,660" fill="none" %s/>' % st(CW * 0.5))
    return ('<g transform="translate(500,1400) scale(%g) translate(-500,-1400)">%s\n%s\n%s</g>'
            % (BULLY_SCALE, body, arm, fist))


def bully_dragging(kind):
    """The bully striding along with his back arm stretched behind him, the hand at (90, 930) of
    his own (unscaled) canvas."""
    c = BULLY
    arm = tube("M380,930 Q250,960 120,930", c["shirt2"], 84)
    hand = '<circle cx="95" cy="930" r="56" fill="%s" %s/>' % (c["skin"], st(CW))
    body = person(c, kind, "stand", "down")
    return ('<g transform="translate(500,1400) scale(%g) translate(-500,-1400)">%s\n%s\n%s</g>'
            % (BULLY_SCALE, body, arm, hand))


# ---------------------------------------------------------------- the teacher
def teacher_hair(c):
    return "\n".join([
        '<circle cx="470" cy="175" r="110" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M395,95 L560,175" %s/>' % st(30 + CW),
        '<path d="M395,95 L560,175" %s/>' % st(30, "#ffd23f"),
        '<path d="M560,175 L590,190" %s/>' % st(22, "#f4a6a6"),
        '<path d="M186,580 C150,300 320,200 520,200 C720,200 840,300 826,460 C740,420 650,360 600,300 '
        'C540,380 420,420 330,420 C300,460 292,520 300,590 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M600,250 Q680,260 740,320" fill="none" %s opacity="0.6"/>' % st(22, "#c9c9d9")])


def teacher_torso(c):
    return "\n".join([
        '<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
        '<path d="M455,860 L500,1000 L545,860 Z" fill="#ffffff" %s/>' % st(CW * 0.6),
        '<path d="M500,1000 L520,1175" %s/>' % st(14),
        '<circle cx="540" cy="1060" r="15" fill="#f4f0e0" %s/>' % st(8),
        '<circle cx="540" cy="1120" r="15" fill="#f4f0e0" %s/>' % st(8),
        '<path d="M340,1150 L660,1150" %s/>' % st(20, c["shirt2"])])


def teacher_body(c, pose, arm):
    if arm != "down":
        return ""
    # a thick red book held against her side
    return "\n".join([
        '<g transform="rotate(-8 720 1100)">',
        '<rect x="640" y="990" width="150" height="200" rx="12" fill="#d63c3c" %s/>' % st(CW * 0.8),
        '<rect x="660" y="1030" width="110" height="36" rx="6" fill="#ffd23f" %s/>' % st(10),
        '<path d="M640,1170 L790,1170" %s/>' % st(14, "#fff4dc"),
        '</g>',
        '<circle cx="712" cy="1120" r="46" fill="%s" %s/>' % (c["skin"], st(CW))])


PEOPLE["Teacher"] = dict(skin="#f5c9a0", shirt="#e6a93a", shirt2="#c98a22", pants="#f5c9a0", shoe="#6b3f22", hair="#3e2c3a",
                         hair_style=teacher_hair, glasses=True, skirt=True, torso=teacher_torso, body_extra=teacher_body,
                         ring="#ffe9b0")


# ---------------------------------------------------------------- props
def bucket(cx, base, s=1.0, water=True, tilt=0):
    """A metal bucket of water, its bottom centre on (cx, base) (figure-canvas units at s = 1:
    560 wide at the rim, 470 tall with the handle)."""
    o = ['<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (cx, base, tilt, s),
         '<path d="M-280,-360 Q-300,-560 0,-560 Q300,-560 280,-360" fill="none" %s/>' % st(26 + CW),
         '<path d="M-280,-360 Q-300,-560 0,-560 Q300,-560 280,-360" fill="none" %s/>' % st(26, "#8c9bb0"),
         '<path d="M-280,-360 L-220,-20 Q-215,0 -190,0 L190,0 Q215,0 220,-20 L280,-360 Z" fill="#aebdd0" %s/>' % st(CW),
         '<path d="M-265,-270 L265,-270 M-240,-110 L240,-110" fill="none" %s/>' % st(22, "#8c9bb0"),
         '<path d="M-180,-330 L-140,-40" fill="none" %s opacity="0.55"/>' % st(34, "#ffffff"),
         '<circle cx="-268" cy="-350" r="24" fill="#8c9bb0" %s/>' % st(14),
         '<circle cx="268" cy="-350" r="24" fill="#8c9bb0" %s/>' % st(14)]
    if water:
        o.append('<ellipse cx="0" cy="-360" rx="280" ry="60" fill="#4fb4ff" %s/>' % st(CW))
        o.append('<path d="M-150,-370 Q-60,-395 40,-372" fill="none" %s/>' % st(18, "#bfe6ff"))
        o.append('<path d="M120,-400 Q150,-470 175,-400 Z" fill="#4fb4ff" %s/>' % st(14))
    else:
        o.append('<ellipse cx="0" cy="-360" rx="280" ry="60" fill="#6f7f96" %s/>' % st(CW))
    o.append('</g>')
    return "\n".join(o)


BUCKET_BOX = (630, 600)


def football(cx, cy, r):
    """A football: white with black pentagon patches."""
    o = ['<circle cx="%g" cy="%g" r="%g" fill="#ffffff" %s/>' % (cx, cy, r, st(r * 0.11 + 4))]
    pent = lambda x, y, rr, rot: '<polygon points="%s" fill="%s"/>' % (" ".join(
        "%.1f,%.1f" % (x + rr * math.cos(math.radians(rot + 72 * i)), y + rr * math.sin(math.radians(rot + 72 * i))) for i in range(5)), INK)
    o.append(pent(cx, cy, r * 0.3, -90))
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        x, y = cx + r * 0.78 * math.cos(a), cy + r * 0.78 * math.sin(a)
        o.append(pent(x, y, r * 0.22, math.degrees(a) + 180))
        o.append('<path d="M%.1f,%.1f L%.1f,%.1f" %s/>' % (cx + r * 0.3 * math.cos(a), cy + r * 0.3 * math.sin(a),
                                                         cx + r * 0.58 * math.cos(a), cy + r * 0.58 * math.sin(a), st(r * 0.05 + 2)))
    o.append('<path d="M%g,%g A%g,%g 0 0 1 %g,%g" fill="none" %s opacity="0.7"/>' % (
        cx - r * 0.7, cy - r * 0.3, r * 0.75, r * 0.75, cx - r * 0.2, cy - r * 0.75, st(r * 0.08, "#ffffff")))
    o.append('<circle cx="%g" cy="%g" r="%g" fill="none" %s/>' % (cx, cy, r, st(r * 0.11 + 4)))
    return "\n".join(o)


BALL_R = 170
BALL_BOX = (2 * BALL_R + 40, 2 * BALL_R + 40)


def ball_prop():
    return ('<ellipse cx="500" cy="1385" rx="170" ry="16" fill="#000000" opacity="0.16"/>' +
            football(500, 1400 - BALL_R - 20, BALL_R))


# ---------------------------------------------------------------- the school yard
S = 0.183
GROUND = 560


def school_yard():
    o = [cloud(200, 150, 0.9), cloud(820, 120, 0.7), cloud(620, 190, 0.5)]
    # school building
    o.append('<rect x="250" y="200" width="640" height="%d" fill="#e9815f" %s/>' % (GROUND - 200, st(6)))
    for y in range(225, GROUND, 28):
        o.append('<path d="M252,%d L888,%d" %s/>' % (y, y, st(3, "#d06a4a")))
    o.append('<path d="M230,205 L570,110 L910,205 Z" fill="#6a5acd" %s/>' % st(6))
    o.append('<rect x="220" y="196" width="700" height="22" rx="6" fill="#5647b0" %s/>' % st(6))
    # clock in the gable
    o.append('<circle cx="570" cy="160" r="30" fill="#fff8ea" %s/>' % st(5))
    o.append('<path d="M570,160 L570,140 M570,160 L584,168" %s/>' % st(5))
    # windows
    for x in (300, 410, 680, 790):
        for y in (250, 380):
            o.append('<rect x="%d" y="%d" width="70" height="80" rx="6" fill="#a8e0ff" %s/>' % (x, y, st(5)))
            o.append('<path d="M%d,%d L%d,%d M%d,%d L%d,%d" %s/>' % (x + 35, y, x + 35, y + 80, x, y + 40, x + 70, y + 40, st(4)))
            o.append('<path d="M%d,%d L%d,%d" %s opacity="0.7"/>' % (x + 10, y + 30, x + 25, y + 12, st(5, "#ffffff")))
            o.append('<rect x="%d" y="%d" width="80" height="10" rx="3" fill="#fff1d6" %s/>' % (x - 5, y + 80, st(4)))
    # paper stars stuck in a window
    o.append('<polygon points="%s" fill="#ffd23f" %s/>' % (star_points(335, 290, 14, 6), st(3)))
    # the entrance
    o.append('<rect x="520" y="390" width="100" height="%d" rx="8" fill="#3d8bff" %s/>' % (GROUND - 390, st(6)))
    o.append('<path d="M570,392 L570,%d" %s/>' % (GROUND, st(5)))
    o.append('<rect x="532" y="408" width="28" height="50" rx="4" fill="#a8e0ff" %s/>' % st(4))
    o.append('<rect x="580" y="408" width="28" height="50" rx="4" fill="#a8e0ff" %s/>' % st(4))
    o.append('<path d="M505,382 L635,382 L625,360 L515,360 Z" fill="#ffd23f" %s/>' % st(5))
    # flag on the roof
    o.append('<path d="M840,170 L840,90" %s/><path d="M840,92 L885,104 L840,118 Z" fill="#46c07a" %s/>' % (st(5), st(4)))
    # tree on the left, fence on the right
    o.append(tree(120, GROUND + 10, 1.35))
    for x in range(905, 983, 26):
        o.append('<rect x="%d" y="%d" width="12" height="%d" fill="#7b8aa6" %s/>' % (x - 6, GROUND - 140, 140, st(4)))
    o.append('<rect x="895" y="%d" width="90" height="10" fill="#7b8aa6" %s/>' % (GROUND - 120, st(4)))
    o.append('<rect x="895" y="%d" width="90" height="10" fill="#7b8aa6" %s/>' % (GROUND - 50, st(4)))
    # playground tarmac with a hopscotch grid
    o.append('<rect x="17" y="%d" width="966" height="%d" fill="#cfc6b8"/>' % (GROUND, 743 - GROUND))
    o.append('<path d="M17,%d L983,%d" %s/>' % (GROUND, GROUND, st(5)))
    o.append('<path d="M17,%d L983,%d" %s/>' % (GROUND + 6, GROUND + 6, st(8, "#b8ae9e")))
    hop = [(460, 600), (500, 600), (480, 625), (460, 650), (500, 650), (480, 675)]
    for x, y in hop:
        o.append('<rect x="%d" y="%d" width="40" height="25" fill="none" %s/>' % (x, y, st(4, "#ffffff")))
    o.append(bush(230, GROUND + 12, 0.7) + bush(940, GROUND + 10, 0.6, "#4fae3d"))
    return "\n".join(o)


def throttling_scene():
    o = [school_yard()]
    bx, by = 700, 690
    # the bully's fist, in panel pixels (mirrored: he faces left)
    fist_x = bx - (1080 - 500) * BULLY_SCALE * S
    fist_y = by - (1400 - 660) * BULLY_SCALE * S
    # the kid hangs from the fist by the front of his T-shirt ((640, 880) of his canvas)
    kx = fist_x - (640 - 500) * S
    ky = fist_y + (1400 - 880) * S
    o.append('<ellipse cx="%g" cy="%g" rx="48" ry="8" fill="#000000" opacity="0.18"/>' % (kx, by - 2))
    o.append('<path d="M%g,%g L%g,%g M%g,%g L%g,%g" %s/>' % (kx - 30, ky + 14, kx - 40, ky + 30, kx + 30, ky + 14, kx + 40, ky + 30, st(5, "#ffffff")))
    o.append(place(person(KID_FRIGHT, "scared", "stand", "up"), kx, ky, S))
    o.append(place(bully_lifting("grab"), bx, by, S, mirror=True))
    o.append(sweat(kx - 70, ky - 230, 0.35))
    o.append('<path d="M%g,%g l-20,-12 M%g,%g l-24,4 M%g,%g l-14,-26" %s/>' % (
        kx - 75, ky - 160, kx - 78, ky - 140, kx - 60, ky - 190, st(6, "#ffffff")))
    return "\n".join(o)


# ---------------------------------------------------------------- the corridor
DOOR_X0, DOOR_X1, DOOR_TOP = 215, 445, 345   # the classroom doorway
LEAF_EDGE = 395                                # the half-open leaf's free edge
BUCKET_AT = (318, DOOR_TOP)                    # frame 2's drop point: the bucket on the door's top edge


def corridor():
    o = ['<rect x="17" y="17" width="966" height="726" fill="#f4e3b5"/>',
         '<rect x="17" y="470" width="966" height="140" fill="#8fc9b8"/>',
         '<path d="M17,470 L983,470" %s/>' % st(5),
         '<rect x="17" y="605" width="966" height="18" fill="#6aa897" %s/>' % st(5)]
    # floor tiles
    o.append('<rect x="17" y="620" width="966" height="123" fill="#d9d2c4"/>')
    for i, x in enumerate(range(17, 983, 70)):
        o.append('<rect x="%d" y="620" width="70" height="62" fill="%s"/>' % (x, "#c9c0ae" if i % 2 else "#e6dfd0"))
        o.append('<rect x="%d" y="682" width="70" height="62" fill="%s"/>' % (x, "#e6dfd0" if i % 2 else "#c9c0ae"))
    o.append('<path d="M17,620 L983,620" %s/>' % st(5))
    # ceiling lights
    for x in (330, 760):
        o.append('<rect x="%d" y="17" width="140" height="26" rx="8" fill="#fffbe6" %s/>' % (x - 70, st(5)))
    # lockers on the right
    for i, x in enumerate(range(700, 960, 65)):
        col = ("#3d8bff", "#46c07a", "#ffb020", "#e5283a")[i % 4]
        o.append('<rect x="%d" y="250" width="62" height="370" rx="6" fill="%s" %s/>' % (x, col, st(5)))
        for y in (275, 290, 305):
            o.append('<path d="M%d,%d L%d,%d" %s/>' % (x + 14, y, x + 48, y, st(4)))
        o.append('<rect x="%d" y="420" width="8" height="30" rx="3" fill="#ffffff" %s/>' % (x + 44, st(3)))
    # notice board with drawings
    o.append('<rect x="490" y="180" width="170" height="130" rx="8" fill="#c98a4f" %s/>' % st(5))
    o.append('<rect x="502" y="192" width="146" height="106" fill="#e7b980"/>')
    o.append('<rect x="512" y="200" width="55" height="42" fill="#ffffff" %s transform="rotate(-5 540 220)"/>' % st(3))
    o.append('<circle cx="540" cy="220" r="10" fill="#ffd23f" %s/>' % st(3))
    o.append('<rect x="580" y="210" width="55" height="70" fill="#bfe6ff" %s transform="rotate(4 607 245)"/>' % st(3))
    o.append('<path d="M590,265 L605,235 L620,265 Z" fill="#46c07a" %s/>' % st(3))
    o.append(heart(535, 270, 14, "#ff6f91", 3))
    # the doorway: dark classroom beyond, a chalkboard glimpse in the gap
    o.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#6b4f6f" %s/>' % (DOOR_X0, DOOR_TOP, DOOR_X1 - DOOR_X0, 620 - DOOR_TOP, st(5)))
    o.append('<rect x="%d" y="420" width="%d" height="90" fill="#2f6b4f" %s/>' % (LEAF_EDGE + 5, DOOR_X1 - LEAF_EDGE - 10, st(4)))
    o.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#000000" opacity="0.15"/>' % (LEAF_EDGE, DOOR_TOP, DOOR_X1 - LEAF_EDGE, 620 - DOOR_TOP))
    # the leaf, hinged on the left and swung half open into the room
    o.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#c97b4a" %s/>' % (
        DOOR_X0, DOOR_TOP, LEAF_EDGE, DOOR_TOP + 12, LEAF_EDGE, 606, DOOR_X0, 620, st(5)))
    o.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#a8e0ff" %s/>' % (
        DOOR_X0 + 30, DOOR_TOP + 40, LEAF_EDGE - 30, DOOR_TOP + 48, LEAF_EDGE - 30, DOOR_TOP + 130, DOOR_X0 + 30, DOOR_TOP + 126, st(4)))
    o.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="none" %s/>' % (
        DOOR_X0 + 30, DOOR_TOP + 170, LEAF_EDGE - 30, DOOR_TOP + 174, LEAF_EDGE - 30, 575, DOOR_X0 + 30, 585, st(4, "#a8602f")))
    o.append('<circle cx="%d" cy="485" r="10" fill="#ffd23f" %s/>' % (LEAF_EDGE - 20, st(4)))
    # frame around the doorway
    o.append('<path d="M%d,620 L%d,%d L%d,%d L%d,620" fill="none" %s/>' % (
        DOOR_X0 - 8, DOOR_X0 - 8, DOOR_TOP - 8, DOOR_X1 + 8, DOOR_TOP - 8, DOOR_X1 + 8, st(22)))
    o.append('<path d="M%d,620 L%d,%d L%d,%d L%d,620" fill="none" %s/>' % (
        DOOR_X0 - 8, DOOR_X0 - 8, DOOR_TOP - 8, DOOR_X1 + 8, DOOR_TOP - 8, DOOR_X1 + 8, st(12, "#f7f1e3")))
    # a blank class sign beside the door
    o.append('<rect x="%d" y="300" width="60" height="40" rx="6" fill="#ffffff" %s/>' % (DOOR_X1 + 30, st(4)))
    o.append('<path d="M%d,320 L%d,320" %s/>' % (DOOR_X1 + 42, DOOR_X1 + 78, st(6, "#3d8bff")))
    # a plant in the corner
    o.append('<path d="M70,620 L60,560 L130,560 L120,620 Z" fill="#e5794f" %s/>' % st(5))
    for d in ("M95,560 Q60,500 40,470", "M95,560 Q100,480 90,440", "M95,560 Q140,500 160,480"):
        o.append('<path d="%s" fill="none" %s/>' % (d, st(14 + 10)))
        o.append('<path d="%s" fill="none" %s/>' % (d, st(14, "#4aa63a")))
    return "\n".join(o)


def throttling2_scene():
    o = [corridor()]
    bx, by, kx = 560, 690, 720
    k = S * BULLY_SCALE
    # the bully's hand (his canvas (95, 930), mirrored) and the kid's reaching hand meet
    hand_x = bx + (500 - 95) * k
    hand_y = by - (1400 - 930) * k
    lean = 14
    o.append('<path d="M%g,%g l40,0 M%g,%g l55,0 M%g,%g l35,0" %s/>' % (
        kx + 40, by - 12, kx + 45, by - 2, kx + 60, by - 26, st(5, "#8c8576")))
    kid = place(person(KID_FRIGHT, "scared", "stand", "up"), kx, by, S, mirror=True)
    o.append('<g transform="rotate(%g %g %g)">%s</g>' % (lean, kx, by, kid))
    o.append(place(bully_dragging("scowl"), bx, by, S, mirror=True))
    # his grip on the kid's wrist
    o.append('<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (hand_x, hand_y, 56 * k, BULLY["skin"], st(CW * k)))
    return "\n".join(o)


def splash(cx, cy, s=1.0):
    o = []
    for i in range(9):
        a = math.radians(-180 + i * 22.5)
        x, y = cx + 70 * s * math.cos(a), cy + 55 * s * math.sin(a)
        o.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f A%g,%g 0 1 0 %.0f,%.0f Z" fill="#6cc6ff" %s/>' % (
            x, y - 12 * s, x - 5 * s, y, x - 8 * s, y + 8 * s, 8 * s, 8 * s, x + 8 * s, y + 8 * s, st(4)))
    return "\n".join(o)


def finish_scene():
    o = [corridor()]
    bx, by = 330, 690
    k = S * BULLY_SCALE
    head_y = by - (1400 - 540) * k
    # puddle under the bully
    o.append('<ellipse cx="%d" cy="%d" rx="150" ry="26" fill="#6cc6ff" opacity="0.8" %s/>' % (bx, by + 5, st(5)))
    o.append('<ellipse cx="%d" cy="%d" rx="60" ry="8" fill="#ffffff" opacity="0.6"/>' % (bx - 40, by))
    o.append(place(bully("soaked", "stand", "down"), bx, by, S))
    # water streaming down his shirt
    for dx in (-55, -20, 30, 62):
        o.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s opacity="0.8"/>' % (
            bx + dx, head_y + 40, bx + dx + 6, head_y + 110, bx + dx, head_y + 170, st(9, "#6cc6ff")))
    # the bucket upside down on his head, tipped, the last water pouring out
    # (a hat of a bucket: the rim sits on his hair, his soaked face shows)
    o.append(bucket(bx + 6, head_y - 98, S * 0.8, water=False, tilt=180 + 16))
    o.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (bx - 58, head_y - 40, bx - 92, head_y + 10, bx - 84, head_y + 90, st(12, "#6cc6ff")))
    o.append(splash(bx + 4, head_y - 110, 1.1))
    for x, y in ((bx - 120, head_y + 60), (bx + 110, head_y + 30), (bx + 140, head_y + 120), (bx - 140, head_y + 140)):
        o.append(sweat(x, y, 0.4))
    # the kid doubled up laughing, pointing at him
    kx = 700
    o.append(place(person(KID, "laugh", "stand", "up"), kx, by, S, mirror=True))
    for dy in (-200, -170, -140):
        o.append('<path d="M%d,%d l22,-10" %s/>' % (kx + 75, by + dy, st(6)))
    o.append('<path d="M%d,%d l-16,-16 M%d,%d l-22,-2" %s/>' % (kx - 75, by - 250, kx - 80, by - 228, st(6)))
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg12" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c9ecff"/><stop offset="1" stop-color="#fff3d6"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg12)" %s/>' % st(6)]
    o += card_rays(cy=230, r=236, opacity=0.5)
    o.append('<path d="M10,430 Q256,410 502,430 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#d9d2c4" %s/>' % st(5))
    s = 0.26
    bx, by = 256, 470
    k = s * BULLY_SCALE
    head_y = by - (1400 - 540) * k
    o.append('<ellipse cx="%d" cy="%d" rx="190" ry="28" fill="#6cc6ff" opacity="0.85" %s/>' % (bx, by, st(5)))
    o.append(place(bully("soaked", "stand", "down"), bx, by, s))
    for dx in (-90, -35, 45, 100):
        o.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s opacity="0.8"/>' % (
            bx + dx, head_y + 70, bx + dx + 8, head_y + 170, bx + dx, head_y + 260, st(12, "#6cc6ff")))
    o.append(bucket(bx + 10, head_y - 160, s * 0.8, water=False, tilt=196))
    o.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (bx - 95, head_y - 65, bx - 150, head_y + 20, bx - 138, head_y + 150, st(18, "#6cc6ff")))
    o.append(splash(bx + 6, head_y - 110, 1.5))
    for x, y in ((bx - 190, head_y + 60), (bx + 180, head_y + 40), (bx + 200, head_y + 170), (bx - 200, head_y + 190)):
        o.append(sweat(x, y, 0.6))
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    return svg(512, 512, "\n".join(o))


def bucket_badge():
    return bucket(500, 800, 1.0)


def ball_badge():
    return football(500, 490, 300)


def build():
    write_character("Bully")
    write_character("Teacher")
    write_prop("WaterBucket", bucket(500, 1395, 1.0), bucket_badge(), "#d6f0ff")
    write_prop("Ball", ball_prop(), ball_badge(), "#dff5c9")

    yard = school_yard()
    write("level12/frame1.svg", panel_frame(yard))
    write("level12/throttling.svg", panel_frame(throttling_scene()))
    write("level12/frame2.svg", panel_frame(corridor(), dim=True))
    write("level12/throttling2.svg", panel_frame(throttling2_scene()))
    write("level12/finish.svg", panel_frame(finish_scene()))
    write("level12/finish512.svg", finish512())


LEVEL = {
    "characters": {"Kid": 8, "Bully": 13, "Teacher": 10},
    "props": {"WaterBucket": {"layer": 15, "box": BUCKET_BOX},
              "Ball": {"layer": 11, "box": BALL_BOX}},
    "tray": ["Kid", "Bully", "WaterBucket", "Teacher", "Ball"],
    "frames": [
        # the kid and the bully face each other on the playground
        {"picture": "frame1.svg", "points": {"1": (330, 690), "2": (670, 690)},
         "areas": {"1": (17, 380, 500, 743), "2": (500, 380, 983, 743)}},
        # the bucket balanced on top of the half-open classroom door
        {"picture": "frame2.svg", "points": {"1": BUCKET_AT},
         "areas": {"1": (120, 17, 545, 520)}},
    ],
    "pictures": {"throttling": "throttling.svg", "throttling2": "throttling2.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
