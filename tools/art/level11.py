"""Level 11, "Hide The LoveBirds": the boy and the girl meet by the park bench and kiss on it; an
open newspaper hides them just in time when her stern dad walks by."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)

# The bench both frames share: the kissing picture is frame 2's background too, so the seat, and
# the newspaper spot on it, sit at the same place in every picture of the level.
BENCH_X, SEAT_Y = 500, 560
COUPLE_S = 0.155          # seated on the bench, a little further back than the path
PAPER_H = 940             # drawn height of the open newspaper in its 1000 x 1400 canvas
PAPER_POINT = (500, 568)  # bottom centre of the newspaper: resting on the seat, covering both heads
PIECE_S = 0.183           # a placed piece's scale in the frame


# ---------------------------------------------------------------- the dad
def dad_hair(c):
    # short greying hair at the back and a sideburn; the cap covers the rest
    return ('<path d="M190,610 C150,500 175,400 250,360 L330,380 C300,440 300,520 315,600 Q260,650 190,610 Z" fill="%s" %s/>'
            % (c["hair"], st(CW)))


def dad_jacket(c):
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
         # tweed flecks
         '<path d="M380,930 L380,1130 M450,900 L450,1150 M640,960 L640,1120" fill="none" %s opacity="0.35"/>' % st(10, "#5e4630"),
         # shirt collar and tie
         '<path d="M490,858 L630,858 L560,990 Z" fill="#ffffff" %s/>' % st(CW * 0.7),
         '<path d="M545,880 L575,880 L590,985 L560,1025 L530,985 Z" fill="#c0392b" %s/>' % st(CW * 0.6),
         # lapels
         '<path d="M480,858 L545,1010 L520,1060 M640,858 L575,1010" fill="none" %s/>' % st(CW * 0.7),
         '<circle cx="560" cy="1075" r="16" fill="#f5d36b" %s/>' % st(8),
         '<circle cx="560" cy="1135" r="16" fill="#f5d36b" %s/>' % st(8),
         '<path d="M600,1060 L660,1060" %s/>' % st(14)]
    return "\n".join(o)


def flat_cap(c):
    return "\n".join([
        '<path d="M175,420 C150,250 330,165 520,170 C700,175 815,250 830,340 L905,352 Q945,372 905,398 L600,410 Q380,418 175,420 Z" fill="#6f7d5c" %s/>' % st(CW),
        '<path d="M250,300 Q500,230 780,300" fill="none" %s opacity="0.5"/>' % st(12, "#4d5a3d"),
        '<path d="M830,340 Q760,372 600,382" fill="none" %s/>' % st(CW * 0.6),
        '<circle cx="510" cy="185" r="26" fill="#4d5a3d" %s/>' % st(CW * 0.6)])


def moustache(c):
    return ('<path d="M600,665 Q620,600 700,612 Q760,585 800,610 Q850,590 890,630 Q905,680 870,700 Q840,660 800,668 Q750,690 700,668 Q650,700 600,665 Z" fill="%s" %s/>'
            % ("#5a4638", st(CW * 0.8)))


def suspicious_face(c):
    # narrowed eyes glancing ahead, one brow raised, a pursed mouth under the moustache
    o = []
    for x, lid in ((560, 500), (720, 492)):
        o.append('<ellipse cx="%d" cy="515" rx="34" ry="40" fill="#ffffff" %s/>' % (x, st(CW * 0.6)))
        o.append('<circle cx="%d" cy="524" r="22" fill="%s"/>' % (x + 12, INK))
        o.append('<path d="M%d,%d L%d,%d L%d,470 L%d,470 Z" fill="%s"/>' % (x - 40, lid, x + 40, lid, x + 40, x - 40, c["skin"]))
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (x - 40, lid, x + 40, lid, st(CW * 0.8)))
    o.append('<path d="M505,445 L610,455" fill="none" %s/>' % st(CW * 1.1, "#5a4638"))
    o.append('<path d="M670,415 Q720,370 780,405" fill="none" %s/>' % st(CW * 1.1, "#5a4638"))
    o.append('<path d="M650,720 Q700,705 740,720" fill="none" %s/>' % st(CW * 0.8))
    return "\n".join(o)


def dad_head_extra(c, kind):
    o = []
    if kind == "suspicious":
        o.append(suspicious_face(c))
    elif kind == "idle":  # stern, level brows
        o.append('<path d="M505,440 L610,455 M675,455 L785,440" fill="none" %s/>' % st(CW * 1.1, "#5a4638"))
    elif kind == "happy":
        o.append('<path d="M510,420 Q560,390 610,420 M670,420 Q720,390 775,420" fill="none" %s/>' % st(CW * 1.0, "#5a4638"))
    o.append(moustache(c))
    o.append(flat_cap(c))
    return "\n".join(o)


def umbrella(top, tip, hook=True):
    """A furled umbrella from its handle end `top` to its tip; the hook curls forward."""
    (x0, y0), (x1, y1) = top, tip
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux

    def at(t, side=0.0):
        return x0 + dx * t + px * side, y0 + dy * t + py * side
    o = []
    if hook:
        hx, hy = at(-0.02)
        o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
            hx, hy, hx - 10, hy - 70, hx + 45, hy - 75, hx + 95, hy - 72, hx + 92, hy - 20, st(30 + CW)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
            hx, hy, hx - 10, hy - 70, hx + 45, hy - 75, hx + 95, hy - 72, hx + 92, hy - 20, st(30, "#8a4b22")))
    o.append(tube("M%g,%g L%g,%g" % (x0, y0, x1, y1), "#3a3a48", 16))
    # the furled canopy: a spindle along the shaft
    a, b = at(0.3), at(0.92)
    l1, r1 = at(0.45, 38), at(0.45, -38)
    o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="#2f3e66" %s/>' % (
        a[0], a[1], l1[0], l1[1], b[0], b[1], r1[0], r1[1], a[0], a[1], st(CW * 0.8)))
    s1, s2 = at(0.42, 40), at(0.42, -40)
    o.append('<path d="M%g,%g L%g,%g" %s/>' % (s1[0], s1[1], s2[0], s2[1], st(18, "#e5b33a")))
    return "\n".join(o)


def dad_body_extra(c, pose, arm):
    if arm != "down":
        return umbrella((800, 890), (930, 1240))
    # leaning on the umbrella like a walking stick; the hand goes back over the handle
    return "\n".join([umbrella((720, 1105), (765, 1390)),
                      '<circle cx="712" cy="1120" r="46" fill="%s" %s/>' % (c["skin"], st(CW))])


PEOPLE["Dad"] = dict(skin="#f1b98a", shirt="#8b6a45", shirt2="#735536", pants="#4f5a4a", shoe="#3a2a20", hair="#8d8279",
                     hair_style=dad_hair, torso=dad_jacket, head_extra=dad_head_extra, body_extra=dad_body_extra,
                     ring="#eadbc4")


def dad_walking(kind="suspicious"):
    """The dad striding along, the umbrella swung forward as a walking stick."""
    c = PEOPLE["Dad"]
    o = ['<ellipse cx="520" cy="1378" rx="280" ry="22" fill="#000000" opacity="0.14"/>',
         tube("M370,920 Q300,1000 260,1090", c["shirt2"], 80),
         '<circle cx="250" cy="1105" r="46" fill="%s" %s/>' % (c["skin"], st(CW))]
    for (hx, fx, fy) in ((450, 330, 1320), (560, 690, 1320)):
        o.append(tube("M%d,1120 L%d,%d" % (hx, fx, fy), c["pants"], 78))
    for fx, tilt in ((330, -14), (690, 6)):
        o.append('<g transform="rotate(%d,%d,1350)"><path d="M%d,1380 L%d,1315 Q%d,1290 %d,1300 Q%d,1310 %d,1340 Q%d,1380 %d,1380 Z" fill="%s" %s/></g>' % (
            tilt, fx, fx - 60, fx - 60, fx - 40, fx + 10, fx + 70, fx + 85, fx + 90, fx + 60, c["shoe"], st(CW)))
    o.append(torso(c))
    o.append(tube("M630,920 Q720,990 770,1060", c["shirt2"], 80))
    o.append(umbrella((785, 1060), (900, 1385)))
    o.append('<circle cx="782" cy="1075" r="46" fill="%s" %s/>' % (c["skin"], st(CW)))
    o.append(head(c, kind))
    return "\n".join(o)


# ---------------------------------------------------------------- the puppy
def puppy_spots(c, kind):
    return "\n".join([
        '<ellipse cx="330" cy="1110" rx="70" ry="52" fill="%s"/>' % INK,
        '<ellipse cx="530" cy="1210" rx="48" ry="38" fill="%s"/>' % INK,
        '<circle cx="250" cy="1200" r="30" fill="%s"/>' % INK,
        '<ellipse cx="450" cy="690" rx="48" ry="60" fill="%s"/>' % INK])


PUPPY = dict(fur="#ffffff", fur2="#e4e4ee", light="#fff1dc", ear="#3b3b4a", collar="#3d8bff", ring="#cfe8ff",
             extra=puppy_spots)


def puppy(kind="idle"):
    # a small dog: the shared dog drawing, shrunk towards its feet
    return '<g transform="translate(500,1400) scale(0.72) translate(-500,-1400)">%s</g>' % dog(kind, c=PUPPY)


def puppy_badge():
    c = PUPPY
    o = ['<path d="M230,850 Q300,700 520,700 Q740,700 800,850 A410,410 0 0 1 230,850 Z" fill="%s" %s/>' % (c["fur"], st(32)),
         tube("M380,720 Q520,790 690,720", c["collar"], 40),
         '<circle cx="540" cy="775" r="30" fill="#ffd23f" %s/>' % st(CW * 0.7),
         '<g transform="translate(500,480) scale(0.95) translate(-600,-800)">',
         '<path d="M395,700 C330,720 300,860 350,960 C380,1010 440,990 450,930 L470,740 Z" fill="%s" %s/>' % (c["ear"], st(CW)),
         '<circle cx="600" cy="800" r="270" fill="%s" %s/>' % (c["fur"], st(CW)),
         '<ellipse cx="450" cy="690" rx="48" ry="60" fill="%s"/>' % INK,
         '<ellipse cx="760" cy="905" rx="150" ry="105" fill="%s" %s/>' % (c["light"], st(CW)),
         '<ellipse cx="855" cy="850" rx="52" ry="40" fill="%s"/>' % INK,
         '<path d="M565,560 C600,500 680,520 690,560 C660,600 620,610 600,640 Z" fill="%s" %s/>' % (c["ear"], st(CW * 0.8)),
         face("happy", 560, 720, 730, 770, 940, k=0.8),
         '</g>']
    return "\n".join(o)


FIGURES["Puppy"] = lambda kind, pose="stand", arm="down": puppy(kind)
BADGES["Puppy"] = puppy_badge


# ---------------------------------------------------------------- the newspaper
def newspaper(x0=0, y0=1400 - PAPER_H, w=1000, h=PAPER_H):
    """An open broadsheet: two pages with a fold, headline bars, photos and columns of grey lines."""
    o = []
    mid = x0 + w / 2.0
    sag = 22  # the pages bow a little at the top and bottom edges
    left = 'M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z' % (
        x0 + 20, y0 + 30, x0 + w * 0.27, y0 + 30 - sag, mid, y0 + 40, mid, y0 + h - 20,
        x0 + w * 0.27, y0 + h - 20 - sag, x0 + 20, y0 + h - 40)
    right = 'M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z' % (
        x0 + w - 20, y0 + 30, x0 + w * 0.73, y0 + 30 - sag, mid, y0 + 40, mid, y0 + h - 20,
        x0 + w * 0.73, y0 + h - 20 - sag, x0 + w - 20, y0 + h - 40)
    o.append('<path d="%s" fill="#f7f3e6" %s/>' % (left, st(CW)))
    o.append('<path d="%s" fill="#efe9d6" %s/>' % (right, st(CW)))
    # shading by the fold
    o.append('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#000000" opacity="0.08"/>' % (
        mid - 60, y0 + 50, mid, y0 + 45, mid, y0 + h - 25, mid - 60, y0 + h - 35))
    grey = "#9a9aa8"
    for side in (0, 1):
        px = x0 + 70 + side * (w / 2.0 - 20)
        pw = w / 2.0 - 110
        top = y0 + 90
        # masthead / headline bars
        o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="%s"/>' % (px, top, pw, 56, INK))
        o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="#6b6b7a"/>' % (px, top + 80, pw * 0.8, 26))
        cols = 2
        cw = (pw - 30) / cols
        if side == 0:
            # a photo: the sun over hills
            ph_y = top + 140
            o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="#bfe3ff" %s/>' % (px, ph_y, pw, 220, st(12)))
            o.append('<circle cx="%g" cy="%g" r="34" fill="#ffd23f" %s/>' % (px + pw * 0.72, ph_y + 65, st(8)))
            o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g L%g,%g L%g,%g Z" fill="#8fd45a" %s/>' % (
                px + 6, ph_y + 180, px + pw * 0.3, ph_y + 100, px + pw * 0.55, ph_y + 170,
                px + pw * 0.8, ph_y + 120, px + pw - 6, ph_y + 165, px + pw - 6, ph_y + 214, px + 6, ph_y + 214, st(8)))
            y_text = ph_y + 260
        else:
            # a smaller photo at the side of the text, a heart-shaped balloon in it
            ph_y = top + 140
            o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="#ffd6e6" %s/>' % (px + cw + 30, ph_y, cw, 170, st(12)))
            o.append('<path d="%s" fill="#ff6f91" %s/>' % (heart_path(px + cw * 1.5 + 30, ph_y + 80, 40), st(8)))
            for i in range(6):
                yy = ph_y + 12 + i * 30
                o.append('<path d="M%g,%g L%g,%g" %s/>' % (px + 4, yy, px + cw - (30 if i == 5 else 4), yy, st(12, grey)))
            y_text = ph_y + 210
        bottom = y0 + h - 80
        for col in range(cols):
            cx = px + col * (cw + 30)
            yy = y_text
            i = 0
            while yy < bottom:
                short = (i % 7 == 6)
                o.append('<path d="M%g,%g L%g,%g" %s/>' % (cx + 4, yy, cx + cw - (50 if short else 4), yy, st(12, grey)))
                yy += 30
                i += 1
                if i % 8 == 0:
                    yy += 22  # a paragraph break
    return "\n".join(o)


def newspaper_badge():
    return '<g transform="translate(500,490) scale(0.68) translate(-500,-930)">%s</g>' % newspaper()


# ---------------------------------------------------------------- scenery
def pond(cx, cy, rx, ry):
    o = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#bfe8a0" %s/>' % (cx, cy + 6, rx + 18, ry + 12, st(5, "#87c25e")),
         '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#5db8ee" %s/>' % (cx, cy, rx, ry, st(6)),
         '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#8fd6ff" opacity="0.8"/>' % (cx - rx * 0.15, cy - ry * 0.25, rx * 0.7, ry * 0.45)]
    for dx, dy, w in ((-0.5, 0.1, 40), (0.2, 0.35, 55), (0.45, -0.1, 30)):
        o.append('<path d="M%g,%g L%g,%g" %s/>' % (cx + dx * rx, cy + dy * ry, cx + dx * rx + w, cy + dy * ry, st(5, "#ffffff")))
    # lily pads
    for dx, dy in ((-0.62, 0.3), (0.55, 0.35)):
        x, y = cx + dx * rx, cy + dy * ry
        o.append('<path d="M%g,%g A22,11 0 1 1 %g,%g L%g,%g Z" fill="#4aa63a" %s/>' % (x + 4, y - 10, x + 20, y - 4, x, y, st(4)))
    return "\n".join(o)


def duck(x, y, s=1.0, mirror=False, heart_on=False):
    f = -1 if mirror else 1
    o = ['<g transform="translate(%g,%g) scale(%g,%g)">' % (x, y, s * f, s),
         '<path d="M-34,0 Q-40,-26 -10,-28 Q10,-28 20,-12 Q30,-4 30,2 Z" fill="#ffffff" %s/>' % st(5),
         '<circle cx="16" cy="-34" r="14" fill="#ffffff" %s/>' % st(5),
         '<path d="M28,-36 L42,-32 L28,-28 Z" fill="#ffa928" %s/>' % st(3),
         '<circle cx="20" cy="-37" r="3" fill="%s"/>' % INK,
         '<path d="M-22,-12 Q-8,-20 6,-10" fill="none" %s/>' % st(4),
         '</g>']
    if heart_on:
        o.append(heart(x + 10 * s * f, y - 68 * s, 11 * s, "#ff6f91", 4))
    return "\n".join(o)


def reeds(x, y):
    o = []
    for i, (dx, h) in enumerate(((0, 70), (14, 92), (28, 62), (-14, 56))):
        o.append('<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (x + dx, y, x + dx - 4, y - h * 0.5, x + dx + 4, y - h, st(5, "#3a8d2e")))
        if i % 2 == 1:
            o.append('<rect x="%g" y="%g" width="12" height="30" rx="6" fill="#8a5a34" %s/>' % (x + dx - 2, y - h - 20, st(4)))
    return "\n".join(o)


def flower_bed(x, y, w):
    o = ['<path d="M%g,%g Q%g,%g %g,%g Z" fill="#7a4a26" %s/>' % (x - w / 2, y, x, y - 46, x + w / 2, y, st(5))]
    pts = [(x - w / 2 + 18 + i * (w - 36) / 5.0, y - 20 - 8 * math.sin(i * 1.3)) for i in range(6)]
    o.append(flowers(pts))
    return "\n".join(o)


def park_scene(ducks_in_love=False):
    o = [cloud(690, 135, 0.9), cloud(900, 205, 0.55), cloud(300, 160, 0.5)]
    # far hills
    o.append('<path d="M17,440 Q220,350 470,420 Q720,340 983,410 L983,520 L17,520 Z" fill="#a6dc78" %s/>' % st(5, "#87c25e"))
    o.append(tree(560, 455, 0.55, "#6cc257", "#55a845"))
    o.append(tree(650, 450, 0.45, "#6cc257", "#55a845"))
    # lawn
    o.append('<path d="M17,460 L983,460 L983,743 L17,743 Z" fill="url(#grass)"/>')
    o.append('<path d="M17,460 L983,460" %s/>' % st(5, "#4f9a36"))
    # pond behind the bench, to the right
    o.append(pond(815, 525, 150, 42))
    o.append(reeds(680, 540) + reeds(955, 548))
    o.append(duck(775, 532, 0.9) + duck(855, 530, 0.9, mirror=True))
    if ducks_in_love:
        o.append(heart(815, 478, 13, "#ff6f91", 4))
    # big trees framing the park
    o.append(tree(95, 520, 1.25))
    o.append(tree(930, 470, 0.95, "#55b144", "#3f952f"))
    # lamp post and a bin beside the bench
    o.append(lamp(180, 590))
    o.append('<path d="M212,590 L222,528 L266,528 L276,590 Z" fill="#5a8f6a" %s/>' % st(5))
    o.append('<rect x="216" y="518" width="56" height="14" rx="5" fill="#3f6e4e" %s/>' % st(5))
    o.append('<path d="M232,545 L232,575 M256,545 L256,575" %s opacity="0.5"/>' % st(5, "#3f6e4e"))
    # path in the foreground
    o.append('<path d="M17,640 Q500,600 983,640 L983,743 L17,743 Z" fill="#f2d49b" %s/>' % st(5, "#d9b577"))
    for x, y in ((140, 690), (380, 672), (620, 700), (860, 680), (260, 725), (760, 728)):
        o.append('<ellipse cx="%d" cy="%d" rx="16" ry="6" fill="#d9b577"/>' % (x, y))
    # the bench
    o.append('<ellipse cx="%d" cy="%d" rx="230" ry="14" fill="#000000" opacity="0.15"/>' % (BENCH_X, SEAT_Y + 92))
    o.append(bench(BENCH_X, SEAT_Y, 1.0))
    o.append(bush(60, 610, 0.8) + bush(960, 620, 0.85, "#4fae3d"))
    o.append(flower_bed(820, 630, 150))
    o.append(flowers([(40, 720), (80, 735), (930, 725), (960, 738)]))
    return "\n".join(o)


# ---------------------------------------------------------------- the couple on the bench
def kiss_face(c):
    """Closed eyes, blushing cheeks, puckered lips at the front of the face (head coordinates)."""
    lash = c.get("long_hair")
    o = []
    for x in (560, 720):
        o.append('<path d="M%d,505 Q%d,545 %d,505" fill="none" %s/>' % (x - 40, x, x + 40, st(CW * 0.8)))
        if lash:
            o.append('<path d="M%d,510 L%d,490" fill="none" %s/>' % (x + 38, x + 52, st(CW * 0.6)))
    o.append('<ellipse cx="505" cy="640" rx="48" ry="28" fill="#ff6f7d" opacity="0.6"/>')
    o.append('<ellipse cx="770" cy="640" rx="40" ry="26" fill="#ff6f7d" opacity="0.6"/>')
    o.append('<ellipse cx="818" cy="690" rx="30" ry="36" fill="#ff6f91" %s/>' % st(CW * 0.6))
    o.append('<path d="M800,690 L836,690" %s/>' % st(CW * 0.4))
    return "\n".join(o)


def seated_kisser(name, lean=14, reach=(880, 960)):
    """A person sitting on the bench, leaning in for a kiss; the front hand reaches for the other's."""
    c = PEOPLE[name]
    o = []
    pivot = "rotate(%g,500,880)" % lean
    o.append(tube("M370,920 Q300,1010 305,1110", c["shirt2"], 80))
    o.append('<circle cx="305" cy="1125" r="46" fill="%s" %s/>' % (c["skin"], st(CW)))
    if c.get("long_hair"):
        o.append('<g transform="%s"><path d="M210,420 C120,640 150,920 250,1000 C330,1060 420,1000 420,930 L470,600 Z" fill="%s" %s/></g>'
                 % (pivot, c["hair"], st(CW)))
    o.append(person_legs(c, "sit"))
    o.append(torso(c))
    hx, hy = reach
    o.append(tube("M620,930 Q760,1010 %d,%d" % (hx, hy), c["shirt2"], 80))
    o.append('<circle cx="%d" cy="%d" r="46" fill="%s" %s/>' % (hx, hy, c["skin"], st(CW)))
    o.append('<g transform="%s">%s%s</g>' % (pivot, head(c, "kiss"), kiss_face(c)))
    return "\n".join(o)


