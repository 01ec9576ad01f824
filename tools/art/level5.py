"""Level 5, "Prison Escape": the prisoner digs out of his cell with the shovel, the tunnel comes up
in the yard at the foot of the outer wall, and the rope with its grappling hook takes him over."""
import math
import random

from .base import *  # noqa: F401,F403  (the drawing kit)


def st_butt(w, color=INK):
    """Stroke attributes with square line ends, for the suit's stripes."""
    return st(w, color).replace('stroke-linecap="round"', 'stroke-linecap="butt"')

# ---------------------------------------------------------------- people
STRIPE = "#3b4260"   # the dark stripes of the prison suit
CREAM = "#f3eedf"


def prisoner_hair(c):
    # a short buzz cut, with a few strokes of texture
    return "\n".join([
        '<path d="M188,560 C150,300 320,185 520,185 C720,187 845,300 832,455 C770,380 650,325 520,325 C400,325 300,400 262,560 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M330,260 L345,290 M420,225 L430,258 M520,212 L524,246 M620,222 L612,255 M720,262 L705,292" fill="none" %s opacity="0.5"/>' % st(14, "#6b5a55")])


def prisoner_stubble(c, kind):
    # dots on the jaw and chin, kept clear of the mouth
    rnd = random.Random(5)
    o = ['<path d="M430,735 Q470,840 600,858 Q740,860 800,740 Q790,800 700,835 Q580,860 480,810 Q445,785 430,735 Z" fill="%s" opacity="0.14"/>' % INK]
    n = 0
    while n < 34:
        x, y = rnd.uniform(420, 810), rnd.uniform(700, 850)
        if math.hypot(x - 500, y - 540) > 300 or (560 < x < 750 and y < 800):
            continue
        o.append('<circle cx="%.0f" cy="%.0f" r="7" fill="%s" opacity="0.55"/>' % (x, y, INK))
        n += 1
    return "\n".join(o)


def prisoner_torso(c):
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (CREAM, st(CW))]
    for y in (905, 985, 1065, 1140):
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (
            345 if y in (905, 1140) else 330, y, 655 if y in (905, 1140) else 670, y, st_butt(34, STRIPE)))
    o.append('<rect x="325" y="850" width="350" height="330" rx="95" fill="none" %s/>' % st(CW))
    # number patch on the chest (a white tag with dark marks; the game writes no text in art)
    o.append('<rect x="520" y="930" width="120" height="70" rx="10" fill="#ffffff" %s/>' % st(14))
    o.append('<path d="M545,950 L545,980 M570,950 L570,980 M595,950 L595,980 M620,950 L620,980" %s/>' % st(10))
    return "\n".join(o)


def prisoner_stripes(c, pose, arm):
    # stripes across the legs and the front sleeve
    o = []
    if pose == "stand":
        for x in (430, 570):
            for y in (1230, 1290):
                o.append('<path d="M%d,%d L%d,%d" %s/>' % (x - 39, y, x + 39, y, st_butt(24, STRIPE)))
    if arm == "down":
        for (x1, y1, x2, y2) in ((640, 985, 705, 965), (668, 1050, 735, 1045)):
            o.append('<path d="M%d,%d L%d,%d" %s/>' % (x1, y1, x2, y2, st_butt(24, STRIPE)))
        o.append('<circle cx="712" cy="1120" r="46" fill="%s" %s/>' % (c["skin"], st(CW)))
    else:
        for (x1, y1, x2, y2) in ((672, 918, 680, 978), (725, 905, 752, 955)):
            o.append('<path d="M%d,%d L%d,%d" %s/>' % (x1, y1, x2, y2, st_butt(24, STRIPE)))
        o.append('<circle cx="790" cy="880" r="46" fill="%s" %s/>' % (c["skin"], st(CW)))
    return "\n".join(o)


def prisoner_badge():
    # the shared head-and-shoulders portrait, with the suit's stripes across the shoulders
    parts = person_badge_inner("Prisoner").split("\n")
    stripes = ('<path d="M215,760 L785,760 M290,840 L710,840" fill="none" %s/>' % st_butt(40, STRIPE))
    return "\n".join([parts[0], stripes] + parts[1:])


BADGES["Prisoner"] = prisoner_badge

PEOPLE["Prisoner"] = dict(skin="#f2c191", shirt=CREAM, shirt2="#d9d3c2", pants=CREAM, shoe="#5a4a3e", hair="#4a3a35",
                          hair_style=prisoner_hair, torso=prisoner_torso, body_extra=prisoner_stripes,
                          head_extra=prisoner_stubble, ring="#ffd9a8")


def guard_hair(c):
    # only the hair under the cap shows: at the back and the sideburn
    return '<path d="M190,560 C170,470 190,410 240,380 L360,390 C330,440 320,500 330,560 Z" fill="%s" %s/>' % (c["hair"], st(CW))


