"""Level 6, "Zombie spidy": the kid reads a zombie-spider comic in bed by torchlight, then a real
spider drops from the ceiling and the kid hides under the blanket."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)


# ---------------------------------------------------------------- the kid (also at school in level 12)
def kid_hair(c):
    """Messy blond hair with a cowlick on top."""
    return "\n".join([
        '<path d="M190,565 C150,300 320,185 510,185 C700,185 845,290 832,470 C800,440 770,410 735,385 '
        'C700,430 645,440 610,395 C570,445 505,445 465,400 C425,440 370,440 335,430 C305,470 300,520 302,585 Z" '
        'fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M480,195 C450,110 540,70 590,110 C620,140 590,175 560,160" fill="none" %s/>' % st(CW + 34),
        '<path d="M480,195 C450,110 540,70 590,110 C620,140 590,175 560,160" fill="none" %s/>' % st(34, c["hair"]),
        '<path d="M300,330 Q360,260 450,250" fill="none" %s opacity="0.7"/>' % st(26, "#ffe9a0")])


def kid_hair_up(c):
    """The same hair standing on end with fright."""
    o = []
    for i in range(9):
        a = math.radians(-160 + i * 17.5)
        x0, y0 = 500 + 250 * math.cos(a), 520 + 250 * math.sin(a)
        x1, y1 = 500 + 470 * math.cos(a), 520 + 470 * math.sin(a)
        xm, ym = 500 + 380 * math.cos(a + 0.12), 520 + 380 * math.sin(a + 0.12)
        o.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" %s/>' % (x0, y0, xm, ym, x1, y1, st(CW + 60)))
    for i in range(9):
        a = math.radians(-160 + i * 17.5)
        x0, y0 = 500 + 250 * math.cos(a), 520 + 250 * math.sin(a)
        x1, y1 = 500 + 470 * math.cos(a), 520 + 470 * math.sin(a)
        xm, ym = 500 + 380 * math.cos(a + 0.12), 520 + 380 * math.sin(a + 0.12)
        o.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" %s/>' % (x0, y0, xm, ym, x1, y1, st(60, c["hair"])))
    o.append('<path d="M190,565 C160,330 320,230 510,230 C700,230 840,320 832,470 C790,440 760,420 735,400 '
             'C690,440 630,440 600,410 C560,450 500,450 465,415 C425,445 370,445 335,440 C305,480 300,520 302,585 Z" '
             'fill="%s" %s/>' % (c["hair"], st(CW)))
    return "\n".join(o)


def kid_torso(c):
    """A T-shirt with a star over blue shorts."""
    return "\n".join([
        '<path d="M338,1100 L662,1100 L676,1250 L520,1250 L500,1205 L480,1250 L324,1250 Z" fill="%s" %s/>' % (c["shorts"], st(CW)),
        '<rect x="325" y="850" width="350" height="300" rx="90" fill="%s" %s/>' % (c["shirt"], st(CW)),
        '<path d="M430,862 Q500,905 570,862" fill="none" %s/>' % st(22, c["shirt2"]),
        '<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(525, 1010, 78, 34), st(18))])


def kid_faces(c, kind):
    """Faces the shared kit lacks: frightened stiff, and laughing till the tears come."""
    o = []
    if kind == "scared":
        for x in (560, 720):
            o.append('<circle cx="%d" cy="490" r="62" fill="#ffffff" %s/>' % (x, st(CW * 0.8)))
            o.append('<circle cx="%d" cy="498" r="20" fill="%s"/>' % (x - 12, INK))
        o.append('<path d="M500,395 Q560,345 610,385 M670,380 Q730,340 790,390" fill="none" %s/>' % st(CW * 0.8))
        o.append('<ellipse cx="650" cy="680" rx="62" ry="82" fill="#8a2332" %s/>' % st(CW * 0.8))
        o.append('<ellipse cx="650" cy="725" rx="36" ry="22" fill="#ff7b8a"/>')
        o.append('<path d="M600,630 Q650,612 700,630" fill="none" %s/>' % st(16, "#ffffff"))
        o.append('<path d="M380,700 L420,760 M430,770 L470,800" fill="none" %s opacity="0.5"/>' % st(20, "#6b7cc9"))
        o.append(sweat(840, 330, 1.1))
        o.append(sweat(250, 380, 0.9))
    elif kind == "laugh":
        o.append(face("happy", 560, 720, 510, 655, 685))
        for x in (560, 720):
            o.append('<path d="M%d,540 Q%d,580 %d,600" fill="none" %s/>' % (x - 30, x - 45, x - 38, st(22, "#6cc6ff")))
    return "\n".join(o)


KID = dict(skin="#ffd3a8", shirt="#46c07a", shirt2="#2f9a5c", pants="#ffd3a8", shoe="#f25c54", hair="#f4c542",
           shorts="#3f6fd1", hair_style=kid_hair, torso=kid_torso, ring="#c9f2d6", head_extra=kid_faces)
KID_FRIGHT = dict(KID, hair_style=kid_hair_up)
PEOPLE["Kid"] = KID


# ---------------------------------------------------------------- mom
def mom_hair(c):
    return "\n".join([
        '<path d="M186,570 C150,290 320,180 520,182 C720,184 850,300 828,480 C760,440 700,380 660,300 '
        'C600,380 470,400 380,360 C330,420 300,500 300,590 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M420,250 Q520,215 610,250" fill="none" %s opacity="0.45"/>' % st(24, "#ffffff"),
        '<ellipse cx="250" cy="330" rx="62" ry="48" fill="#ff6f91" transform="rotate(-35 250 330)" %s/>' % st(CW * 0.8)])


def mom_back(c, pose):
    # the ponytail hangs behind the head and the shoulders
    return ('<path d="M240,330 C110,380 60,560 120,760 C150,850 230,860 250,780 C220,640 250,480 300,400 Z" fill="%s" %s/>'
            % (c["hair"], st(CW)))


def mom_body(c, pose, arm):
    o = ['<path d="M395,880 Q500,960 605,880" fill="none" %s/>' % st(12)]
    for i in range(7):
        t = i / 6.0
        x = 405 + 190 * t
        y = 880 + 300 * t * (1 - t) * 0.95 + 8
        o.append('<circle cx="%.0f" cy="%.0f" r="18" fill="#fff6f0" %s/>' % (x, y, st(8)))
    # apron
    o.append('<path d="M420,990 L640,990 L670,1185 L390,1185 Z" fill="#fffdf5" %s/>' % st(CW * 0.8))
    o.append('<rect x="455" y="1060" width="150" height="70" rx="16" fill="#ffd0dc" %s/>' % st(CW * 0.6))
    return "\n".join(o)


def mom_face(c, kind):
    o = []
    if kind in ("idle", "sad", "angry", "confused"):
        for x in (560, 720):
            o.append('<path d="M%d,478 L%d,448 M%d,472 L%d,440" fill="none" %s/>' % (x + 22, x + 40, x + 6, x + 14, st(14)))
    o.append('<circle cx="335" cy="660" r="22" fill="#ffd23f" %s/>' % st(12))
    return "\n".join(o)


PEOPLE["Mom"] = dict(skin="#f7c79a", shirt="#8c5cd6", shirt2="#7244bd", pants="#f7c79a", shoe="#d9415b", hair="#7a3e24",
                     hair_style=mom_hair, skirt=True, torso="dress", ring="#e3d4ff",
                     back_extra=mom_back, body_extra=mom_body, head_extra=mom_face)


# ---------------------------------------------------------------- spider and teddy
def hairy_blob(cx, cy, rx, ry, n, spike, fill):
    """An ellipse with a fuzzy, spiky outline."""
    pts = []
    for i in range(2 * n):
        a = 2 * math.pi * i / (2 * n)
        k = 1.0 if i % 2 == 0 else 1.0 + spike
        pts.append("%.0f,%.0f" % (cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return '<polygon points="%s" fill="%s" %s/>' % (" ".join(pts), fill, st(CW * 0.8))


SPIDER_BODY, SPIDER_FUR = "#3b3550", "#514a6b"
# legs as (hip, knee, foot) per pair, for the right side; the left side mirrors them
HANG_LEGS = (((105, -70), (225, -235), (330, -160)), ((130, -20), (295, -110), (385, -15)),
             ((130, 30), (290, 70), (370, 175)), ((105, 80), (225, 205), (285, 320)))
SIT_LEGS = (((110, -40), (250, -190), (330, 170)), ((125, 0), (310, -120), (410, 175)),
            ((125, 40), (330, -50), (470, 180)), ((105, 80), (300, 40), (520, 185)))


def spider(cx, cy, mood="idle", thread_top=None, s=1.0, legs="hang", zombie=False):
    """A cartoon spider centred on (cx, cy), drawn in figure-canvas units and scaled by s (about
    770 wide and 560 tall at s = 1). mood: idle, grin (up to mischief) or happy; legs: hang
    (dangling from its thread) or sit (spread on a surface, feet 180 below the centre)."""
    body = "#7ab85a" if zombie else SPIDER_BODY
    fur = "#5f9a45" if zombie else SPIDER_FUR
    o = ['<g transform="translate(%g,%g) scale(%g)">' % (cx, cy, s)]
    if thread_top is not None:
        top = (thread_top - cy) / s
        o.append('<path d="M0,%g L0,-150" fill="none" %s opacity="0.6"/>' % (top, st(24)))
        o.append('<path d="M0,%g L0,-150" fill="none" %s/>' % (top, st(12, "#f2f4fb")))
    for side in (-1, 1):
        for (hx, hy), (kx, ky), (fx, fy) in (HANG_LEGS if legs == "hang" else SIT_LEGS):
            d = "M%d,%d L%d,%d L%d,%d" % (side * hx, hy, side * kx, ky, side * fx, fy)
            o.append('<path d="%s" fill="none" %s/>' % (d, st(40 + CW * 0.9)))
            o.append('<path d="%s" fill="none" %s/>' % (d, st(40, body)))
            # bristles along the shin
            for t in (0.3, 0.6):
                bx, by = kx + (fx - kx) * t, ky + (fy - ky) * t
                o.append('<path d="M%.0f,%.0f l%d,-28" fill="none" %s/>' % (side * bx, by, side * 24, st(10)))
            o.append('<circle cx="%d" cy="%d" r="14" fill="%s"/>' % (side * kx, ky, "#8f86b3" if not zombie else "#b7f06a"))
    # abdomen behind, head in front
    o.append(hairy_blob(0, -70, 200, 185, 24, 0.09, fur))
    o.append('<path d="M-110,-150 Q-40,-215 60,-190" fill="none" %s opacity="0.3"/>' % st(24, "#ffffff"))
    if zombie:
        o.append('<path d="M-130,-100 L60,-170" fill="none" %s/>' % st(12))
        for t in range(5):
            x, y = -115 + t * 40, -105 - t * 14
            o.append('<path d="M%d,%d l14,34" fill="none" %s/>' % (x, y - 18, st(10)))
    else:
        o.append('<path d="M-40,-120 L40,-120 L0,-50 Z" fill="#e5283a" opacity="0.85" %s/>' % st(10))
    o.append(hairy_blob(0, 70, 150, 135, 20, 0.1, body))
    # two small eyes above the big ones
    for ex in (-28, 28):
        o.append('<circle cx="%d" cy="-5" r="14" fill="#ffffff" %s/>' % (ex, st(8)))
    for ex in (-58, 58):
        if zombie and ex < 0:
            o.append('<path d="M-96,30 L-22,100 M-22,30 L-96,100" fill="none" %s/>' % st(22, "#ff5a5a"))
            continue
        o.append('<ellipse cx="%d" cy="65" rx="50" ry="60" fill="%s" %s/>' % (ex, "#ffe14d" if zombie else "#ffffff", st(CW * 0.6)))
        if mood == "happy":
            o.append('<path d="M%d,78 Q%d,40 %d,78" fill="none" %s/>' % (ex - 30, ex, ex + 30, st(16)))
            continue
        px = ex + (8 if mood == "grin" else 0)
        o.append('<circle cx="%d" cy="72" r="26" fill="%s"/>' % (px, INK))
        o.append('<circle cx="%d" cy="62" r="9" fill="#ffffff"/>' % (px + 9))
        if mood == "grin":
            # mischievous brows, slanting down to the middle
            o.append('<path d="M%d,2 L%d,24" fill="none" %s/>' % (ex + side_sign(ex) * 55, ex - side_sign(ex) * 35, st(20)))
    if mood in ("grin", "happy") or zombie:
        o.append('<path d="M-62,140 Q0,205 62,140 Z" fill="#8a2332" %s/>' % st(CW * 0.6))
    else:
        o.append('<path d="M-45,150 Q0,175 45,150" fill="none" %s/>' % st(CW * 0.7))
    for fx in (-28, 28):
        o.append('<path d="M%d,146 L%d,188 L%d,150 Z" fill="#ffffff" %s/>' % (fx - 11, fx, fx + 11, st(9)))
    o.append('</g>')
    return "\n".join(o)


def side_sign(x):
    return -1 if x < 0 else 1


SPIDER_BOX = (860, 1400)  # the thread is part of it: tapping the thread picks the spider too


def spider_prop():
    # the thread runs to the top of the canvas: hung from a ceiling spot it comes down from above
    return spider(500, 1050, "grin", thread_top=0)


def teddy(cx, base, s=1.0, kind="idle"):
    """A sitting teddy bear, its seat on `base`, centred on cx (figure-canvas units)."""
    fur, muzzle, pad = "#c9803f", "#f4d2a4", "#f0b27a"
    o = ['<g transform="translate(%g,%g) scale(%g) translate(-500,-1400)">' % (cx, base, s),
         '<ellipse cx="500" cy="1385" rx="300" ry="22" fill="#000000" opacity="0.16"/>']
    # arms and legs
    o.append('<ellipse cx="300" cy="1080" rx="80" ry="130" fill="%s" transform="rotate(25 300 1080)" %s/>' % (fur, st(CW)))
    o.append('<ellipse cx="700" cy="1080" rx="80" ry="130" fill="%s" transform="rotate(-25 700 1080)" %s/>' % (fur, st(CW)))
    o.append('<ellipse cx="500" cy="1180" rx="200" ry="210" fill="%s" %s/>' % (fur, st(CW)))
    o.append('<ellipse cx="500" cy="1200" rx="115" ry="130" fill="%s" %s/>' % (muzzle, st(CW * 0.7)))
    for x in (340, 660):
        o.append('<ellipse cx="%d" cy="1320" rx="105" ry="80" fill="%s" %s/>' % (x, fur, st(CW)))
        o.append('<ellipse cx="%d" cy="1320" rx="55" ry="45" fill="%s" %s/>' % (x, pad, st(CW * 0.6)))
    # patch and stitches on the tummy
    o.append('<rect x="530" y="1150" width="60" height="60" rx="8" fill="#7fc8f8" transform="rotate(12 560 1180)" %s/>' % st(12))
    # head
    for x in (330, 670):
        o.append('<circle cx="%d" cy="640" r="95" fill="%s" %s/>' % (x, fur, st(CW)))
        o.append('<circle cx="%d" cy="645" r="50" fill="%s"/>' % (x, pad))
    o.append('<circle cx="500" cy="800" r="230" fill="%s" %s/>' % (fur, st(CW)))
    o.append('<ellipse cx="500" cy="880" rx="110" ry="85" fill="%s" %s/>' % (muzzle, st(CW * 0.7)))
    o.append('<ellipse cx="500" cy="840" rx="42" ry="30" fill="%s"/>' % INK)
    o.append('<path d="M500,870 L500,905 M455,915 Q500,950 545,915" fill="none" %s/>' % st(CW * 0.6))
    for x in (410, 590):
        o.append('<circle cx="%d" cy="770" r="30" fill="%s"/>' % (x, INK))
        o.append('<circle cx="%d" cy="760" r="10" fill="#ffffff"/>' % (x + 8))
    # bow tie
    o.append('<path d="M500,1010 L400,960 L400,1060 Z M500,1010 L600,960 L600,1060 Z" fill="#e5283a" %s/>' % st(CW * 0.7))
    o.append('<circle cx="500" cy="1010" r="30" fill="#ff6f7d" %s/>' % st(CW * 0.6))
    o.append('</g>')
    return "\n".join(o)


TEDDY_BOX = (480, 620)  # as drawn for the prop, at 0.72


# ---------------------------------------------------------------- the bedroom
# Room layout in panel pixels, shared by every picture so the frames read as one place.
FLOOR_Y = 600
MAT_Y = 540            # mattress top
KID_BED_X = 805        # where the kid sits up in bed (facing left, towards the ceiling spot)
SPIDER_X, SPIDER_Y = 690, 360   # frame 2's drop point: bottom centre of the spider's canvas
S = 0.183


def wall_and_floor():
    o = ['<rect x="17" y="17" width="966" height="%d" fill="#414886"/>' % (FLOOR_Y - 17)]
    for x in range(40, 983, 70):
        o.append('<rect x="%d" y="17" width="26" height="%d" fill="#4a5194"/>' % (x, FLOOR_Y - 17))
    for i, (x, y) in enumerate([(470, 150), (610, 230), (760, 130), (880, 260), (560, 390), (420, 300), (900, 420)]):
        o.append('<polygon points="%s" fill="#ffe98a" opacity="0.35"/>' % star_points(x, y, 12 - i % 3 * 2, 5))
    # ceiling strip and cornice
    o.append('<rect x="17" y="17" width="966" height="48" fill="#353b72"/>')
    o.append('<rect x="17" y="60" width="966" height="16" fill="#5a62a8" %s/>' % st(5))
    # floor and skirting
    o.append('<rect x="17" y="%d" width="966" height="%d" fill="#8a5d3b"/>' % (FLOOR_Y, 743 - FLOOR_Y))
    for y in (640, 690):
        o.append('<path d="M17,%d L983,%d" %s/>' % (y, y, st(4, "#6e4629")))
    for i, x in enumerate(range(80, 983, 160)):
        y0, y1 = (FLOOR_Y, 640) if i % 2 == 0 else (640, 690)
        o.append('<path d="M%d,%d L%d,%d M%d,690 L%d,743" %s/>' % (x, y0, x, y1, x + 70, x + 70, st(4, "#6e4629")))
    o.append('<rect x="17" y="%d" width="966" height="18" fill="#e9e3f7" %s/>' % (FLOOR_Y - 14, st(5)))
    return "\n".join(o)


def window():
    x0, y0, x1, y1 = 110, 130, 330, 380
    o = ['<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="#1f2a5c" %s/>' % (x0, y0, x1 - x0, y1 - y0, st(6)),
         '<rect x="%d" y="%d" width="%d" height="%d" fill="#2c3b7a"/>' % (x0 + 12, y0 + 12, x1 - x0 - 24, (y1 - y0) // 2 - 12)]
    # moon and stars
    o.append('<circle cx="255" cy="205" r="46" fill="#fff1a8" %s/>' % st(5))
    o.append('<circle cx="235" cy="188" r="40" fill="#2c3b7a"/>')
    o.append('<circle cx="262" cy="228" r="7" fill="#f2d86a"/>')
    for x, y, r in ((150, 170, 10), (180, 300, 8), (290, 320, 9), (300, 160, 6), (160, 240, 6)):
        o.append('<polygon points="%s" fill="#ffe98a"/>' % star_points(x, y, r, r * 0.45))
    o.append('<path d="M%d,%d L%d,%d M220,%d L220,%d" %s/>' % (x0, (y0 + y1) // 2, x1, (y0 + y1) // 2, y0, y1, st(10, "#e9e3f7")))
    o.append('<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="none" %s/>' % (x0, y0, x1 - x0, y1 - y0, st(14, "#e9e3f7")))
    o.append('<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="none" %s/>' % (x0 - 7, y0 - 7, x1 - x0 + 14, y1 - y0 + 14, st(5)))
    o.append('<rect x="%d" y="%d" width="%d" height="18" rx="6" fill="#e9e3f7" %s/>' % (x0 - 20, y1 + 4, x1 - x0 + 40, st(5)))
    # curtains
    o.append('<rect x="%d" y="100" width="%d" height="14" rx="7" fill="#c98a4f" %s/>' % (x0 - 55, x1 - x0 + 110, st(5)))
    for x, d in ((x0 - 45, 1), (x1 + 45, -1)):
        o.append('<path d="M%d,110 L%d,110 Q%d,260 %d,420 L%d,420 Q%d,260 %d,110 Z" fill="#e0566b" %s/>' % (
            x, x + d * 62, x + d * 40, x + d * 48, x - d * 8, x - d * 14, x, st(5)))
        o.append('<path d="M%d,130 Q%d,270 %d,410" fill="none" %s opacity="0.6"/>' % (x + d * 28, x + d * 20, x + d * 22, st(5, "#b83a52")))
    # moonlight on the floor
    o.append('<path d="M150,%d L330,%d L420,743 L180,743 Z" fill="#cfe0ff" opacity="0.10"/>' % (FLOOR_Y, FLOOR_Y))
    return "\n".join(o)


def poster_and_shelf():
    o = []
    # rocket poster, left of the spot where the spider will hang
    o.append('<g transform="translate(-95,0)">')
    o.append('<rect x="540" y="150" width="150" height="190" rx="8" fill="#1d2450" %s/>' % st(6))
    o.append('<path d="M615,185 Q650,225 645,275 L585,275 Q580,225 615,185 Z" fill="#f4f4f8" %s/>' % st(5))
    o.append('<circle cx="615" cy="235" r="14" fill="#6cc6ff" %s/>' % st(4))
    o.append('<path d="M585,255 L565,292 L590,280 Z M645,255 L665,292 L640,280 Z" fill="#e5283a" %s/>' % st(4))
    o.append('<path d="M600,278 L615,318 L630,278 Z" fill="#ffb020" %s/>' % st(4))
    for x, y in ((560, 175), (670, 200), (565, 315), (672, 310)):
        o.append('<circle cx="%d" cy="%d" r="4" fill="#ffe98a"/>' % (x, y))
    o.append('<circle cx="615" cy="158" r="6" fill="#e5283a" %s/>' % st(3))
    o.append('</g>')
    # shelf with books and a toy robot
    o.append('<rect x="740" y="250" width="200" height="16" rx="4" fill="#c98a4f" %s/>' % st(5))
    for i, (w, h, col) in enumerate(((22, 62, "#3d8bff"), (18, 54, "#ffb020"), (26, 70, "#e5283a"), (20, 58, "#46c07a"))):
        x = 755 + sum((22, 18, 26, 20)[:i]) + i * 3
        o.append('<rect x="%d" y="%d" width="%d" height="%d" rx="3" fill="%s" %s/>' % (x, 250 - h, w, h, col, st(4)))
    o.append('<rect x="872" y="200" width="44" height="50" rx="8" fill="#b9c2d9" %s/>' % st(5))
    o.append('<rect x="878" y="170" width="32" height="30" rx="6" fill="#b9c2d9" %s/>' % st(5))
    o.append('<circle cx="888" cy="185" r="5" fill="#ff5a5a"/><circle cx="902" cy="185" r="5" fill="#ff5a5a"/>')
    o.append('<path d="M894,170 L894,155" %s/><circle cx="894" cy="152" r="6" fill="#ffd23f" %s/>' % (st(4), st(3)))
    return "\n".join(o)


def night_lamp(on=True):
    o = []
    if on:
        for r, a in ((150, 0.08), (105, 0.1), (70, 0.14)):
            o.append('<circle cx="115" cy="470" r="%d" fill="#ffd86b" opacity="%g"/>' % (r, a))
    # nightstand
    o.append('<rect x="40" y="540" width="150" height="120" rx="10" fill="#c98a4f" %s/>' % st(6))
    o.append('<rect x="52" y="560" width="126" height="40" rx="6" fill="#d99d5e" %s/>' % st(4))
    o.append('<circle cx="115" cy="580" r="7" fill="#ffd23f" %s/>' % st(3))
    o.append('<rect x="52" y="610" width="126" height="40" rx="6" fill="#d99d5e" %s/>' % st(4))
    o.append('<circle cx="115" cy="630" r="7" fill="#ffd23f" %s/>' % st(3))
    o.append('<path d="M50,660 L50,680 M180,660 L180,680" %s/>' % st(10))
    o.append('<rect x="30" y="528" width="170" height="18" rx="6" fill="#b6763e" %s/>' % st(5))
    # the lamp: a mushroom-shaped night light
    o.append('<rect x="100" y="478" width="30" height="52" rx="8" fill="#fff1d6" %s/>' % st(5))
    o.append('<ellipse cx="115" cy="528" rx="40" ry="10" fill="#8ecbff" %s/>' % st(5))
    o.append('<path d="M60,482 Q60,410 115,410 Q170,410 170,482 Z" fill="%s" %s/>' % ("#ffcf4d" if on else "#c9a24a", st(6)))
    for x, y in ((92, 440), (135, 432), (150, 465), (110, 465)):
        o.append('<circle cx="%d" cy="%d" r="8" fill="#fff6d8"/>' % (x, y))
    # slippers by the nightstand
    o.append('<ellipse cx="95" cy="712" rx="38" ry="14" fill="#ff8fb1" %s/>' % st(5))
    o.append('<ellipse cx="150" cy="722" rx="38" ry="14" fill="#ff8fb1" %s/>' % st(5))
    return "\n".join(o)


def rug():
    return ('<ellipse cx="430" cy="700" rx="230" ry="34" fill="#46c0a8" %s/>' % st(5) +
            '<ellipse cx="430" cy="700" rx="180" ry="22" fill="none" stroke="#fff1d6" stroke-width="5" stroke-dasharray="14 10"/>')


def bed_back():
    """Headboard, footboard, frame, mattress and pillow (the kid and the blanket go over it)."""
    o = ['<ellipse cx="700" cy="668" rx="260" ry="14" fill="#000000" opacity="0.2"/>',
         # headboard on the right
         '<path d="M880,665 L880,390 Q880,350 915,350 Q950,350 950,390 L950,665 Z" fill="#c97b4a" %s/>' % st(6),
         '<rect x="893" y="400" width="44" height="120" rx="14" fill="#b06534" %s/>' % st(4),
         '<circle cx="915" cy="375" r="9" fill="#ffd23f" %s/>' % st(4),
         # frame and mattress
         '<rect x="470" y="%d" width="430" height="70" rx="10" fill="#e9eefc" %s/>' % (MAT_Y, st(6)),
         '<rect x="470" y="%d" width="430" height="48" rx="8" fill="#c97b4a" %s/>' % (MAT_Y + 66, st(6)),
         '<path d="M490,%d L880,%d" %s/>' % (MAT_Y + 90, MAT_Y + 90, st(4, "#a8602f")),
         '<rect x="480" y="%d" width="24" height="22" fill="#8a4f2a" %s/>' % (MAT_Y + 112, st(5)),
         '<rect x="862" y="%d" width="24" height="22" fill="#8a4f2a" %s/>' % (MAT_Y + 112, st(5)),
         # pillow against the headboard
         '<path d="M770,%d Q760,%d 800,%d L870,%d Q895,%d 885,%d Q880,%d 860,%d L790,%d Q770,%d 770,%d Z" fill="#ffffff" %s/>' % (
             MAT_Y - 5, MAT_Y - 55, MAT_Y - 60, MAT_Y - 62, MAT_Y - 60, MAT_Y - 20, MAT_Y + 2, MAT_Y + 4, MAT_Y + 4, MAT_Y + 4, MAT_Y - 5, st(6)),
         '<path d="M800,%d Q830,%d 860,%d" fill="none" %s/>' % (MAT_Y - 30, MAT_Y - 22, MAT_Y - 32, st(4, "#c8d2ee"))]
    return "\n".join(o)


def footboard():
    return ('<path d="M450,672 L450,485 Q450,460 470,460 Q490,460 490,485 L490,672 Z" fill="#c97b4a" %s/>' % st(6) +
            '<circle cx="470" cy="452" r="12" fill="#ffd23f" %s/>' % st(5))


def quilt_pattern(x0, x1, y0, y1):
    o = []
    for i, x in enumerate(range(x0 + 30, x1 - 10, 60)):
        for j, y in enumerate(range(y0 + 25, y1 - 5, 45)):
            if (i + j) % 2 == 0:
                o.append('<polygon points="%s" fill="#ffe14d" opacity="0.85"/>' % star_points(x, y, 11, 5))
            else:
                o.append('<circle cx="%d" cy="%d" r="6" fill="#ffffff" opacity="0.6"/>' % (x, y))
    return "\n".join(o)


def blanket_flat():
    """The blanket laid flat over an empty bed."""
    o = ['<path d="M488,%d L790,%d Q800,%d 792,%d L800,%d Q740,%d 640,%d Q560,%d 488,%d Z" fill="#ff8a5c" %s/>' % (
        MAT_Y - 6, MAT_Y - 6, MAT_Y + 30, MAT_Y + 60, MAT_Y + 98, MAT_Y + 108, MAT_Y + 100, MAT_Y + 110, MAT_Y + 98, st(6)),
        quilt_pattern(500, 780, MAT_Y, MAT_Y + 90),
        '<path d="M760,%d L800,%d L800,%d L760,%d Z" fill="#ffffff" %s/>' % (MAT_Y - 8, MAT_Y - 8, MAT_Y + 96, MAT_Y + 100, st(5))]
    return "\n".join(o)


def blanket_lap():
    """The blanket over the legs of a kid sitting up in bed, knees raised under it."""
    o = ['<path d="M488,%d Q600,%d 650,%d Q700,%d 745,%d L860,%d Q880,%d 870,%d L870,%d Q760,%d 640,%d Q560,%d 488,%d Z" fill="#ff8a5c" %s/>' % (
        MAT_Y + 2, MAT_Y - 6, MAT_Y - 40, MAT_Y - 72, MAT_Y - 36, MAT_Y - 18, MAT_Y - 10, MAT_Y + 20,
        MAT_Y + 96, MAT_Y + 108, MAT_Y + 100, MAT_Y + 110, MAT_Y + 98, st(6)),
        quilt_pattern(500, 860, MAT_Y, MAT_Y + 90),
        '<path d="M745,%d Q800,%d 865,%d" fill="none" %s/>' % (MAT_Y - 34, MAT_Y - 10, MAT_Y - 16, st(16, "#ffffff")),
        '<path d="M600,%d Q650,%d 700,%d" fill="none" %s opacity="0.4"/>' % (MAT_Y + 20, MAT_Y - 10, MAT_Y + 30, st(5, "#b84a2a"))]
    return "\n".join(o)


def bedroom(bed_content="", lamp_on=True, blanket=None, front=""):
    """The room; `bed_content` goes between the bed and the blanket, `front` over everything.
    With the lamp off the room sinks into the dark and only the bed stays lit."""
    o = [wall_and_floor(), window(), poster_and_shelf(), night_lamp(lamp_on), rug()]
    if not lamp_on:
        o.append('<rect x="17" y="17" width="966" height="726" fill="#14123a" opacity="0.3"/>')
    o += [bed_back(), bed_content, blanket if blanket is not None else blanket_flat(), footboard(), front]
    return "\n".join(o)


def ceiling_spot():
    """A little hook and a wisp of web in the ceiling, where something could hang from."""
    return ('<path d="M%d,76 L%d,92" %s/><circle cx="%d" cy="96" r="6" fill="none" %s/>' % (
        SPIDER_X, SPIDER_X, st(5, "#c9cde6"), SPIDER_X, st(4, "#c9cde6")) +
        '<path d="M930,76 Q930,130 983,140 M950,76 Q955,105 983,110 M930,100 Q960,100 975,125" fill="none" stroke="#c9cde6" stroke-width="3" opacity="0.7"/>')


# ---------------------------------------------------------------- story moments
def kid_in_bed(kind="idle", look=None, arm="up"):
    """The kid sitting up against the pillow, facing left (legs under the blanket)."""
    return place(person(look or KID, kind, "sit", arm), KID_BED_X, MAT_Y + (1400 - 1160) * S, S, mirror=True)


def comic(cx, cy, rot=-8, w=84, h=104):
    """The comic book: a zombie spider on its cover, no words."""
    o = ['<g transform="translate(%g,%g) rotate(%g)">' % (cx, cy, rot),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="5" fill="#ffffff" %s/>' % (-w / 2 + 6, -h / 2 + 6, w, h, st(5)),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="5" fill="#7b3fbf" %s/>' % (-w / 2, -h / 2, w, h, st(5)),
         '<rect x="%g" y="%g" width="%g" height="16" rx="3" fill="#ffd23f" %s/>' % (-w / 2 + 7, -h / 2 + 7, w - 14, st(3)),
         '<path d="M%g,%g L%g,%g" %s/>' % (-w / 2 + 14, -h / 2 + 15, w / 2 - 22, -h / 2 + 15, st(5, "#e5283a")),
         '<circle cx="0" cy="%g" r="%g" fill="#b7f06a" opacity="0.5"/>' % (h * 0.12, w * 0.42),
         spider(0, h * 0.14, "grin", thread_top=-h / 2 + 26, s=w / 1000.0, zombie=True),
         '</g>']
    return "\n".join(o)


def torch(x, y, rot, beam_to=None):
    """A torch held at (x, y), pointing along `rot` degrees; beam_to: the lit spot (cx, cy, r)."""
    o = []
    if beam_to:
        bx, by, br = beam_to
        a = math.radians(rot)
        hx, hy = x + 34 * math.cos(a), y + 34 * math.sin(a)
        nx, ny = -math.sin(a), math.cos(a)
        o.append('<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#fff6a8" opacity="0.45"/>' % (
            hx + nx * 9, hy + ny * 9, bx + nx * br, by + ny * br, bx - nx * br, by - ny * br, hx - nx * 9, hy - ny * 9))
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#fff6a8" opacity="0.35"/>' % (bx, by, br))
    o.append('<g transform="translate(%g,%g) rotate(%g)">' % (x, y, rot))
    o.append('<rect x="-26" y="-9" width="46" height="18" rx="5" fill="#3d8bff" %s/>' % st(4))
    o.append('<path d="M20,-9 L36,-14 L36,14 L20,9 Z" fill="#b9c2d9" %s/>' % st(4))
    o.append('<path d="M37,-12 L37,12" %s/>' % st(5, "#fff6a8"))
    o.append('</g>')
    return "\n".join(o)


def reading_scene():
    # the comic is propped on the raised knees, over the blanket
    return bedroom(kid_in_bed("happy"), lamp_on=False, blanket=blanket_lap(),
                   front=comic(688, 505) + torch(748, 478, 165, (690, 500, 48)))


def scream_lines(cx, cy, r1, r2, n=9, start=-170, span=160):
    o = []
    for i in range(n):
        a = math.radians(start + span * i / (n - 1))
        o.append('<path d="M%.0f,%.0f L%.0f,%.0f" %s/>' % (
            cx + r1 * math.cos(a), cy + r1 * math.sin(a), cx + r2 * math.cos(a), cy + r2 * math.sin(a), st(7, "#ffffff")))
    return "\n".join(o)


def scared_scene():
    head_x = KID_BED_X
    head_y = MAT_Y + (1400 - 1160) * S - (1400 - 540) * S
    kid = scream_lines(head_x + 5, head_y - 15, 95, 140, 9, -175, 170) + kid_in_bed("scared", KID_FRIGHT, "up")
    front = [
        # the comic and the torch fly out of the kid's hands
        comic(540, 340, -32, 70, 88),
        '<path d="M590,300 Q615,280 640,292 M585,385 Q615,405 635,385" fill="none" %s/>' % st(5, "#ffffff"),
        torch(905, 300, -60),
        '<path d="M880,350 Q870,330 878,314 M930,345 Q945,330 940,312" fill="none" %s/>' % st(5, "#ffffff"),
        # the real spider, dropped on its thread right in front of the kid's face
        spider(SPIDER_X, 430, "grin", thread_top=76, s=S * 1.05),
        '<path d="M625,470 Q615,440 630,420 M752,470 Q766,445 754,420" fill="none" %s/>' % st(5, "#ffffff")]
    return bedroom(kid, lamp_on=False, blanket=blanket_lap(), front="\n".join(front))


def mound_top(x):
    """Top edge of the blanket over the hidden kid: a lump against the pillow."""
    return MAT_Y - 6 - 150 * math.exp(-((x - 770) / 95.0) ** 2) - 40 * math.exp(-((x - 650) / 70.0) ** 2)


def blanket_mound():
    """The kid hidden right under the blanket: a shaking lump against the pillow."""
    top = ["%.0f,%.0f" % (x, mound_top(x)) for x in range(488, 873, 12)]
    o = ['<path d="M%s L872,%d Q760,%d 640,%d Q560,%d 488,%d Z" fill="#ff8a5c" %s/>' % (
        " L".join(top), MAT_Y + 96, MAT_Y + 108, MAT_Y + 100, MAT_Y + 110, MAT_Y + 98, st(6))]
    # the quilt pattern, only where it lies on the blanket
    for i, x in enumerate(range(520, 860, 56)):
        for j, y in enumerate(range(MAT_Y - 150, MAT_Y + 95, 42)):
            if y < mound_top(x) + 20:
                continue
            if (i + j) % 2 == 0:
                o.append('<polygon points="%s" fill="#ffe14d" opacity="0.85"/>' % star_points(x, y, 11, 5))
            else:
                o.append('<circle cx="%d" cy="%d" r="6" fill="#ffffff" opacity="0.6"/>' % (x, y))
    o.append('<path d="M700,%d Q735,%d 760,%d M610,%d Q650,%d 690,%d" fill="none" %s opacity="0.45"/>' % (
        MAT_Y - 60, MAT_Y - 20, MAT_Y + 30, MAT_Y - 10, MAT_Y + 10, MAT_Y + 40, st(5, "#b84a2a")))
    return "\n".join(o)


def shake_marks(cx, cy, w, h):
    o = []
    for side in (-1, 1):
        for k in range(3):
            x = cx + side * (w + 18 * k)
            o.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (
                x, cy - h + 18 * k, x + side * 14, cy, x, cy + h - 18 * k, st(6, "#ffffff")))
    return "\n".join(o)


def finish_scene():
    o = [bedroom("", lamp_on=False, blanket=blanket_mound())]
    o.append(shake_marks(740, MAT_Y - 80, 150, 50))
    # the spider sits on top of the lump, pleased with itself
    o.append(spider(770, MAT_Y - 188, "happy", s=S * 1.05, legs="sit"))
    # the comic and the torch left on the floor, still shining
    o.append(comic(410, 688, 78, 66, 82))
    o.append(torch(545, 700, 180, (460, 690, 30)))
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg6" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3d4a9a"/><stop offset="1" stop-color="#8e7fd6"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg6)" %s/>' % st(6)]
    o += card_rays(cy=250, r=236, opacity=0.12)
    o.append('<path d="M430,53 A42,42 0 1,1 430,137 A20,42 0 1,0 430,53 Z" fill="#fff1a8" %s/>' % st(5))
    for x, y, r in ((90, 80, 12), (160, 140, 8), (300, 60, 9), (470, 190, 7)):
        o.append('<polygon points="%s" fill="#ffe98a"/>' % star_points(x, y, r, r * 0.45))
    # the bed and the lump, scaled up from the bedroom
    o.append('<g transform="translate(256,300) scale(0.78) translate(-700,-470)">')
    o.append(bed_back())
    o.append(blanket_mound())
    o.append(shake_marks(740, MAT_Y - 80, 150, 50))
    o.append(spider(770, MAT_Y - 198, "happy", s=S * 1.3, legs="sit"))
    o.append(footboard())
    o.append('</g>')
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    return svg(512, 512, "\n".join(o))


# ---------------------------------------------------------------- badges
def spider_badge():
    return spider(500, 560, "grin", thread_top=85, s=0.8)


def teddy_badge():
    return teddy(500, 860, 0.8).replace('<ellipse cx="500" cy="1385" rx="300" ry="22" fill="#000000" opacity="0.16"/>', '')


def build():
    write_character("Kid")
    write_character("Mom")
    write_prop("Spider", spider_prop(), spider_badge(), "#e3e8ff")
    write_prop("Teddy", teddy(500, 1400, 0.72), teddy_badge(), "#ffe6c9")

    write("level6/frame1.svg", panel_frame(bedroom()))
    write("level6/frame2.svg", panel_frame(bedroom() + ceiling_spot(), dim=True))
    write("level6/reading.svg", panel_frame(reading_scene() + ceiling_spot()))
    write("level6/scared.svg", panel_frame(scared_scene()))
    write("level6/finish.svg", panel_frame(finish_scene()))
    write("level6/finish512.svg", finish512())


LEVEL = {
    "characters": {"Kid": 8, "Mom": 11},
    "props": {"Spider": {"layer": 15, "box": SPIDER_BOX},
              "Teddy": {"layer": 10, "box": TEDDY_BOX}},
    "tray": ["Kid", "Spider", "Teddy", "Mom"],
    "frames": [
        # beside the bed, on the rug: the kid about to go to bed
        {"picture": "frame1.svg", "points": {"1": (330, 690)},
         "areas": {"1": (300, 240, 700, 480)}},
        # the ceiling above the bed, just in front of where the kid sits up reading
        {"picture": "frame2.svg", "points": {"2": (SPIDER_X, SPIDER_Y)},
         "areas": {"2": (300, 17, 983, 480)}},
    ],
    "pictures": {"reading": "reading.svg", "scared": "scared.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
