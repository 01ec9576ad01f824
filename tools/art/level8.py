"""Level 8, "Save a Life": the swimmer goes in off the pier and gets into trouble in the waves; the
lifebuoy thrown beside him lets the lifeguard pull him back to the pier."""
import math
import random

from .base import *  # noqa: F401,F403  (the drawing kit)

SEA = "#2f9be0"       # the sea's flat colour below the horizon band (patches over bodies match it)
SEA_LIGHT = "#7fd3f5"
FOAM = "#ffffff"
RED = "#ef3b3b"


# ---------------------------------------------------------------- the swimmer
def swim_cap(c):
    # a rubber cap over the hair, goggles pushed up on the forehead
    return "\n".join([
        '<path d="M180,540 C140,270 320,150 520,150 C740,150 870,290 840,455 C720,410 620,405 520,410 C390,415 290,455 205,585 Z" fill="#ffd23f" %s/>' % st(CW),
        '<path d="M300,250 Q420,185 560,190" fill="none" %s opacity="0.55"/>' % st(26, "#ffffff"),
        '<path d="M200,440 Q300,350 560,335" fill="none" %s/>' % st(30 + CW),
        '<path d="M200,440 Q300,350 560,335" fill="none" %s/>' % st(30, "#ff5fa2"),
        '<ellipse cx="615" cy="335" rx="62" ry="46" fill="#8fe3ff" %s/>' % st(CW * 0.8),
        '<ellipse cx="750" cy="345" rx="56" ry="44" fill="#8fe3ff" %s/>' % st(CW * 0.8),
        '<path d="M677,338 L694,340" %s/>' % st(CW * 0.8),
        '<path d="M590,318 Q605,305 625,312 M728,328 Q742,318 760,324" fill="none" %s/>' % st(12, "#ffffff")])


def swimsuit(c):
    return "\n".join([
        '<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
        # scooped neckline between the straps
        '<path d="M405,852 Q500,960 600,852 Z" fill="%s" %s/>' % (c["skin"], st(CW * 0.7)),
        '<path d="M345,1060 Q420,1020 500,1060 Q580,1100 660,1060" fill="none" %s/>' % st(26, "#ffffff"),
        '<path d="M345,1060 Q420,1020 500,1060 Q580,1100 660,1060" fill="none" %s/>' % st(12, "#ff5fa2")])


PEOPLE["Swimmer"] = dict(skin="#ffd0a6", shirt="#8a5cf6", shirt2="#ffd0a6", pants="#ffd0a6", shoe="#ffc090", hair="#6b3f22",
                         hair_style=swim_cap, torso=swimsuit, ring="#c9f0ff")

# the lifeguard only appears in the pictures (not a piece): red shorts, a whistle, a red visor
def lifeguard_legs(c, pose, arm):
    o = []
    for x in (430, 570):
        o.append(tube("M%d,1235 L%d,1320" % (x, x), c["skin"], 70))
    o.append('<path d="M450,870 L540,1000 L610,870" fill="none" %s/>' % st(10, "#ffffff"))
    o.append('<rect x="515" y="990" width="60" height="40" rx="14" fill="#c9d2e0" %s/>' % st(14))
    return "\n".join(o)


def lifeguard_visor(c, kind):
    return "\n".join([
        '<path d="M200,330 Q500,220 840,330 L845,380 Q500,285 195,390 Z" fill="#e53935" %s/>' % st(CW * 0.8),
        '<path d="M760,340 Q880,330 950,370 Q870,400 770,385 Z" fill="#e53935" %s/>' % st(CW * 0.8)])


LIFEGUARD = dict(skin="#c98e5e", shirt="#ffcf33", shirt2="#f0b820", pants="#e53935", shoe="#a8703f", hair="#2b2020",
                 hair_style="spiky", torso="plain", body_extra=lifeguard_legs, head_extra=lifeguard_visor, ring="#ffe6a0")