def guard_cap(c, kind):
    return "\n".join([
        # moustache
        '<path d="M640,640 Q690,605 730,628 Q775,600 815,632 Q790,668 735,655 Q690,672 640,640 Z" fill="%s" %s/>' % (c["hair"], st(CW * 0.6)),
        # crown, band and visor of the peaked cap
        '<path d="M175,395 C160,230 330,120 540,125 C750,130 880,230 850,375 Z" fill="#56612f" %s/>' % st(CW),
        '<path d="M320,190 Q470,150 620,170" fill="none" %s opacity="0.35"/>' % st(22, "#ffffff"),
        '<path d="M180,380 L852,362 L855,425 L185,448 Z" fill="#3c4420" %s/>' % st(CW),
        '<path d="M195,414 L850,395" fill="none" %s/>' % st(10, "#e8b83a"),
        '<path d="M700,415 Q850,400 945,445 Q850,478 705,460 Z" fill="#1b1b26" %s/>' % st(CW * 0.8),
        '<path d="M600,200 L650,225 L650,290 Q625,325 600,335 Q575,325 550,290 L550,225 Z" fill="#ffd23f" %s/>' % st(CW * 0.6),
        '<circle cx="600" cy="268" r="18" fill="#e59a1a"/>'])


def guard_torso(c):
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
         # collar
         '<path d="M430,858 L500,935 L570,858 Z" fill="#56612f" %s/>' % st(CW * 0.6),
         '<path d="M500,935 L500,1100" %s/>' % st(12),
         # pocket and star badge
         '<rect x="540" y="960" width="100" height="75" rx="10" fill="none" %s/>' % st(12),
         '<polygon points="%s" fill="#ffd23f" %s/>' % (star_points(590, 925, 46, 20), st(12)),
         # belt and buckle
         '<rect x="327" y="1100" width="346" height="48" fill="#2a2a36" %s/>' % st(14),
         '<rect x="560" y="1092" width="64" height="64" rx="8" fill="#e8b83a" %s/>' % st(12)]
    return "\n".join(o)


def guard_baton(c, pose, arm):
    if arm == "down":
        hx, hy, d = 712, 1120, "M680,1040 L770,1340"
    else:
        hx, hy, d = 790, 880, "M770,960 L840,640"
    return "\n".join([tube(d, "#2a2a36", 46), '<path d="%s" fill="none" %s opacity="0.4"/>' % (d, st(10, "#8a8aa0")),
                      '<circle cx="%d" cy="%d" r="46" fill="%s" %s/>' % (hx, hy, c["skin"], st(CW))])


# Olive, not the police's blue: the two uniforms must not be confused.
PEOPLE["Guard"] = dict(skin="#eab48a", shirt="#8a9a4e", shirt2="#74833f", pants="#474d2c", shoe="#1f1f2b", hair="#5a3b26",
                       hair_style=guard_hair, torso=guard_torso, head_extra=guard_cap, body_extra=guard_baton,
                       ring="#e6edc6")


# ---------------------------------------------------------------- props
def shovel(x=500, y=1390, s=1.0, rot=0, shadow=True):
    """A spade standing on its blade tip at (x, y)."""
    return "\n".join([
        '<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (x, y, rot, s),
        '<ellipse cx="0" cy="-5" rx="150" ry="16" fill="#000000" opacity="0.16"/>' if shadow else '',
        # D-grip and shaft
        '<path d="M-70,-1050 L70,-1050 L40,-960 L-40,-960 Z" fill="none" %s/>' % st(70),
        '<path d="M-70,-1050 L70,-1050 L40,-960 L-40,-960 Z" fill="none" %s/>' % st(34, "#c98a4a"),
        tube("M0,-960 L0,-360", "#c98a4a", 60),
        '<path d="M-12,-930 L-12,-400" %s opacity="0.45"/>' % st(14, "#ffe0b0"),
        # socket and blade
        '<path d="M-40,-420 L40,-420 L52,-330 L-52,-330 Z" fill="#7f8aa0" %s/>' % st(CW),
        '<path d="M-125,-340 L125,-340 L130,-130 Q125,-40 0,0 Q-125,-40 -130,-130 Z" fill="#a9b4c8" %s/>' % st(CW),
        '<path d="M-80,-300 L-84,-140 Q-78,-85 -30,-60" fill="none" %s opacity="0.7"/>' % st(22, "#ffffff"),
        '<path d="M-125,-340 L125,-340" %s/>' % st(CW),
        '</g>'])


def rope_coil(x=500, y=1390, s=1.0, hook=True):
    """Coiled rope on the ground at (x, y), with the grappling hook stood in it."""
    o = ['<g transform="translate(%g,%g) scale(%g)">' % (x, y, s),
         '<ellipse cx="0" cy="-8" rx="280" ry="30" fill="#000000" opacity="0.16"/>']
    if hook:
        # the hook's shaft sticks out of the coil, three prongs on top
        o.append(tube("M40,-150 L60,-560", "#5d6478", 44))
        for d in ("M60,-560 Q-60,-600 -70,-720 Q-75,-760 -40,-770",
                  "M60,-560 Q180,-590 195,-710 Q198,-750 165,-765",
                  "M60,-560 Q70,-680 65,-800"):
            o.append(tube(d, "#6f778c", 40))
        o.append('<path d="M60,-800 L45,-830 L85,-830 Z" fill="#6f778c" %s/>' % st(CW * 0.7))
        o.append('<circle cx="60" cy="-560" r="42" fill="#5d6478" %s/>' % st(CW))
        o.append('<circle cx="60" cy="-520" r="26" fill="none" %s/>' % st(CW * 0.8))
        o.append('<path d="M60,-500 Q90,-380 40,-300" fill="none" %s/>' % st(40 + CW))
        o.append('<path d="M60,-500 Q90,-380 40,-300" fill="none" %s/>' % st(40, "#d6a55f"))
    # the coil: stacked loops, back halves first
    for i, (ry, yy) in enumerate(((70, -60), (66, -130), (62, -200), (58, -262))):
        rx = 250 - i * 14
        o.append('<ellipse cx="0" cy="%d" rx="%d" ry="%d" fill="#d6a55f" %s/>' % (yy, rx, ry, st(CW)))
        o.append('<ellipse cx="0" cy="%d" rx="%d" ry="%d" fill="#a8773a"/>' % (yy - 6, rx - 70, ry - 30))
        for k in range(-3, 4):
            xx = k * rx / 4.0
            o.append('<path d="M%.0f,%.0f l22,22" %s opacity="0.55"/>' % (xx - 10, yy + ry * 0.55 - 14, st(10, "#8a5a28")))
    o.append('<ellipse cx="0" cy="-268" rx="150" ry="26" fill="#7a5228"/>')
    o.append('</g>')
    return "\n".join(o)