def couple_kissing():
    s = COUPLE_S
    fy = SEAT_Y + (1400 - 1160) * s
    gap = 112  # between the two body centres, so that the lips meet
    return "\n".join([
        place(seated_kisser("Boy"), BENCH_X - gap / 2, fy, s),
        place(seated_kisser("Girl"), BENCH_X + gap / 2, fy, s, mirror=True)])


def couple_behind_paper():
    """Only legs, hands on the paper's edges and a heart show: the couple sits facing out, hidden."""
    s = COUPLE_S
    fy = SEAT_Y + (1400 - 1160) * s
    o = []
    boy, girl = PEOPLE["Boy"], PEOPLE["Girl"]
    # legs hanging from the seat, seen from the front
    for (x, col, shoe, w) in ((BENCH_X - 66, boy["pants"], boy["shoe"], 15), (BENCH_X - 36, boy["pants"], boy["shoe"], 15),
                              (BENCH_X + 36, girl["skin"], girl["shoe"], 11), (BENCH_X + 66, girl["skin"], girl["shoe"], 11)):
        o.append(tube("M%g,%g L%g,%g" % (x, SEAT_Y + 6, x + 2, SEAT_Y + 64), col, w, 6))
        o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="%s" %s/>' % (
            x - 13, SEAT_Y + 78, x - 12, SEAT_Y + 58, x + 2, SEAT_Y + 58, x + 17, SEAT_Y + 60, x + 17, SEAT_Y + 78,
            shoe, st(5)))
    # the girl's dress hem under the paper
    o.append('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="%s" %s/>' % (
        BENCH_X + 14, SEAT_Y - 4, BENCH_X + 88, SEAT_Y - 4, BENCH_X + 92, SEAT_Y + 22, BENCH_X + 10, SEAT_Y + 22,
        girl["shirt"], st(5)))
    # the paper, where the piece was placed
    o.append(place(newspaper(), PAPER_POINT[0], PAPER_POINT[1], PIECE_S))
    # hands holding its edges
    top = PAPER_POINT[1] - PAPER_H * PIECE_S
    for x, skin in ((PAPER_POINT[0] - 88, boy["skin"]), (PAPER_POINT[0] + 88, girl["skin"])):
        o.append('<circle cx="%g" cy="%g" r="11" fill="%s" %s/>' % (x, top + 70, skin, st(5)))
        o.append('<circle cx="%g" cy="%g" r="11" fill="%s" %s/>' % (x, top + 118, skin, st(5)))
    # love still rising over the top
    o.append(heart(PAPER_POINT[0] + 6, top - 24, 20))
    o.append(heart(PAPER_POINT[0] - 40, top - 62, 12, "#ff8fab", 4))
    o.append(heart(PAPER_POINT[0] + 44, top - 78, 14, "#ff5c8a", 4))
    return "\n".join(o)