def scared_head(c):
    """The swimmer's head, frightened: the sad face with its mouth wide open."""
    return "\n".join([
        head(c, "sad"),
        '<ellipse cx="655" cy="702" rx="72" ry="40" fill="%s"/>' % c["skin"],
        '<ellipse cx="655" cy="716" rx="54" ry="68" fill="#8a2332" %s/>' % st(CW * 0.8),
        '<ellipse cx="655" cy="752" rx="32" ry="18" fill="#ff7b8a"/>',
        sweat(830, 330, 1.2), sweat(200, 300, 1.0)])


def drowning_swimmer():
    """Arms thrown up, head just above the water (the scene draws the water over the body)."""
    c = PEOPLE["Swimmer"]
    o = [tube("M380,930 Q120,800 60,170", c["skin"], 80),
         '<circle cx="55" cy="130" r="52" fill="%s" %s/>' % (c["skin"], st(CW)),
         tube("M620,930 Q880,800 950,170", c["skin"], 80),
         '<circle cx="955" cy="130" r="52" fill="%s" %s/>' % (c["skin"], st(CW)),
         torso(c), scared_head(c),
         # flailing marks by the hands
         '<path d="M-40,110 Q-30,40 20,20 M-60,220 Q-90,160 -70,110 M1040,110 Q1030,40 980,20 M1060,220 Q1090,160 1070,110" fill="none" %s/>' % st(24, "#ffffff")]
    return "\n".join(o)


def ring_path(cx, cy, rx, ry, rx2, ry2, a0, a1, n=10):
    """A piece of an elliptical ring between angles a0 and a1 (degrees, 0 = right, 90 = down)."""
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    for i in range(n, -1, -1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx2 * math.cos(a), cy + ry2 * math.sin(a)))
    return "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z"


def arc_path(cx, cy, rx, ry, a0, a1, n=16):
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return "M" + " L".join("%.1f,%.1f" % p for p in pts)


def buoy(cx, cy, rx, ry, half="all", w=CW, depth=None):
    """Red and white lifebuoy seen from above at an angle: outer radii (rx, ry), hole half as big.
    half "back" draws the far half, "front" the near half (for a body through the hole)."""
    rx2, ry2 = rx * 0.52, ry * 0.45
    depth = ry * 0.28 if depth is None else depth
    a0, a1 = {"all": (0, 360), "back": (180, 360), "front": (0, 180)}[half]
    o = []
    if half != "back":
        # the ring's thickness on the near side
        o.append('<path d="%s" fill="#b8232b" %s/>' % (ring_path(cx, cy + depth, rx, ry, rx * 0.98, ry * 0.98, 0, 180, 16), st(w)))
    for k in range(8):
        s0, s1 = k * 45 - 22.5, k * 45 + 22.5
        lo, hi = max(s0, a0), min(s1, a1)
        if lo >= hi:
            continue
        o.append('<path d="%s" fill="%s"/>' % (ring_path(cx, cy, rx, ry, rx2, ry2, lo, hi, 8), RED if k % 2 == 0 else "#ffffff"))
    o.append('<path d="%s" fill="none" %s/>' % (arc_path(cx, cy, rx, ry, a0, a1, 40), st(w)))
    o.append('<path d="%s" fill="none" %s/>' % (arc_path(cx, cy, rx2, ry2, a0, a1, 30), st(w)))
    if half == "all":
        # the hole shows the ring's inner wall
        o.append('<path d="%s" fill="#b8232b" opacity="0.5"/>' % ring_path(cx, cy, rx2, ry2, rx2, ry2 * 0.6, 180, 360, 12))
    # grab line round the rim
    for k in range(4):
        m = 45 + 90 * k
        if not (a0 <= m <= a1 or a0 <= m + 360 <= a1):
            continue
        p1 = math.radians(m - 30)
        p2 = math.radians(m + 30)
        pm = math.radians(m)
        o.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" %s/>' % (
            cx + rx * 0.98 * math.cos(p1), cy + ry * 0.98 * math.sin(p1),
            cx + rx * 1.22 * math.cos(pm), cy + ry * 1.3 * math.sin(pm),
            cx + rx * 0.98 * math.cos(p2), cy + ry * 0.98 * math.sin(p2), st(w * 0.45 + 16)))
        o.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" %s/>' % (
            cx + rx * 0.98 * math.cos(p1), cy + ry * 0.98 * math.sin(p1),
            cx + rx * 1.22 * math.cos(pm), cy + ry * 1.3 * math.sin(pm),
            cx + rx * 0.98 * math.cos(p2), cy + ry * 0.98 * math.sin(p2), st(16, "#f2e6c8")))
    # shine
    if half != "front":
        o.append('<path d="%s" fill="none" %s opacity="0.6"/>' % (arc_path(cx, cy, (rx + rx2) / 2, (ry + ry2) / 2, 200, 250, 8), st(w * 0.6, "#ffffff")))
    return "\n".join(o)