def spoon(x=500, y=1390, s=1.0, rot=0, shadow=True):
    """A giant spoon standing on its bowl at (x, y)."""
    return "\n".join([
        '<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (x, y, rot, s),
        '<ellipse cx="0" cy="-5" rx="140" ry="16" fill="#000000" opacity="0.16"/>' if shadow else '',
        '<path d="M-34,-330 Q-40,-620 -50,-760 Q-52,-820 0,-825 Q52,-820 50,-760 Q40,-620 34,-330 Z" fill="#c9d2e0" %s/>' % st(CW),
        '<path d="M-18,-740 Q-24,-600 -16,-420" fill="none" %s opacity="0.8"/>' % st(14, "#ffffff"),
        '<ellipse cx="0" cy="-180" rx="125" ry="180" fill="#c9d2e0" %s/>' % st(CW),
        '<ellipse cx="0" cy="-170" rx="88" ry="138" fill="#a9b4c8"/>',
        '<path d="M-60,-250 Q-62,-160 -30,-90" fill="none" %s opacity="0.85"/>' % st(22, "#ffffff"),
        '<circle cx="0" cy="-780" r="14" fill="#ffffff" opacity="0.8"/>',
        '</g>'])


# ---------------------------------------------------------------- scenery
def bricks(x0, y0, x1, y1, bw, bh, base, line, light=None, seed=1, lw=4):
    """A brick wall: the fill, staggered joints and a few lighter bricks."""
    rnd = random.Random(seed)
    o = ['<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x0, y0, x1 - x0, y1 - y0, base)]
    d = []
    row = 0
    y = y0
    while y < y1:
        yb = min(y + bh, y1)
        off = (bw / 2.0) if row % 2 else 0
        x = x0 - off
        while x < x1:
            if light and rnd.random() < 0.18:
                xa, xb = max(x, x0) + 3, min(x + bw, x1) - 3
                if xb - xa > 10 and yb - y > 8:
                    o.append('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>' % (xa, y + 3, xb - xa, yb - y - 6, light))
            if x > x0:
                d.append("M%.0f,%.0f L%.0f,%.0f" % (x, y, x, yb))
            x += bw
        if yb < y1:
            d.append("M%g,%g L%g,%g" % (x0, yb, x1, yb))
        y = yb
        row += 1
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%g"/>' % (" ".join(d), line, lw))
    return "\n".join(o)


def bars(x0, x1, y0, y1, n, color="#5d6478"):
    o = []
    for i in range(n):
        x = x0 + (x1 - x0) * i / max(1, n - 1)
        o.append('<path d="M%.0f,%d L%.0f,%d" %s/>' % (x, y0, x, y1, st(22)))
        o.append('<path d="M%.0f,%d L%.0f,%d" %s/>' % (x, y0, x, y1, st(12, color)))
        o.append('<path d="M%.0f,%d L%.0f,%d" %s opacity="0.45"/>' % (x - 2, y0 + 6, x - 2, y1 - 6, st(3, "#ffffff")))
    return "\n".join(o)


def night_sky_defs():
    return ('<defs><linearGradient id="night" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#1d2356"/><stop offset="1" stop-color="#4a4f9a"/></linearGradient></defs>')


def stars(pts):
    return "\n".join('<polygon points="%s" fill="#fff3b0"/>' % star_points(x, y, r, r * 0.42) for x, y, r in pts)


def moon(x, y, r):
    return "\n".join([
        '<circle cx="%g" cy="%g" r="%g" fill="#fff3b0" opacity="0.18"/>' % (x, y, r * 1.6),
        '<circle cx="%g" cy="%g" r="%g" fill="#fff0a8" %s/>' % (x, y, r, st(5)),
        '<circle cx="%g" cy="%g" r="%g" fill="#f0d67a"/>' % (x - r * 0.3, y + r * 0.2, r * 0.2),
        '<circle cx="%g" cy="%g" r="%g" fill="#f0d67a"/>' % (x + r * 0.35, y - r * 0.25, r * 0.13)])


def barbed_wire(x0, x1, y):
    o = []
    x = x0
    while x < x1:
        o.append('<ellipse cx="%g" cy="%g" rx="26" ry="20" fill="none" stroke="#c4cad8" stroke-width="4"/>' % (x, y))
        o.append('<path d="M%g,%g l8,-8 M%g,%g l8,8" stroke="#c4cad8" stroke-width="3"/>' % (x + 20, y - 18, x - 26, y + 14))
        x += 34
    return "\n".join(o)


def outer_wall(top, foot, x0=17, x1=983):
    """The high outer wall seen from the yard, with its coping and barbed wire."""
    o = [bricks(x0, top, x1, foot, 84, 36, "#9a6458", "#6e433c", "#a8716a", seed=3),
         '<rect x="%d" y="%d" width="%d" height="%d" fill="#000000" opacity="0.18"/>' % (x0, foot - 40, x1 - x0, 40)]
    for x in range(x0 + 60, x1, 220):
        o.append('<rect x="%d" y="%d" width="46" height="%d" fill="#8a574c" stroke="#6e433c" stroke-width="4"/>' % (x, top, foot - top))
    o.append('<rect x="%d" y="%d" width="%d" height="28" fill="#b9bccb" %s/>' % (x0 - 6, top - 24, x1 - x0 + 12, st(5)))
    o.append('<rect x="%d" y="%d" width="%d" height="14" fill="#000000" opacity="0.18"/>' % (x0, top + 4, x1 - x0))
    for x in range(x0 + 30, x1, 130):
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (x, top - 24, x, top - 70, st(7, "#5d6478")))
    o.append(barbed_wire(x0 + 10, x1, top - 46))
    return "\n".join(o)