def motion_lines(x, y, flip=1):
    return '<path d="M%g,%g L%g,%g M%g,%g L%g,%g M%g,%g L%g,%g" fill="none" %s opacity="0.75"/>' % (
        x, y, x + 46 * flip, y, x + 10 * flip, y + 26, x + 60 * flip, y + 26, x, y + 52, x + 40 * flip, y + 52,
        st(6, "#ffffff"))


def question_bubble(x, y, s=1.0):
    """A small thought puff with a question mark in it (drawn, not written)."""
    o = ['<g transform="translate(%g,%g) scale(%g)">' % (x, y, s),
         '<circle cx="-46" cy="62" r="8" fill="#ffffff" %s/>' % st(5),
         '<circle cx="-30" cy="40" r="12" fill="#ffffff" %s/>' % st(5),
         '<path d="M0,-58 C42,-58 64,-34 58,-4 C74,20 50,52 20,46 C4,62 -30,58 -38,34 C-66,28 -66,-14 -40,-22 C-40,-48 -22,-58 0,-58 Z" fill="#ffffff" %s/>' % st(6),
         '<path d="M-14,-20 Q-12,-40 6,-40 Q26,-38 24,-20 Q22,-8 8,-2 Q2,2 2,12" fill="none" %s/>' % st(20),
         '<path d="M-14,-20 Q-12,-40 6,-40 Q26,-38 24,-20 Q22,-8 8,-2 Q2,2 2,12" fill="none" %s/>' % st(10, "#8b5cf6"),
         '<circle cx="2" cy="30" r="8" fill="#8b5cf6" %s/>' % st(4),
         '</g>']
    return "\n".join(o)