def swimmer_in_buoy(kind="happy"):
    """The swimmer held up by the lifebuoy round his chest, waving."""
    c = PEOPLE["Swimmer"]
    o = [buoy(500, 1000, 440, 190, "back"),
         tube("M380,930 Q300,1000 250,1030", c["skin"], 80),
         torso(c), head(c, kind),
         # waving arm
         tube("M620,930 Q800,820 860,560", c["skin"], 80),
         '<circle cx="870" cy="520" r="52" fill="%s" %s/>' % (c["skin"], st(CW)),
         '<path d="M960,470 Q990,520 960,580 M900,420 Q950,420 975,445" fill="none" %s/>' % st(20, "#ffffff"),
         buoy(500, 1000, 440, 190, "front"),
         '<circle cx="220" cy="1060" r="48" fill="%s" %s/>' % (c["skin"], st(CW))]
    return "\n".join(o)


# ---------------------------------------------------------------- props
def lifebuoy_prop():
    return "\n".join(['<ellipse cx="500" cy="1380" rx="300" ry="22" fill="#000000" opacity="0.14"/>',
                      buoy(500, 1150, 320, 170)])


def shark(kind="grin"):
    """A grey cartoon shark, belly down, facing right."""
    o = ['<ellipse cx="500" cy="1380" rx="380" ry="22" fill="#000000" opacity="0.14"/>',
         # tail and fins behind the body
         '<path d="M250,1170 L70,990 Q130,1150 80,1330 Z" fill="#7f8fa6" %s/>' % st(CW),
         '<path d="M430,1000 Q470,800 630,760 Q590,880 620,990 Z" fill="#7f8fa6" %s/>' % st(CW),
         '<path d="M470,835 Q520,790 580,780" fill="none" %s opacity="0.45"/>' % st(18, "#ffffff"),
         # body
         '<path d="M200,1180 C300,960 680,930 870,1090 C920,1130 915,1200 860,1225 C660,1320 360,1330 200,1180 Z" fill="#98a8bf" %s/>' % st(CW),
         '<path d="M300,1230 C440,1290 680,1290 850,1215 C800,1270 620,1320 460,1310 C380,1300 330,1270 300,1230 Z" fill="#eef2f7"/>',
         '<path d="M330,1080 C420,1010 560,990 680,1010" fill="none" %s opacity="0.35"/>' % st(24, "#ffffff"),
         # gills
         '<path d="M560,1080 Q545,1130 560,1180 M600,1075 Q585,1125 600,1175 M640,1075 Q625,1120 640,1165" fill="none" %s/>' % st(14),
         # grin with teeth
         '<path d="M700,1170 Q800,1240 890,1160 Q800,1200 700,1170 Z" fill="#8a2332" %s/>' % st(20)]
    for i in range(5):
        x = 725 + i * 33
        y = 1178 + (i - 2) ** 2 * -2 + 8
        o.append('<path d="M%d,%d L%d,%d L%d,%d Z" fill="#ffffff" %s/>' % (x - 13, y - 6, x + 13, y - 6, x, y + 22, st(6)))
    o.append('<path d="M560,1250 Q560,1340 470,1370 Q520,1300 500,1250 Z" fill="#7f8fa6" %s/>' % st(CW))
    o.append('<ellipse cx="770" cy="1075" rx="34" ry="40" fill="%s"/>' % INK)
    o.append('<circle cx="780" cy="1060" r="12" fill="#ffffff"/>')
    o.append('<path d="M720,1015 L815,1040" fill="none" %s/>' % st(20))
    return "\n".join(o)


