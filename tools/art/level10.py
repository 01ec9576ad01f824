"""Level 10, "Dodge The Rain Water": a car races through a puddle and soaks the man on the
pavement; next time he holds his umbrella out sideways and stays dry."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)
from .level7 import MAN, S, motion_lines  # noqa: F401  (the man is drawn and written by level 7)

PAVE_Y = 628      # where people stand on the pavement
ROAD_Y = 728      # where the car's wheels touch the road
SHIELD_X = 440    # frame 2's spot for the umbrella, between the puddle and the man
PUDDLE = (410, 694, 150, 24)   # the big puddle by the kerb: cx, cy, rx, ry


# ---------------------------------------------------------------- props
def car(body="#e5383b", dark="#b8262b"):
    """A small red car, side view, facing right, filling the 1000-wide canvas, wheels on y = 1400."""
    o = ['<ellipse cx="500" cy="1385" rx="470" ry="18" fill="#000000" opacity="0.16"/>',
         # cabin and windows
         '<path d="M250,1010 L320,770 Q335,720 390,720 L640,720 Q690,720 715,765 L830,1010 Z" fill="%s" %s/>' % (body, st(CW)),
         '<path d="M330,990 L380,800 Q388,775 415,775 L505,775 L505,990 Z" fill="#bfe6ff" %s/>' % st(CW * 0.8),
         '<path d="M545,990 L545,775 L630,775 Q660,775 675,800 L770,990 Z" fill="#bfe6ff" %s/>' % st(CW * 0.8),
         '<path d="M395,830 L430,790 M580,840 L625,790" fill="none" %s/>' % st(22, "#ffffff"),
         # body
         '<path d="M40,1170 Q40,1010 150,1000 L820,990 Q950,1000 965,1120 L968,1220 Q968,1290 900,1290 L100,1290 Q40,1290 40,1230 Z" fill="%s" %s/>' % (body, st(CW)),
         '<path d="M80,1060 Q300,1030 900,1040" fill="none" %s opacity="0.45"/>' % st(26, "#ffffff"),
         '<path d="M525,1000 L525,1140 M320,1005 L350,1140" fill="none" %s/>' % st(CW * 0.6, dark),
         '<rect x="545" y="1060" width="70" height="22" rx="10" fill="#f2f2f2" %s/>' % st(CW * 0.5),
         '<rect x="330" y="1060" width="70" height="22" rx="10" fill="#f2f2f2" %s/>' % st(CW * 0.5),
         # lights and bumpers
         '<path d="M905,1050 Q960,1055 962,1110 L905,1110 Z" fill="#ffe14d" %s/>' % st(CW * 0.7),
         '<rect x="40" y="1060" width="50" height="60" rx="14" fill="#ff8a3d" %s/>' % st(CW * 0.7),
         '<rect x="880" y="1220" width="110" height="50" rx="22" fill="#cfd3dd" %s/>' % st(CW * 0.8),
         '<rect x="10" y="1220" width="110" height="50" rx="22" fill="#cfd3dd" %s/>' % st(CW * 0.8)]
    for x in (250, 760):
        o.append('<circle cx="%d" cy="1265" r="125" fill="#3a3a48" %s/>' % (x, st(CW)))
        o.append('<circle cx="%d" cy="1265" r="62" fill="#dfe3ea" %s/>' % (x, st(CW * 0.7)))
        o.append('<circle cx="%d" cy="1265" r="18" fill="#8d95a5"/>' % x)
        o.append('<path d="M%d,1175 Q%d,1165 %d,1190" fill="none" %s opacity="0.5"/>' % (x - 60, x - 20, x + 20, st(14, "#ffffff")))
    return "\n".join(o)


def umbrella(c1="#ff4d6d", c2="#ffd23f"):
    """An open umbrella, upright, canopy top at y ~ 360, hook handle at the bottom (y ~ 1390)."""
    o = [tube("M500,690 L500,1290 Q500,1360 440,1360 Q385,1360 385,1305", "#8a5a34", 36)]
    xs = [120, 310, 500, 690, 880]
    dome = "M120,700 C120,480 300,370 500,370 C700,370 880,480 880,700"
    scallops = " ".join("Q%g,%g %g,%g" % ((xs[i] + xs[i - 1]) / 2.0, 640, xs[i - 1], 700) for i in range(4, 0, -1))
    o.append('<path d="%s %s Z" fill="%s" %s/>' % (dome, scallops, c1, st(CW)))
    # alternate panels
    for i in (1, 3):
        xa, xb = xs[i], xs[i + 1]
        ca = xa * 0.55 + 500 * 0.45
        cb = xb * 0.55 + 500 * 0.45
        o.append('<path d="M500,372 Q%g,420 %g,700 Q%g,640 %g,700 Q%g,420 500,372 Z" fill="%s" %s/>' % (
            ca, xa, (xa + xb) / 2.0, xb, cb, c2, st(CW * 0.8)))
    for x in xs[1:4]:
        c = x * 0.55 + 500 * 0.45
        o.append('<path d="M500,372 Q%g,420 %g,700" fill="none" %s/>' % (c, x, st(CW * 0.7)))
    o.append('<path d="M230,560 Q280,450 400,410" fill="none" %s opacity="0.55"/>' % st(30, "#ffffff"))
    o.append('<rect x="484" y="318" width="32" height="60" rx="12" fill="#8a5a34" %s/>' % st(CW * 0.7))
    for x in xs:
        o.append('<circle cx="%d" cy="702" r="14" fill="%s"/>' % (x, INK))
    return "\n".join(o)


def umbrella_prop():
    # tilted a little, as if held out against the spray
    return ('<ellipse cx="560" cy="1382" rx="120" ry="14" fill="#000000" opacity="0.14"/>\n'
            '<g transform="rotate(-14 500 900)">%s</g>' % umbrella())


def bicycle():
    o = ['<ellipse cx="500" cy="1385" rx="460" ry="16" fill="#000000" opacity="0.14"/>']
    for x in (240, 760):
        o.append('<circle cx="%d" cy="1180" r="200" fill="none" %s/>' % (x, st(46 + CW)))
        o.append('<circle cx="%d" cy="1180" r="200" fill="none" %s/>' % (x, st(46, "#3a3a48")))
        o.append('<circle cx="%d" cy="1180" r="168" fill="none" %s/>' % (x, st(10, "#cfd3dd")))
        for a in range(0, 180, 30):
            r = math.radians(a)
            o.append('<path d="M%.1f,%.1f L%.1f,%.1f" %s/>' % (x - 165 * math.cos(r), 1180 - 165 * math.sin(r),
                                                            x + 165 * math.cos(r), 1180 + 165 * math.sin(r), st(6, "#9aa0ae")))
        o.append('<circle cx="%d" cy="1180" r="26" fill="#cfd3dd" %s/>' % (x, st(CW * 0.6)))
    frame = "M240,1180 L470,1190 L410,900 Z M410,900 L700,890 L470,1190 M700,890 L760,1180"
    o.append('<path d="%s" fill="none" %s/>' % (frame, st(44 + CW)))
    o.append('<path d="%s" fill="none" %s/>' % (frame, st(44, "#2bb3a3")))
    o.append(tube("M410,900 L395,830", "#3a3a48", 24))
    o.append('<path d="M320,820 Q390,790 470,815 Q470,845 400,850 Q340,850 320,820 Z" fill="#3a3a48" %s/>' % st(CW * 0.8))
    o.append(tube("M700,890 L680,790 Q640,770 610,790", "#3a3a48", 26))
    o.append('<rect x="570" y="770" width="70" height="40" rx="16" fill="#e5283a" %s/>' % st(CW * 0.7))
    o.append('<circle cx="470" cy="1190" r="50" fill="#cfd3dd" %s/>' % st(CW * 0.7))
    o.append(tube("M470,1190 L540,1270", "#3a3a48", 20))
    o.append('<rect x="510" y="1262" width="80" height="28" rx="10" fill="#3a3a48" %s/>' % st(CW * 0.6))
    # mudguard over the back wheel and a bell
    o.append('<path d="M60,1120 Q120,950 300,960" fill="none" %s/>' % st(22 + CW))
    o.append('<path d="M60,1120 Q120,950 300,960" fill="none" %s/>' % st(22, "#ffd23f"))
    o.append('<circle cx="660" cy="800" r="20" fill="#ffd23f" %s/>' % st(CW * 0.6))
    return "\n".join(o)


def newspaper():
    o = ['<ellipse cx="500" cy="1385" rx="250" ry="14" fill="#000000" opacity="0.14"/>',
         # the back half, showing behind the fold
         '<path d="M300,960 L730,900 L760,1370 L320,1390 Z" fill="#d9d6cc" %s/>' % st(CW),
         '<path d="M250,930 L690,930 L700,1390 L260,1390 Z" fill="#f4f1e6" %s/>' % st(CW),
         '<rect x="290" y="965" width="370" height="60" rx="6" fill="%s"/>' % INK,
         '<path d="M300,1060 L650,1060 M300,1095 L560,1095" %s/>' % st(22, "#7a7a88"),
         '<rect x="300" y="1135" width="160" height="120" fill="#bfe6ff" %s/>' % st(CW * 0.5),
         '<path d="M300,1255 L350,1190 L390,1230 L420,1200 L460,1255 Z" fill="#8fd45a" %s/>' % st(CW * 0.4)]
    for y in range(1145, 1260, 30):
        o.append('<path d="M490,%d L655,%d" %s/>' % (y, y, st(12, "#a9a9b4")))
    for y in range(1290, 1370, 30):
        o.append('<path d="M300,%d L655,%d" %s/>' % (y, y, st(12, "#a9a9b4")))
    o.append('<path d="M475,935 L480,1388" %s opacity="0.5"/>' % st(10, "#a9a59a"))
    return "\n".join(o)


# ---------------------------------------------------------------- scenery
def lcg(seed):
    """A small fixed pseudo-random sequence, so the rain falls the same way every build."""
    x = seed
    while True:
        x = (x * 1103515245 + 12345) & 0x7FFFFFFF
        yield x / float(0x7FFFFFFF)


def rain(seed=7, n=120, y0=20, y1=740, light=1.0):
    r = lcg(seed)
    o = []
    for _ in range(n):
        x = 30 + next(r) * 950
        y = y0 + next(r) * (y1 - y0 - 50)
        ln = 28 + next(r) * 22
        o.append('<path d="M%.0f,%.0f L%.0f,%.0f" stroke="#e8f2ff" stroke-width="4" stroke-linecap="round" opacity="%.2f"/>' % (
            x, y, x - ln * 0.3, y + ln, 0.55 * light + 0.25 * next(r)))
    return "\n".join(o)


def rain_cloud(x, y, s, c="#8e9cb4"):
    return ('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="%s" %s/>' % (
        x - 90 * s, y, x - 110 * s, y - 50 * s, x - 45 * s, y - 55 * s, x - 25 * s, y - 105 * s, x + 35 * s, y - 75 * s,
        x + 90 * s, y - 90 * s, x + 100 * s, y - 30 * s, x + 130 * s, y, x - 90 * s, y, c, st(5, "#6f7d96")))


def puddle(cx, cy, rx, ry, rings=True):
    o = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#7fb2dc" %s/>' % (cx, cy, rx, ry, st(5, "#5a86ad")),
         '<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s opacity="0.8"/>' % (
             cx - rx * 0.6, cy - ry * 0.2, cx - rx * 0.2, cy - ry * 0.6, cx + rx * 0.2, cy - ry * 0.45, st(5, "#d6ecff"))]
    if rings:
        for dx, dy in ((0.35, 0.2), (-0.35, 0.3)):
            o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" %s opacity="0.8"/>' % (
                cx + dx * rx, cy + dy * ry, rx * 0.16, ry * 0.3, st(3, "#e8f4ff")))
    return "\n".join(o)


def house(x0, x1, top, wall, roof, seed):
    r = lcg(seed)
    o = ['<rect x="%g" y="%g" width="%g" height="%g" fill="%s" %s/>' % (x0, top, x1 - x0, 545 - top, wall, st(5)),
         '<rect x="%g" y="%g" width="%g" height="22" rx="6" fill="%s" %s/>' % (x0 - 8, top - 16, x1 - x0 + 16, roof, st(5))]
    cols = max(2, int((x1 - x0) // 75))
    cw = (x1 - x0) / float(cols)
    for row, y in enumerate(range(int(top) + 30, 420, 85)):
        for i in range(cols):
            wx = x0 + i * cw + cw / 2
            lit = next(r) < 0.45
            o.append('<rect x="%g" y="%d" width="40" height="52" rx="6" fill="%s" %s/>' % (
                wx - 20, y, "#ffe680" if lit else "#9fb8d6", st(5)))
            o.append('<path d="M%g,%d L%g,%d" %s/>' % (wx - 20, y + 26, wx + 20, y + 26, st(4)))
            o.append('<rect x="%g" y="%d" width="52" height="10" rx="4" fill="#ffffff" %s/>' % (wx - 26, y + 50, st(4)))
    return "\n".join(o)


def shop_front(x0, x1, awning1, awning2):
    """Ground floor shop window under a striped awning (y 440..545)."""
    o = ['<rect x="%g" y="470" width="%g" height="75" fill="#cfeaf5" %s/>' % (x0 + 16, x1 - x0 - 32, st(5)),
         '<path d="M%g,480 L%g,530" %s opacity="0.8"/>' % (x0 + 40, x0 + 60, st(6, "#ffffff"))]
    n = 5
    w = (x1 - x0 + 20) / float(n)
    for i in range(n):
        xa = x0 - 10 + i * w
        o.append('<path d="M%g,425 L%g,425 L%g,462 Q%g,478 %g,462 Z" fill="%s" %s/>' % (
            xa, xa + w, xa + w, xa + w / 2, xa, awning1 if i % 2 == 0 else awning2, st(5)))
    return "\n".join(o)


def street(big_puddle=False):
    o = ['<defs><linearGradient id="rainsky" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#7f93b3"/><stop offset="1" stop-color="#c6d3e4"/></linearGradient></defs>',
         '<rect x="17" y="17" width="966" height="540" fill="url(#rainsky)"/>']
    o += [rain_cloud(700, 150, 1.0), rain_cloud(885, 175, 0.8, "#9aa8be")]
    o.append(house(17, 215, 190, "#d9735b", "#9b4a38", 3))
    o.append(house(215, 430, 130, "#f2c14e", "#c98a12", 5))
    o.append(house(430, 625, 215, "#5fa8a0", "#3c7d76", 9))
    o.append(house(625, 815, 160, "#e58fa0", "#b35a6e", 11))
    o.append(house(815, 983, 205, "#8c7ab8", "#5f4d8c", 13))
    o.append(shop_front(215, 430, "#ffffff", "#3fbf4f"))
    o.append(shop_front(625, 815, "#ffffff", "#3d8bff"))
    for x, col in ((100, "#6b4a36"), (520, "#ff6f91"), (900, "#3d8bff")):
        o.append('<rect x="%d" y="462" width="56" height="83" rx="6" fill="%s" %s/>' % (x - 28, col, st(5)))
        o.append('<circle cx="%d" cy="505" r="5" fill="#ffd23f" %s/>' % (x + 16, st(3)))
    # pavement, kerb, road
    o.append('<rect x="17" y="545" width="966" height="100" fill="#c8ccd6"/>')
    for yy in (578, 610):
        o.append('<path d="M17,%d L983,%d" %s/>' % (yy, yy, st(3, "#aeb3c0")))
    for i, (ya, yb) in enumerate(((545, 578), (578, 610), (610, 642))):
        for xx in range(50 + (i % 2) * 50, 983, 100):
            o.append('<path d="M%d,%d L%d,%d" %s/>' % (xx, ya, xx - 6, yb, st(3, "#aeb3c0")))
    o.append('<path d="M17,545 L983,545" %s/>' % st(5))
    o.append('<rect x="17" y="640" width="966" height="18" fill="#a3a8b5" %s/>' % st(5))
    o.append('<path d="M17,645 L983,645" %s opacity="0.6"/>' % st(4, "#e1e4ea"))
    o.append('<rect x="17" y="658" width="966" height="85" fill="#50566a"/>')
    o.append('<path d="M17,664 L983,664" %s opacity="0.5"/>' % st(6, "#3c4152"))
    for xx in range(40, 983, 150):
        o.append('<rect x="%d" y="733" width="80" height="8" rx="3" fill="#f2f2f2" opacity="0.8"/>' % xx)
    # street lamp and a post box on the pavement
    o.append('<rect x="935" y="270" width="14" height="330" fill="#3c4a5a" %s/>' % st(5))
    o.append('<path d="M942,275 Q942,245 910,245" fill="none" %s/>' % st(10, "#3c4a5a"))
    o.append('<path d="M885,245 L935,245 L925,270 L895,270 Z" fill="#ffe680" %s/>' % st(5))
    o.append('<rect x="44" y="525" width="52" height="80" rx="14" fill="#e5283a" %s/>' % st(5))
    o.append('<rect x="54" y="545" width="32" height="8" rx="3" fill="%s"/>' % INK)
    # puddles
    o.append(puddle(190, 600, 50, 9))
    o.append(puddle(860, 628, 40, 7))
    if big_puddle:
        o.append(puddle(*PUDDLE))
    else:
        o.append(puddle(420, 696, 95, 18))
    return "\n".join(o)


# ---------------------------------------------------------------- story moments
def drop(x, y, s=1.0):
    return ('<path d="M%g,%g Q%g,%g %g,%g A%g,%g 0 1 0 %g,%g Q%g,%g %g,%g Z" fill="#9fdcff" %s/>' % (
        x, y - 16 * s, x - 3 * s, y - 4 * s, x - 9 * s, y + 4 * s, 9 * s, 9 * s, x + 9 * s, y + 4 * s,
        x + 3 * s, y - 4 * s, x, y - 16 * s, st(4)))


def wave(d_outer, crest_pts, tips):
    """A splash of puddle water: its body, white crest dots and flying drops."""
    o = ['<path d="%s" fill="#4fa8e8" %s/>' % (d_outer, st(6)),
         '<path d="%s" fill="#ffffff" opacity="0.18"/>' % d_outer]
    for x, y, r in crest_pts:
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#d6ecff" %s/>' % (x, y, r, st(5)))
    for x, y, s in tips:
        o.append(drop(x, y, s))
    return "\n".join(o)


def speeding_car(x, y, mirror=False):
    o = [motion_lines([(x - 110, y - 85, x - 170, y - 85), (x - 105, y - 55, x - 185, y - 55), (x - 110, y - 25, x - 160, y - 25)],
                      "#ffffff", 7),
         place(car(), x, y, S, mirror)]
    return "\n".join(o)


def splash_scene():
    o = [street(big_puddle=True)]
    # the soaked man at the right, arms up too late
    o.append(place(person("Man", "shock", "stand", "up"), 775, PAVE_Y, S, mirror=True))
    o.append(speeding_car(220, ROAD_Y))
    # the wave rises from the puddle at the car's front wheel and breaks over the man's front
    o.append(wave("M295,705 C280,570 370,440 510,405 C590,388 650,398 705,430 "
                  "Q722,452 700,466 Q716,488 692,500 Q706,522 682,536 Q690,560 668,572 "
                  "C620,500 520,500 470,560 C440,600 420,650 410,705 Z",
                  [(520, 404, 13), (570, 394, 11), (625, 398, 12), (675, 414, 11), (410, 470, 10), (350, 560, 9)],
                  [(690, 430, 1.0), (725, 545, 1.0), (760, 585, 1.0), (700, 600, 0.9), (745, 420, 0.8),
                   (470, 370, 0.9), (420, 400, 0.8), (265, 640, 1.0), (320, 600, 0.8), (800, 560, 0.8)]))
    # soaked: water running off him into a puddle at his feet
    o.append('<path d="M705,520 Q716,560 708,600 M845,520 Q852,560 846,596" fill="none" %s opacity="0.9"/>' % st(7, "#6cc6ff"))
    o.append(puddle(770, 632, 70, 9, rings=False))
    o.append(rain(7))
    return "\n".join(o)


def held_umbrella(hx, hy, s=S, angle=-80):
    """The umbrella turned on its side, held by the shaft at (hx, hy) in frame pixels, canopy to the left."""
    return '<g transform="translate(%g,%g) rotate(%g) scale(%g) translate(-500,-1010)">%s</g>' % (hx, hy, angle, s, umbrella())


def smug_sparkles(pts):
    return "\n".join('<polygon points="%s" fill="#fff3a0" %s/>' % (star_points(x, y, r, r * 0.4, 4, -90), st(4)) for x, y, r in pts)


def finish_scene():
    o = [street(big_puddle=True)]
    mx = 690
    # the hand of the mirrored figure with its arm raised
    hx, hy = mx - (790 - 500) * S, PAVE_Y - (1400 - 880) * S
    o.append(held_umbrella(hx, hy, 0.23))
    o.append(place(person("Man", "smug", "stand", "up"), mx, PAVE_Y, S, mirror=True))
    o.append('<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (hx, hy, 46 * S, MAN["skin"], st(CW * S)))
    # the splash breaks on the canopy and falls back into the puddle
    o.append(wave("M290,705 C280,600 320,500 400,455 C430,440 455,440 470,450 "
                  "Q452,470 470,488 Q450,505 468,528 Q445,545 462,575 "
                  "C430,590 405,640 395,705 Z",
                  [(405, 452, 12), (440, 442, 10), (340, 540, 9)],
                  [(420, 410, 1.2), (380, 420, 1.0), (350, 460, 0.9), (455, 400, 0.9), (310, 500, 0.8),
                   (480, 610, 1.0), (505, 640, 0.8), (470, 590, 0.7), (330, 420, 0.7)]))
    o.append('<polygon points="%s" fill="#ffffff" %s/>' % (star_points(478, 515, 40, 17, 7, -20), st(5, "#4fa8e8")))
    o.append(speeding_car(880, ROAD_Y))
    o.append(rain(11, 90))
    o.append(smug_sparkles([(790, 420, 18), (815, 480, 11), (660, 380, 12)]))
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#cfe3ff"/><stop offset="1" stop-color="#fff3d6"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg)" %s/>' % st(6)]
    o += card_rays(cy=230, r=236, opacity=0.5)
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    o.append('<path d="M10,420 L502,420 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#c8ccd6" %s/>' % st(5, "#9aa0ae"))
    o.append(puddle(80, 458, 70, 14))
    o.append(rain(5, 40, 20, 400, 0.8).replace('stroke="#e8f2ff"', 'stroke="#8fb8e8"'))
    s = 0.3
    mx, my = 405, 465
    hx, hy = mx - (790 - 500) * s, my - (1400 - 880) * s
    o.append(held_umbrella(hx, hy, 0.25))
    o.append(place(person("Man", "smug", "stand", "up"), mx, my, s, mirror=True))
    o.append('<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (hx, hy, 46 * s, MAN["skin"], st(CW * s)))
    o.append(wave("M28,462 C22,370 58,300 116,262 C128,255 138,255 146,262 "
                  "Q134,280 146,300 Q132,318 144,340 Q128,358 138,385 C113,400 98,430 94,462 Z",
                  [(116, 262, 10), (140, 256, 8)],
                  [(130, 220, 1.1), (95, 236, 0.9), (70, 280, 0.8), (165, 215, 0.8), (170, 410, 0.9), (190, 440, 0.7)]))
    o.append('<polygon points="%s" fill="#ffffff" %s/>' % (star_points(150, 322, 30, 12, 7, -20), st(5, "#4fa8e8")))
    o.append(smug_sparkles([(460, 190, 20), (480, 260, 12), (300, 120, 14)]))
    return svg(512, 512, "\n".join(o))


def build():
    write_prop("Car", car(), '<g transform="translate(500,520) scale(0.72) translate(-500,-1060)">%s</g>' % car(), "#ffd6d6")
    write_prop("Umbrella", umbrella_prop(),
               '<g transform="translate(500,500) scale(0.62) translate(-500,-860)">%s</g>' % umbrella(), "#fff0c4")
    write_prop("Bicycle", bicycle(),
               '<g transform="translate(500,500) scale(0.66) translate(-500,-1080)">%s</g>' % bicycle(), "#d3f3ee")
    write_prop("Paper", newspaper(),
               '<g transform="translate(500,500) scale(1.05) translate(-505,-1150)">%s</g>' % newspaper(), "#e8e0ff")
    write("level10/frame1.svg", panel_frame(street() + rain(3)))
    write("level10/splashingWater.svg", panel_frame(splash_scene()))
    write("level10/frame2.svg", panel_frame(street(big_puddle=True) + rain(5), dim=True))
    write("level10/finish.svg", panel_frame(finish_scene()))
    write("level10/finish512.svg", finish512())


LEVEL = {
    "characters": {"Man": 8},
    "props": {"Car": {"layer": 14, "box": (1000, 700)},
              "Umbrella": {"layer": 15, "box": (820, 1100)},
              "Bicycle": {"layer": 10, "box": (980, 620)},
              "Paper": {"layer": 11, "box": (560, 500)}},
    "tray": ["Man", "Car", "Umbrella", "Bicycle", "Paper"],
    "frames": [
        # the man on the pavement, the car on the road in front of the kerb
        {"picture": "frame1.svg", "points": {"1": (330, PAVE_Y), "2": (690, ROAD_Y)},
         "areas": {"1": (17, 380, 510, 743), "2": (510, 560, 983, 743)}},
        # the umbrella on the free pavement between the puddle's splash and the man
        {"picture": "frame2.svg", "points": {"1": (SHIELD_X, PAVE_Y)},
         "areas": {"1": (17, 380, 983, 743)}},
    ],
    "pictures": {"splashingWater": "splashingWater.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