def finish_scene():
    o = [park_scene(), couple_behind_paper()]
    # the puppy smells something under the bench; the dad walks on, none the wiser
    o.append(place(puppy("happy"), 650, 712, 0.15, mirror=True))
    o.append('<path d="M634,676 Q690,700 728,662" fill="none" %s/>' % st(4, "#e5283a"))
    o.append(place(dad_walking("suspicious"), 790, 722, 0.2, mirror=True))
    o.append(motion_lines(900, 560, 1))
    o.append(question_bubble(900, 400, 0.8))
    # only the puppy has found them
    o.append(heart(612, 598, 11, "#ff6f91", 4))
    return "\n".join(o)


def kissing_scene():
    o = [park_scene(ducks_in_love=True), couple_kissing()]
    top = SEAT_Y - 170
    o += [heart(BENCH_X, top - 20, 30), heart(BENCH_X - 62, top - 62, 18, "#ff8fab"),
          heart(BENCH_X + 58, top - 80, 22, "#ff5c8a"), heart(BENCH_X + 8, top - 124, 14, "#ff8fab", 4)]
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd6e8"/><stop offset="1" stop-color="#fff3d6"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg)" %s/>' % st(6)]
    o += card_rays(cy=230, r=236, opacity=0.45)
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    o.append('<path d="M10,420 Q256,390 502,420 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#8fd45a" %s/>' % st(5, "#5fb040"))
    # the bench scene's middle, enlarged: the hidden couple, the puppy and the dad passing by
    k = 0.76
    o.append('<g transform="translate(%g,%g) scale(%g)">' % (256 - 585 * k, 462 - 712 * k, k))
    o.append('<ellipse cx="%d" cy="%d" rx="230" ry="14" fill="#000000" opacity="0.15"/>' % (BENCH_X, SEAT_Y + 92))
    o.append(bench(BENCH_X, SEAT_Y, 1.0))
    o.append(couple_behind_paper())
    o.append(place(puppy("happy"), 665, 705, 0.15, mirror=True))
    o.append('<path d="M649,669 Q700,690 738,651" fill="none" %s/>' % st(4, "#e5283a"))
    o.append(heart(628, 592, 11, "#ff6f91", 4))
    o.append(place(dad_walking("suspicious"), 800, 712, 0.2, mirror=True))
    o.append(question_bubble(850, 392, 0.8))
    o.append(heart(420, 300, 22, "#ff8fab") + heart(560, 265, 18, "#ff5c8a"))
    o.append('</g>')
    return svg(512, 512, "\n".join(o))