def beach_ball(cx=500, cy=1160, r=220, shadow=True):
    """A beach ball: red, blue and yellow panels between white ones, tipped a little."""
    top, bot = "%g,%g" % (cx, cy - r), "%g,%g" % (cx, cy + r)
    o = []
    if shadow:
        o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000000" opacity="0.14"/>' % (cx, cy + r - 2, r * 1.05, r * 0.1))
    o.append('<g transform="rotate(-25 %g %g)">' % (cx, cy))
    o.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (cx, cy, r))
    w = st(r * 0.05)
    o.append('<path d="M%s A%g,%g 0 0 0 %s Q%g,%g %s Z" fill="#ef3b3b" %s/>' % (top, r, r, bot, cx - 1.3 * r, cy, top, w))
    o.append('<path d="M%s Q%g,%g %s Q%g,%g %s Z" fill="#3d8bff" %s/>' % (top, cx - 0.45 * r, cy, bot, cx + 0.45 * r, cy, top, w))
    o.append('<path d="M%s A%g,%g 0 0 1 %s Q%g,%g %s Z" fill="#ffd23f" %s/>' % (top, r, r, bot, cx + 1.3 * r, cy, top, w))
    o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" %s/>' % (cx, cy - r * 0.93, r * 0.2, r * 0.1, w))
    o.append('</g>')
    o.append('<path d="M%g,%g A%g,%g 0 0 1 %g,%g" fill="none" %s opacity="0.7"/>' % (
        cx - 0.75 * r, cy - 0.1 * r, r * 0.75, r * 0.75, cx - 0.2 * r, cy - 0.72 * r, st(r * 0.09, "#ffffff")))
    o.append('<circle cx="%g" cy="%g" r="%g" fill="none" %s/>' % (cx, cy, r, st(CW)))
    return "\n".join(o)


# ---------------------------------------------------------------- scenery
def sun(x, y, r):
    o = []
    for i in range(12):
        a = math.radians(i * 30)
        o.append('<path d="M%.0f,%.0f L%.0f,%.0f" %s/>' % (x + (r + 14) * math.cos(a), y + (r + 14) * math.sin(a),
                                                            x + (r + 40) * math.cos(a), y + (r + 40) * math.sin(a), st(10, "#ffc21a")))
    o.append('<circle cx="%g" cy="%g" r="%g" fill="#ffe14d" %s/>' % (x, y, r, st(6)))
    o.append('<circle cx="%g" cy="%g" r="%g" fill="#fff3a0" opacity="0.7"/>' % (x - r * 0.3, y - r * 0.3, r * 0.3))
    return "\n".join(o)


def gull(x, y, s=1.0):
    return '<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
        x - 22 * s, y, x - 11 * s, y - 14 * s, x, y, x + 11 * s, y - 14 * s, x + 22 * s, y, st(5))


def wave_line(x0, x1, y, amp=8, step=40, color="#ffffff", width=5, op=0.8):
    d = "M%g,%g" % (x0, y)
    x = x0
    up = True
    while x < x1:
        d += " Q%g,%g %g,%g" % (x + step / 2.0, y - amp if up else y + amp, min(x + step, x1), y)
        x += step
        up = not up
    return '<path d="%s" fill="none" %s opacity="%g"/>' % (d, st(width, color), op)