def beam(x, y, beam_to):
    """The searchlight's beam from (x, y) to an oval spot (cx, cy, rx, ry)."""
    bx, by, brx, bry = beam_to
    ang = math.atan2(by - y, bx - x)
    px, py = -math.sin(ang), math.cos(ang)
    return "\n".join([
        '<path d="M%g,%g L%g,%g L%g,%g Z" fill="#fff6b0" opacity="0.3"/>' % (
            x, y, bx + px * bry * 1.1, by + py * bry * 1.1, bx - px * bry * 1.1, by - py * bry * 1.1),
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#fff6b0" opacity="0.4"/>' % (bx, by, brx, bry),
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.25"/>' % (bx, by, brx * 0.6, bry * 0.6)])


def tower(x, y):
    """Guard tower standing behind the wall, its searchlight at (x, y)."""
    o = []
    o.append('<rect x="%g" y="%g" width="18" height="400" fill="#5a4a55" %s/>' % (x - 40, y + 30, st(5)))
    o.append('<rect x="%g" y="%g" width="18" height="400" fill="#5a4a55" %s/>' % (x + 70, y + 30, st(5)))
    o.append('<path d="M%g,%g L%g,%g M%g,%g L%g,%g" %s/>' % (x - 31, y + 60, x + 79, y + 180, x + 79, y + 60, x - 31, y + 180, st(6, "#5a4a55")))
    o.append('<rect x="%g" y="%g" width="170" height="80" rx="6" fill="#7b6a80" %s/>' % (x - 65, y - 40, st(6)))
    o.append('<rect x="%g" y="%g" width="100" height="40" rx="4" fill="#ffe680" %s/>' % (x - 25, y - 30, st(5)))
    o.append('<path d="M%g,%g L%g,%g L%g,%g Z" fill="#4a3b52" %s/>' % (x - 85, y - 40, x + 125, y - 40, x + 20, y - 100, st(6)))
    o.append('<circle cx="%g" cy="%g" r="20" fill="#fff6b0" %s/>' % (x, y, st(5)))
    o.append('<path d="M%g,%g L%g,%g" %s/>' % (x - 35, y - 40, x - 35, y + 40, st(6)))
    return "\n".join(o)


def bed(x, y):
    """Cell bunk: frame top-left at (x, y), 220 wide."""
    o = [tube("M%d,%d L%d,%d" % (x + 10, y - 60, x + 10, y + 110), "#7f8aa0", 14, 10),
         tube("M%d,%d L%d,%d" % (x + 210, y + 20, x + 210, y + 110), "#7f8aa0", 14, 10),
         '<rect x="%d" y="%d" width="220" height="36" rx="6" fill="#7f8aa0" %s/>' % (x, y + 30, st(5)),
         '<rect x="%d" y="%d" width="210" height="40" rx="14" fill="#e9e3d2" %s/>' % (x + 5, y - 8, st(5)),
         '<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#6a8ec9" %s/>' % (x + 70, y - 6, x + 215, y - 6, x + 215, y + 36, x + 70, y + 36, st(5)),
         '<path d="M%d,%d L%d,%d" %s/>' % (x + 110, y - 4, x + 110, y + 34, st(8, "#8fb0e0")),
         '<path d="M%d,%d L%d,%d" %s/>' % (x + 160, y - 4, x + 160, y + 34, st(8, "#8fb0e0")),
         '<rect x="%d" y="%d" width="64" height="32" rx="12" fill="#ffffff" %s/>' % (x + 10, y - 28, st(5))]
    return "\n".join(o)


def cell_window(x, y, w, h):
    o = ['<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="#6d7488" %s/>' % (x - 14, y - 14, w + 28, h + 28, st(5)),
         '<rect x="%d" y="%d" width="%d" height="%d" fill="#283070" %s/>' % (x, y, w, h, st(5)),
         moon(x + w * 0.7, y + h * 0.35, h * 0.18),
         stars([(x + w * 0.2, y + h * 0.3, 8), (x + w * 0.4, y + h * 0.65, 6), (x + w * 0.85, y + h * 0.8, 5)]),
         bars(x + 12, x + w - 12, y, y + h, 4),
         '<rect x="%d" y="%d" width="%d" height="16" rx="4" fill="#8e95a8" %s/>' % (x - 24, y + h + 10, w + 48, st(5))]
    return "\n".join(o)


def poster(x, y):
    """A sunny beach poster: where he dreams of going."""
    return "\n".join([
        '<rect x="%d" y="%d" width="120" height="150" fill="#bfe9ff" %s/>' % (x, y, st(5)),
        '<circle cx="%d" cy="%d" r="20" fill="#ffd23f"/>' % (x + 85, y + 35),
        '<rect x="%d" y="%d" width="114" height="40" fill="#3fa8e0"/>' % (x + 3, y + 80),
        '<rect x="%d" y="%d" width="114" height="27" fill="#f2d49b"/>' % (x + 3, y + 120),
        '<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (x + 30, y + 130, x + 25, y + 90, x + 45, y + 60, st(7, "#8a5a34")),
        '<path d="M%d,%d q-30,-5 -40,15 M%d,%d q25,-15 40,5 M%d,%d q0,-25 -15,-30" fill="none" %s/>' % (
            x + 45, y + 60, x + 45, y + 60, x + 45, y + 60, st(7, "#3a9a3a")),
        '<rect x="%d" y="%d" width="120" height="150" fill="none" %s/>' % (x, y, st(5)),
        '<circle cx="%d" cy="%d" r="5" fill="#e5283a"/>' % (x + 8, y + 8),
        '<circle cx="%d" cy="%d" r="5" fill="#e5283a"/>' % (x + 112, y + 8)])


def tally(x, y):
    o = []
    for g in range(3):
        gx = x + g * 70
        for i in range(4):
            o.append('<path d="M%d,%d L%d,%d" %s/>' % (gx + i * 12, y, gx + i * 12 - 2, y + 44, st(5, "#f5f5f5")))
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (gx - 8, y + 36, gx + 46, y + 8, st(5, "#f5f5f5")))
    return '<g opacity="0.8">%s</g>' % "\n".join(o)


def cell_scene():
    o = [bricks(17, 17, 983, 560, 92, 40, "#a9b3c6", "#8e98ad", "#b5bfd1", seed=1),
         '<rect x="17" y="17" width="966" height="60" fill="#000000" opacity="0.12"/>',
         # warm light from the ceiling lamp
         '<ellipse cx="560" cy="300" rx="420" ry="300" fill="#fff3c4" opacity="0.12"/>',
         '<path d="M560,17 L560,118" %s/>' % st(5),
         '<path d="M536,118 L584,118 L576,140 L544,140 Z" fill="#5d6478" %s/>' % st(5),
         '<circle cx="560" cy="152" r="18" fill="#fff3a0" %s/>' % st(5),
         cell_window(640, 150, 170, 130),
         poster(330, 150),
         tally(300, 380),
         # floor
         '<path d="M17,560 L983,560 L983,743 L17,743 Z" fill="#c9bfae"/>',
         '<path d="M17,560 L983,560" %s/>' % st(6),
         '<rect x="17" y="548" width="966" height="14" fill="#8e98ad"/>']
    for x in (150, 420, 700, 960):
        # floor joints fanning out towards the viewer, stopped at the panel's sides
        x2 = x + (x - 500) * 0.6
        y2 = 743
        if not 30 <= x2 <= 970:
            edge = 30 if x2 < 30 else 970
            y2 = 562 + (743 - 562) * (edge - x) / (x2 - x)
            x2 = edge
        o.append('<path d="M%d,562 L%.0f,%.0f" %s opacity="0.35"/>' % (x, x2, y2, st(4, "#8c806c")))
    o.append('<path d="M17,640 L983,640" %s opacity="0.3"/>' % st(4, "#8c806c"))
    o.append(bed(30, 500))
    # wash basin on the wall and a tin cup on the floor
    o.append('<path d="M745,420 L835,420 Q835,470 790,470 Q745,470 745,420 Z" fill="#e8ecf2" %s/>' % st(5))
    o.append('<path d="M790,420 L790,392 L808,392" fill="none" %s/>' % st(6, "#7f8aa0"))
    o.append('<path d="M780,470 L780,560 M800,470 L800,560" %s/>' % st(5, "#7f8aa0"))
    o.append('<path d="M180,660 L214,660 L210,700 L184,700 Z" fill="#a9b4c8" %s/>' % st(5))
    o.append('<path d="M214,670 Q232,680 212,692" fill="none" %s/>' % st(5))
    # the cell door's bars on the right
    o.append('<path d="M858,17 L955,17 Q983,17 983,45 L983,715 Q983,743 955,743 L858,743 Z" fill="#3a3f5a" opacity="0.55"/>')
    o.append(bars(872, 950, 24, 736, 4))
    o.append('<path d="M862,300 L983,300 M862,600 L983,600" %s/>' % st(20))
    o.append('<path d="M862,300 L983,300 M862,600 L983,600" %s/>' % st(10, "#5d6478"))
    o.append('<rect x="890" y="420" width="44" height="60" rx="6" fill="#e8b83a" %s/>' % st(5))
    o.append('<circle cx="912" cy="446" r="7" fill="%s"/>' % INK)
    return "\n".join(o)


def yard_scene(foot=620, hole=False, beam_to=(330, 400, 120, 70)):
    """The prison yard at night: the high outer wall and the searchlight tower."""
    o = [night_sky_defs(),
         '<rect x="17" y="17" width="966" height="726" fill="url(#night)"/>',
         stars([(600, 60, 9), (690, 120, 6), (420, 130, 7), (300, 170, 5), (760, 50, 5), (80, 190, 6), (560, 170, 5)]),
         moon(150, 150, 44)]
    o.append(tower(840, 120))
    o.append(outer_wall(230, foot))
    o.append(beam(820, 125, beam_to))
    o.append('<path d="M17,%d L983,%d L983,743 L17,743 Z" fill="#41603f"/>' % (foot, foot))
    o.append('<path d="M17,%d L983,%d" %s/>' % (foot, foot, st(6)))
    o.append('<path d="M17,%d L983,%d L983,743 L17,743 Z" fill="#000000" opacity="0.15"/>' % (foot + 70, foot + 70))
    rnd = random.Random(9)
    for _ in range(26):
        x, y = rnd.uniform(40, 960), rnd.uniform(foot + 25, 730)
        o.append('<path d="M%.0f,%.0f l-8,-16 M%.0f,%.0f l0,-20 M%.0f,%.0f l8,-16" %s/>' % (x, y, x, y, x, y, st(4, "#6f9a5a")))
    # drain pipe and a wall lamp
    o.append('<rect x="540" y="230" width="22" height="%d" fill="#6d7488" %s/>' % (foot - 230, st(5)))
    o.append('<path d="M410,300 L440,300 L450,330 L400,330 Z" fill="#3a3f5a" %s/>' % st(5))
    o.append('<circle cx="425" cy="338" r="12" fill="#ffe680" %s/>' % st(4))
    o.append(bush(115, foot + 30, 0.9, "#3f7a3a"))
    if hole:
        # where the tunnel came up, as in the cutaway
        o.append(tunnel_exit(850, foot + 70))
    else:
        o.append(bush(905, foot + 40, 0.8, "#3f7a3a"))
    return "\n".join(o)


def tunnel_exit(x, y):
    return "\n".join([
        '<ellipse cx="%d" cy="%d" rx="95" ry="28" fill="#8a5a3b" %s/>' % (x - 10, y - 8, st(5)),
        '<ellipse cx="%d" cy="%d" rx="60" ry="18" fill="#2a1a12"/>' % (x - 10, y - 6),
        '<path d="M%d,%d Q%d,%d %d,%d Z" fill="#a06a44" %s/>' % (x + 60, y, x + 120, y - 70, x + 190, y, st(5))])


def dirt_clods(pts):
    return "\n".join('<path d="M%g,%g l%g,%g l%g,%g l%g,%g Z" fill="#8a5a3b" %s/>' % (
        x, y, 14 * r, -6 * r, 4 * r, 14 * r, -16 * r, 4 * r, st(4)) for x, y, r in pts)


def digging_prisoner(x, y, s):
    """The prisoner in his hole, the shovel in both hands."""
    body = person("Prisoner", "happy", "stand", "down")
    tool = shovel(945, 1290, 0.8, -55, shadow=False)
    hand = '<circle cx="712" cy="1120" r="46" fill="%s" %s/>' % (PEOPLE["Prisoner"]["skin"], st(CW))
    return place(body + "\n" + tool + "\n" + hand + "\n" + sweat(860, 260, 1.3) + sweat(180, 360, 1.0), x, y, s)


G = 640  # the ground line of the cutaway (yard surface and cell floor)


def dig_scene():
    """Cutaway: the cell on the left, the tunnel under the wall, the yard at the outer wall."""
    o = [night_sky_defs(),
         '<rect x="17" y="17" width="966" height="726" fill="url(#night)"/>',
         stars([(700, 60, 8), (620, 130, 5), (820, 40, 5), (760, 150, 4)]),
         moon(640, 70, 30)]
    # yard: the outer wall across the back, tower at the right
    o.append('<g transform="translate(880,110) scale(0.8) translate(-880,-110)">%s</g>' % tower(880, 110))
    o.append(outer_wall(230, G, 540, 983))
    o.append(beam(862, 114, (640, 360, 80, 50)))
    # the cell: lit interior, cut away
    o.append(bricks(17, 17, 470, G, 92, 40, "#a9b3c6", "#8e98ad", "#b5bfd1", seed=2))
    o.append('<ellipse cx="260" cy="330" rx="260" ry="250" fill="#fff3c4" opacity="0.12"/>')
    o.append(cell_window(280, 150, 130, 110))
    o.append(poster(60, 140))
    o.append(tally(300, 300))
    # the bunk pushed aside, its blanket pulled off to hide the dirt
    o.append(bed(30, 530))
    # the thick cell wall, cut
    o.append('<rect x="470" y="17" width="70" height="%d" fill="#7f8aa0" %s/>' % (G + 30, st(6)))
    for yy in range(50, G, 60):
        o.append('<path d="M470,%d L540,%d" %s/>' % (yy, yy, st(4, "#6d7488")))
    # earth under everything
    o.append('<rect x="17" y="%d" width="966" height="%d" fill="#9a6a45"/>' % (G, 743 - G))
    rnd = random.Random(4)
    for _ in range(30):
        xx, yy = rnd.uniform(30, 970), rnd.uniform(G + 10, 735)
        o.append('<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#7a5236"/>' % (xx, yy, rnd.uniform(6, 16), rnd.uniform(4, 9)))
    for xx, yy in ((120, 700), (600, 730), (930, 690)):
        o.append('<ellipse cx="%d" cy="%d" rx="22" ry="14" fill="#8c8c9c" %s/>' % (xx, yy, st(4)))
    # cell floor slab with the hole dug through it
    o.append('<rect x="17" y="%d" width="233" height="20" fill="#c9bfae" %s/>' % (G - 4, st(5)))
    o.append('<rect x="410" y="%d" width="60" height="20" fill="#c9bfae" %s/>' % (G - 4, st(5)))
    # the tunnel: down from the hole, along under the wall, up into the yard
    o.append('<path d="M250,%d L410,%d L410,680 Q420,690 440,690 L820,690 Q850,690 860,665 L875,%d L945,%d L935,700 Q925,736 880,736 '
             'L330,736 Q250,736 250,700 Z" fill="#3b2418" %s/>' % (G, G, G, G, st(6)))
    o.append('<path d="M470,690 L820,690" %s opacity="0.6"/>' % st(5, "#6a4328"))
    for xx in range(500, 830, 110):  # props holding the tunnel roof
        o.append('<path d="M%d,692 L%d,734" %s/>' % (xx, xx, st(8, "#b07a3c")))
    # a ladder up the exit shaft
    o.append('<path d="M888,%d L892,730 M928,%d L924,730" %s/>' % (G - 10, G - 10, st(7, "#c98a4a")))
    for yy in range(G + 8, 730, 22):
        o.append('<path d="M890,%d L926,%d" %s/>' % (yy, yy, st(5, "#c98a4a")))
    # yard surface, the exit with its mound
    o.append('<rect x="540" y="%d" width="443" height="14" fill="#41603f"/>' % (G - 6))
    o.append('<path d="M540,%d L875,%d M945,%d L983,%d" %s/>' % (G - 6, G - 6, G - 6, G - 6, st(5)))
    o.append('<path d="M945,%d Q965,%d 983,%d" fill="#a06a44" %s/>' % (G - 4, G - 40, G - 10, st(5)))
    o.append('<path d="M840,%d Q860,%d 878,%d Z" fill="#a06a44" %s/>' % (G - 4, G - 30, G - 4, st(5)))
    # dirt heaps in the cell and clods flying back over his shoulder
    o.append('<path d="M130,%d Q180,%d 245,%d Z" fill="#a06a44" %s/>' % (G - 2, G - 70, G - 2, st(5)))
    o.append(dirt_clods([(150, 450, 2.2), (215, 395, 1.8), (110, 515, 1.6), (240, 470, 1.4), (170, 335, 1.3), (80, 400, 1.2)]))
    o.append('<path d="M250,420 Q200,380 140,395 M255,470 Q200,450 150,470 M240,370 Q200,330 160,320" fill="none" %s opacity="0.8"/>' % st(7, "#ffffff"))
    o.append(digging_prisoner(330, 728, 0.183))
    return "\n".join(o)


def climber(kind="happy"):
    """The prisoner climbing a rope that hangs at x = 945 of his canvas, both hands up on it."""
    c = PEOPLE["Prisoner"]
    o = []
    # the back leg bent, its foot against the rope; the back arm reaching up behind the head
    o.append(tube("M450,1130 L700,1200 L800,1320", c["pants"], 78))
    o.append('<path d="M770,1385 L770,1320 Q790,1290 840,1300 Q900,1310 915,1340 Q920,1385 890,1385 Z" fill="%s" %s/>' % (c["shoe"], st(CW)))
    o.append(tube("M380,910 Q700,760 925,330", c["shirt2"], 80))
    o.append('<circle cx="940" cy="300" r="50" fill="%s" %s/>' % (c["skin"], st(CW)))
    o.append(torso(c))
    # the front leg hooked round the rope
    o.append(tube("M560,1120 L760,1080 L840,1200", c["pants"], 78))
    o.append('<path d="M700,1050 L708,1130" %s/>' % st_butt(24, STRIPE))
    o.append('<path d="M810,1265 L805,1195 Q825,1170 870,1180 Q925,1195 935,1225 Q940,1265 910,1265 Z" fill="%s" %s/>' % (c["shoe"], st(CW)))
    # the front arm up the rope, passing behind the big head so the face stays clear
    o.append(tube("M620,910 Q1080,900 950,130", c["shirt2"], 80))
    o.append('<circle cx="945" cy="105" r="50" fill="%s" %s/>' % (c["skin"], st(CW)))
    o.append(head(c, kind))
    return "\n".join(o)


def climbing_prisoner(rope_x, hands_y, s):
    """The climber placed so that his rope is at rope_x and his top hand at hands_y."""
    return place(climber(), rope_x - 445 * s, hands_y + (1400 - 100) * s, s)


def hooked_rope(hook_x, top, foot_x, foot):
    o = [tube("M%d,%d L%d,%d" % (hook_x, top - 20, foot_x, foot - 40), "#d6a55f", 10, 8),
         tube("M%d,%d q-22,-6 -26,-30 M%d,%d q22,-6 26,-30 M%d,%d l0,-34" % (
             hook_x, top - 30, hook_x, top - 30, hook_x, top - 30), "#6f778c", 8, 7)]
    return "\n".join(o)


def blanket(x, top):
    """The cell blanket thrown over the barbed wire where he climbs over."""
    return "\n".join([
        '<path d="M%d,%d Q%d,%d %d,%d L%d,%d L%d,%d Z" fill="#6a8ec9" %s/>' % (
            x - 70, top - 60, x, top - 78, x + 70, top - 60, x + 80, top + 30, x - 80, top + 30, st(5)),
        '<path d="M%d,%d L%d,%d M%d,%d L%d,%d" %s/>' % (x - 26, top - 70, x - 30, top + 28, x + 26, top - 70, x + 29, top + 28, st(9, "#8fb0e0"))])


def finish_scene():
    # the searchlight looks the other way
    o = [yard_scene(620, hole=True, beam_to=(200, 430, 110, 65))]
    wt = 230
    o.append(blanket(700, wt))
    o.append(hooked_rope(700, wt - 20, 700, 625))
    o.append(place(rope_coil(hook=False), 690, 640, 0.183))
    o.append(climbing_prisoner(700, 285, 0.183))
    o.append(stars([(590, 110, 14), (830, 270, 12), (560, 250, 10)]))
    o.append('<path d="M585,420 L585,470 M615,440 L615,500 M645,470 L645,520" fill="none" %s opacity="0.7"/>' % st(6, "#ffffff"))
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#cfe0ff"/><stop offset="1" stop-color="#fff1d0"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg)" %s/>' % st(6)]
    o += card_rays(cy=200, r=300, opacity=0.5)
    o.append(moon(420, 90, 36))
    o.append(stars([(80, 80, 14), (150, 40, 9), (470, 190, 10), (60, 200, 8)]))
    wt = 215
    o.append('<path d="M10,%d L502,%d L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#9a6458"/>' % (wt, wt))
    o.append(bricks(10, wt, 502, 470, 70, 30, "#9a6458", "#6e433c", "#a8716a", seed=6, lw=3))
    o.append('<path d="M10,470 L502,470 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#9a6458"/>')
    o.append('<path d="M10,470 L502,470" stroke="#6e433c" stroke-width="3"/>')
    o.append('<rect x="8" y="%d" width="496" height="24" fill="#b9bccb" %s/>' % (wt - 20, st(5)))
    for x in (60, 190, 430):
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (x, wt - 20, x, wt - 55, st(6, "#5d6478")))
    o.append(barbed_wire(20, 200, wt - 40) + barbed_wire(400, 500, wt - 40))
    o.append(blanket(300, wt))
    o.append(hooked_rope(300, wt - 16, 300, 505))
    o.append(climbing_prisoner(300, wt + 10, 0.21))
    o.append(stars([(400, 260, 14), (70, 300, 11), (440, 380, 9)]))
    o.append('<path d="M95,380 L95,430 M125,400 L125,460 M150,440 L150,480" fill="none" %s opacity="0.8"/>' % st(6, "#ffffff"))
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    return svg(512, 512, "\n".join(o))