def build():
    scene = park_scene()
    write("level11/frame1.svg", panel_frame(scene))
    write("level11/frame2.svg", panel_frame(scene, dim=True))
    write("level11/kissing.svg", panel_frame(kissing_scene()))
    write("level11/finish.svg", panel_frame(finish_scene()))
    write("level11/finish512.svg", finish512())
    write_character("Dad")
    write_character("Puppy")
    # the puppy's badge ring: a light blue that sets off the white fur
    write("characters/Puppy/tray.svg", badge(puppy_badge(), PUPPY["ring"]))
    write_prop("Newspaper", newspaper(), newspaper_badge(), "#fff0c2")


# What the level template is built from: the cast with its object layers, the tray from left to
# right, each story frame's opening picture and drop points (frame-art pixels where a placed
# figure's feet land), the pictures the script swaps in, and the game-over picture.
LEVEL = {
    "characters": {"Boy": 8, "Girl": 9, "Dad": 10, "Puppy": 12},
    "props": {"Newspaper": {"layer": 15, "box": (1000, PAPER_H)}},
    "tray": ["Boy", "Girl", "Newspaper", "Dad", "Puppy"],
    "frames": [
        {"picture": "frame1.svg", "points": {"1": (330, 690), "2": (670, 690)},
         "areas": {"1": (17, 380, 500, 743), "2": (500, 380, 983, 743)}},
        # on the bench seat, in front of the kissing couple's faces: the paper placed here hides them
        {"picture": "frame2.svg", "points": {"1": PAPER_POINT}},
    ],
    "pictures": {"kissing": "kissing.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