def sailboat(x, y, s=1.0):
    return "\n".join([
        '<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#ffffff" %s/>' % (x - 40 * s, y, x + 40 * s, y, x + 28 * s, y + 14 * s, x - 28 * s, y + 14 * s, st(4)),
        '<path d="M%g,%g L%g,%g L%g,%g Z" fill="#ff8fb1" %s/>' % (x, y - 4 * s, x, y - 70 * s, x + 34 * s, y - 10 * s, st(4)),
        '<path d="M%g,%g L%g,%g L%g,%g Z" fill="#ffffff" %s/>' % (x - 4 * s, y - 10 * s, x - 4 * s, y - 60 * s, x - 30 * s, y - 10 * s, st(4))])


PIER_TOP = 560   # the deck's walking surface
PIER_END = 400


def pier():
    o = []
    # posts into the water
    for x in range(60, PIER_END, 85):
        o.append('<rect x="%d" y="%d" width="26" height="%d" fill="#8a5a34" %s/>' % (x, PIER_TOP + 20, 700 - PIER_TOP, st(5)))
        o.append(wave_line(x - 14, x + 40, 700, 5, 18, "#ffffff", 5, 0.9))
    o.append('<rect x="%d" y="%d" width="26" height="%d" fill="#8a5a34" %s/>' % (PIER_END - 36, PIER_TOP + 20, 700 - PIER_TOP, st(5)))
    # deck surface and its front edge
    o.append('<path d="M17,%d L%d,%d L%d,%d L17,%d Z" fill="#e0b27a" %s/>' % (PIER_TOP - 30, PIER_END, PIER_TOP - 30, PIER_END, PIER_TOP + 4, PIER_TOP + 4, st(5)))
    for x in range(60, PIER_END, 48):
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (x, PIER_TOP - 28, x - 6, PIER_TOP + 2, st(3, "#b98656")))
    o.append('<rect x="17" y="%d" width="%d" height="26" fill="#b47a45" %s/>' % (PIER_TOP + 4, PIER_END - 17, st(5)))
    # the far rail
    for x in range(40, PIER_END, 120):
        o.append('<rect x="%d" y="%d" width="14" height="70" fill="#b47a45" %s/>' % (x, PIER_TOP - 100, st(4)))
    o.append('<rect x="17" y="%d" width="%d" height="14" rx="6" fill="#c98a52" %s/>' % (PIER_TOP - 104, PIER_END - 20, st(4)))
    return "\n".join(o)


def lifeguard_chair(x, y):
    """Empty lifeguard chair on the beach, its feet at y."""
    o = [tube("M%d,%d L%d,%d M%d,%d L%d,%d" % (x - 40, y, x - 25, y - 140, x + 40, y, x + 25, y - 140), "#ffffff", 10, 8),
         '<path d="M%d,%d L%d,%d M%d,%d L%d,%d" %s/>' % (x - 36, y - 50, x + 36, y - 50, x - 32, y - 95, x + 32, y - 95, st(6)),
         '<rect x="%d" y="%d" width="80" height="16" rx="4" fill="#ef3b3b" %s/>' % (x - 40, y - 150, st(5)),
         '<rect x="%d" y="%d" width="16" height="60" rx="4" fill="#ef3b3b" %s/>' % (x - 40, y - 205, st(5)),
         '<path d="M%d,%d L%d,%d" %s/>' % (x + 30, y - 150, x + 30, y - 250, st(6)),
         '<path d="M%d,%d Q%d,%d %d,%d Z" fill="#ef3b3b" %s/>' % (x - 35, y - 250, x + 30, y - 320, x + 95, y - 250, st(5)),
         '<path d="M%d,%d Q%d,%d %d,%d L%d,%d Z" fill="#ffffff" %s/>' % (x + 8, y - 250, x + 24, y - 300, x + 30, y - 285, x + 52, y - 250, st(4))]
    return "\n".join(o)