# ---------------------------------------------------------------- badges
def tool_badge(body):
    return '<g transform="translate(500,490) rotate(-35) scale(0.62) translate(-500,-900)">%s</g>' % body


def build():
    for name in ("Prisoner", "Guard"):
        write_character(name)
    write_prop("Shovel", shovel(), tool_badge(shovel(shadow=False)), "#ffe3b8")
    write_prop("Rope", rope_coil(), '<g transform="translate(500,520) scale(0.8) translate(-500,-980)">%s</g>' % rope_coil(), "#d8f0c8")
    write_prop("Spoon", spoon(), '<g transform="translate(500,490) rotate(-35) scale(0.85) translate(-500,-980)">%s</g>' % spoon(shadow=False), "#e3e8ff")
    write("level5/frame1.svg", panel_frame(cell_scene()))
    write("level5/withShovel.svg", panel_frame(dig_scene()))
    write("level5/frame2.svg", panel_frame(yard_scene(620)))
    write("level5/finish.svg", panel_frame(finish_scene()))
    write("level5/finish512.svg", finish512())


# What the level template is built from: the cast with its object layers, the tray from left to
# right, each story frame's opening picture and drop points (frame-art pixels where a placed
# piece's bottom centre lands), the pictures the script swaps in, and the game-over picture.
# Frame 2's point sits on the yard at the foot of the outer wall, both in the opening picture and
# in the dig cutaway that becomes frame 2's background.
LEVEL = {
    "characters": {"Prisoner": 8, "Guard": 10},
    "props": {"Shovel": {"layer": 15, "box": (300, 1060)},
              "Rope": {"layer": 17, "box": (560, 850)},
              "Spoon": {"layer": 11, "box": (280, 830)}},
    "tray": ["Prisoner", "Shovel", "Rope", "Guard", "Spoon"],
    "frames": [
        {"picture": "frame1.svg", "points": {"1": (330, 690), "2": (670, 690)},
         "areas": {"1": (17, 280, 500, 743)}},
        {"picture": "frame2.svg", "points": {"2": (690, 640)},
         "areas": {"2": (17, 150, 983, 743)}},
    ],
    "pictures": {"withShovel": "withShovel.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