def sea_scene(spot=True):
    """Beach and pier at the left, the open sea to the right, the sun high up."""
    o = [sun(860, 130, 52), cloud(640, 150, 0.8), cloud(330, 190, 0.6), gull(520, 240), gull(570, 210, 0.8), gull(720, 270, 0.7)]
    # the sea: light band at the horizon, then flat blue
    o.append('<rect x="17" y="360" width="966" height="383" fill="%s"/>' % SEA)
    o.append('<rect x="17" y="360" width="966" height="40" fill="%s"/>' % SEA_LIGHT)
    o.append('<rect x="17" y="400" width="966" height="30" fill="#56b8ec"/>')
    o.append('<path d="M17,360 L983,360" %s/>' % st(5, "#1f7fc4"))
    o.append('<path d="M700,362 Q760,320 820,362 Z" fill="#6fb8a0" %s/>' % st(4, "#4f9a80"))
    o.append(sailboat(560, 372, 0.8))
    # the swimming-area line of floats out in the bay
    o.append('<path d="M470,468 Q720,478 983,462" fill="none" %s/>' % st(3, "#ffffff"))
    for i, x in enumerate(range(480, 980, 42)):
        y = 468 + 10 * math.sin((x - 470) / 160.0)
        o.append('<ellipse cx="%d" cy="%.0f" rx="11" ry="8" fill="%s" %s/>' % (x, y, "#ffd23f" if i % 2 else "#ff6f3d", st(3)))
    rnd = random.Random(8)
    for i in range(14):
        y = 440 + i * 22
        x = rnd.uniform(420, 900)
        o.append(wave_line(x, x + rnd.uniform(60, 120), y, 4 + i * 0.4, 20 + i * 1.5, "#ffffff", 4, 0.55))
    # sandy beach at the left
    o.append('<path d="M17,430 Q120,430 170,470 Q230,560 250,650 Q270,720 330,743 L17,743 Z" fill="#f2d49b" %s/>' % st(5, "#d9b577"))
    o.append('<path d="M170,470 Q230,560 250,650 Q270,720 330,743" fill="none" %s opacity="0.9"/>' % st(10, FOAM))
    o.append(lifeguard_chair(90, 500))
    o.append(pier())
    o.append('<path d="M120,700 L230,690 L250,735 L140,745 Z" fill="#3fbfb0" %s/>' % st(5))
    o.append('<path d="M150,697 L170,742 M190,694 L210,738" %s/>' % st(8, "#ffffff"))
    o.append('<path d="M40,600 l14,-10 l10,14 l-14,8 Z" fill="#ff8fb1" %s/>' % st(3))  # a shell
    o.append('<path d="M60,680 L100,680 L94,722 L66,722 Z" fill="#ff6f91" %s/>' % st(5))
    o.append('<path d="M62,684 Q80,650 98,684" fill="none" %s/>' % st(4))
    o.append('<path d="M40,640 Q30,600 60,590" fill="none" %s/>' % st(5, "#e0b27a"))
    if spot:
        o.append(ripple(680, 640))
    return "\n".join(o)


def ripple(x, y):
    """Rings on the water where the lifebuoy lands."""
    return "\n".join([
        '<ellipse cx="%d" cy="%d" rx="110" ry="26" fill="none" %s opacity="0.6"/>' % (x, y, st(5, "#ffffff")),
        '<ellipse cx="%d" cy="%d" rx="70" ry="16" fill="none" %s opacity="0.8"/>' % (x, y, st(5, "#ffffff"))])


def water_over(x, y, w, h):
    """Sea in front of a body in the water: flat sea colour with a foamy, wavy top at y."""
    d = "M%g,%g" % (x - w / 2.0, y)
    n = 6
    for i in range(n):
        xa = x - w / 2.0 + w * i / n
        d += " Q%g,%g %g,%g" % (xa + w / (2.0 * n), y - (12 if i % 2 else -8), xa + w / n, y)
    d += " L%g,%g L%g,%g Z" % (x + w / 2.0, y + h, x - w / 2.0, y + h)
    return "\n".join(['<path d="%s" fill="%s"/>' % (d, SEA),
                      '<path d="%s" fill="none" %s/>' % (d.split(" L")[0], st(8, FOAM))])


def splash(x, y, s=1.0):
    o = []
    for dx, dy, r in ((-120, -40, 14), (-90, -80, 10), (110, -50, 13), (80, -95, 9), (-40, -110, 8), (140, -10, 9), (-150, 0, 10)):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" %s/>' % (x + dx * s, y + dy * s, r * s, st(3, "#7fc8ee")))
    o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g" fill="#ffffff" %s/>' % (
        x - 130 * s, y + 5, x - 100 * s, y - 55 * s, x - 70 * s, y, x + 100 * s, y - 60 * s, x + 130 * s, y + 5, st(3, "#7fc8ee")))
    return "\n".join(o)


def alarm_marks(x, y):
    # two exclamation marks by the head
    o = []
    for dx, rot in ((0, -12), (34, 10)):
        o.append('<g transform="translate(%g,%g) rotate(%g)">' % (x + dx, y, rot))
        o.append('<path d="M0,-40 L0,-5" %s/>' % st(20))
        o.append('<path d="M0,-40 L0,-5" %s/>' % st(10, "#ff4d4d"))
        o.append('<circle cx="0" cy="12" r="8" fill="#ff4d4d" %s/>' % st(5))
        o.append('</g>')
    return "\n".join(o)


SWIM_X, SWIM_Y = 470, 700  # the drowning swimmer's canvas bottom centre


def scared_scene():
    o = [sea_scene(spot=True),
         splash(SWIM_X, 625),
         place(drowning_swimmer(), SWIM_X, SWIM_Y, 0.183),
         water_over(SWIM_X, 628, 250, 80),
         wave_line(SWIM_X - 150, SWIM_X + 150, 660, 6, 30, "#ffffff", 5, 0.8),
         alarm_marks(SWIM_X + 108, 455)]
    return "\n".join(o)


def finish_scene():
    o = [sea_scene(spot=False)]
    s = 0.183
    bx, by = 540, 700           # the swimmer in the lifebuoy, pulled in to the pier
    gx = 300                    # the lifeguard at the end of the pier
    # the grab line from the lifeguard's hands to the buoy
    hand = (gx + (790 - 500) * s, PIER_TOP - (1400 - 880) * s)
    o.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" %s/>' % (
        hand[0], hand[1], (hand[0] + bx) / 2 - 20, hand[1] + 90, bx - 70, by - 78, st(12)))
    o.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" %s/>' % (
        hand[0], hand[1], (hand[0] + bx) / 2 - 20, hand[1] + 90, bx - 70, by - 78, st(6, "#f2e6c8")))
    o.append(place(person(LIFEGUARD, "happy", "stand", "up"), gx, PIER_TOP, s))
    o.append(place(swimmer_in_buoy("happy"), bx, by, s, mirror=True))
    o.append(water_over(bx, by - 30, 240, 30))
    o.append(wave_line(bx - 150, bx + 150, by - 8, 6, 30, "#ffffff", 5, 0.8))
    o += [heart(bx + 10, 400, 26), heart(bx + 70, 360, 18, "#ff8fab"), heart(gx + 20, 300, 20, "#ff5c8a")]
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d6f3ff"/><stop offset="1" stop-color="#fff3d6"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg)" %s/>' % st(6)]
    o += card_rays(cy=220, r=300, opacity=0.5)
    o.append(sun(412, 92, 36))
    sea = 400
    o.append('<path d="M10,%d L502,%d L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="%s" %s/>' % (sea, sea, SEA, st(5, "#1f7fc4")))
    o.append(wave_line(30, 200, 470, 6, 30) + wave_line(300, 490, 488, 6, 30))
    # a short pier at the left
    pt = 362
    o.append('<rect x="60" y="%d" width="18" height="110" fill="#8a5a34" %s/>' % (pt + 20, st(4)))
    o.append('<rect x="150" y="%d" width="18" height="110" fill="#8a5a34" %s/>' % (pt + 20, st(4)))
    o.append('<path d="M8,%d L200,%d L200,%d L8,%d Z" fill="#e0b27a" %s/>' % (pt - 14, pt - 14, pt + 8, pt + 8, st(5)))
    o.append('<rect x="8" y="%d" width="192" height="18" fill="#b47a45" %s/>' % (pt + 8, st(5)))
    s = 0.24
    gx, gy = 110, pt
    hand = (gx + (790 - 500) * s, gy - (1400 - 880) * s)
    bx, by = 365, 505
    o.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" %s/>' % (hand[0], hand[1], 250, hand[1] + 90, bx - 95, by - 108, st(12)))
    o.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" %s/>' % (hand[0], hand[1], 250, hand[1] + 90, bx - 95, by - 108, st(6, "#f2e6c8")))
    o.append(place(person(LIFEGUARD, "happy", "stand", "up"), gx, gy, s))
    o.append(place(swimmer_in_buoy("happy"), bx, by, 0.27, mirror=True))
    wy = by - 62
    o.append('<path d="M225,%d Q255,%d 285,%d Q315,%d 345,%d Q375,%d 405,%d Q435,%d 465,%d Q485,%d 500,%d L500,460 Q500,500 460,500 L225,500 Z" fill="%s"/>' % (
        wy, wy - 12, wy, wy + 8, wy, wy - 12, wy, wy + 8, wy, wy - 8, wy, SEA))
    o.append('<path d="M225,%d Q255,%d 285,%d Q315,%d 345,%d Q375,%d 405,%d Q435,%d 465,%d Q485,%d 500,%d" fill="none" %s/>' % (
        wy, wy - 12, wy, wy + 8, wy, wy - 12, wy, wy + 8, wy, wy - 8, wy, st(7, FOAM)))
    o += [heart(250, 130, 24), heart(300, 92, 15, "#ff8fab"), heart(205, 82, 13, "#ff5c8a")]
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    return svg(512, 512, "\n".join(o))


def build():
    write_character("Swimmer")
    write_prop("Lifebuoy", lifebuoy_prop(), buoy(500, 470, 330, 250, depth=50), "#c9f0ff")
    write_prop("Shark", shark(), '<g transform="translate(500,500) scale(0.85) translate(-480,-1140)">%s</g>' % shark(), "#cfe7ff")
    write_prop("BeachBall", beach_ball(), beach_ball(500, 490, 290, shadow=False), "#ffe6b3")
    write("level8/frame1.svg", panel_frame(sea_scene(spot=False)))
    write("level8/scared.svg", panel_frame(scared_scene()))
    write("level8/frame2.svg", panel_frame(sea_scene(spot=True), dim=True))
    write("level8/finish.svg", panel_frame(finish_scene()))
    write("level8/finish512.svg", finish512())


# What the level template is built from: the cast with its object layers, the tray from left to
# right, each story frame's opening picture and drop points (frame-art pixels where a placed
# piece's bottom centre lands), the pictures the script swaps in, and the game-over picture.
# Point 1 is on the pier deck; point 2 is open water right of the drowning swimmer.
LEVEL = {
    "characters": {"Swimmer": 8},
    "props": {"Lifebuoy": {"layer": 15, "box": (660, 470)},
              "Shark": {"layer": 10, "box": (860, 620)},
              "BeachBall": {"layer": 11, "box": (450, 460)}},
    "tray": ["Swimmer", "Lifebuoy", "Shark", "BeachBall"],
    "frames": [
        {"picture": "frame1.svg", "points": {"1": (270, PIER_TOP)},
         "areas": {"1": (17, 250, 983, 743)}},
        {"picture": "frame2.svg", "points": {"2": (680, 640)},
         "areas": {"2": (430, 250, 983, 743)}},
    ],
    "pictures": {"scared": "scared.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
