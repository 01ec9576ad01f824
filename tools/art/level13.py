"""Level 13, "Make it Work": the old TV breaks down in front of the boy; a wrench behind its back
panel gets it going again, and he settles down with popcorn to watch a cartoon."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)
from .level9 import border_mask, cat, music_note  # noqa: F401  (importing level 9 registers the cat)

S = 0.183  # a placed piece's scale in the frame


def panel(inner, dim=False):
    return panel_frame(inner + "\n" + border_mask(), dim)


# ---------------------------------------------------------------- the TV
def static_screen(x0, y0, x1, y1):
    """Snowy static: grey bands and flecks."""
    o = ['<rect x="%g" y="%g" width="%g" height="%g" rx="70" fill="#c9ccd6"/>' % (x0, y0, x1 - x0, y1 - y0)]
    greys = ("#9fa3b2", "#e4e6ee", "#b2b6c4", "#f4f5f9", "#8e92a3")
    y = y0 + 30
    i = 0
    while y < y1 - 30:
        h = 14 + (i * 7) % 18
        o.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="0.8"/>' % (x0 + 20, y, x1 - x0 - 40, h, greys[i % 5]))
        y += h + 8
        i += 1
    for k in range(60):
        fx = x0 + 40 + (k * 97) % int(x1 - x0 - 80)
        fy = y0 + 40 + (k * 53) % int(y1 - y0 - 80)
        o.append('<rect x="%d" y="%d" width="16" height="8" fill="%s"/>' % (fx, fy, INK if k % 3 == 0 else "#ffffff"))
    return "\n".join(o)


def cartoon_screen(x0, y0, x1, y1):
    """A cartoon playing: a sunny hill and a bouncing bunny, in shapes only."""
    cx = (x0 + x1) / 2.0
    return "\n".join([
        '<rect x="%g" y="%g" width="%g" height="%g" rx="70" fill="#8fdcff"/>' % (x0, y0, x1 - x0, y1 - y0),
        '<circle cx="%g" cy="%g" r="55" fill="#ffd23f" %s/>' % (x1 - 110, y0 + 110, st(14)),
        '<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (x1 - 135, y0 + 115, x1 - 110, y0 + 140, x1 - 85, y0 + 115, st(10)),
        '<path d="M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" fill="#7fd45a" %s/>' % (
            x0 + 10, y1 - 150, cx - 60, y1 - 260, x1 - 10, y1 - 140, x1 - 10, y1 - 60, x1 - 10, y1 - 10, x0 + 70, y1 - 10, st(14)),
        # bunny mid-hop
        '<ellipse cx="%g" cy="%g" rx="70" ry="62" fill="#ffffff" %s/>' % (cx - 40, y0 + 250, st(14)),
        '<ellipse cx="%g" cy="%g" rx="22" ry="70" fill="#ffffff" %s transform="rotate(-12,%g,%g)"/>' % (cx - 70, y0 + 150, st(14), cx - 70, y0 + 150),
        '<ellipse cx="%g" cy="%g" rx="22" ry="70" fill="#ffffff" %s transform="rotate(14,%g,%g)"/>' % (cx - 10, y0 + 150, st(14), cx - 10, y0 + 150),
        '<circle cx="%g" cy="%g" r="10" fill="%s"/><circle cx="%g" cy="%g" r="10" fill="%s"/>' % (cx - 65, y0 + 240, INK, cx - 15, y0 + 240, INK),
        '<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (cx - 60, y0 + 270, cx - 40, y0 + 290, cx - 20, y0 + 270, st(10)),
        '<path d="M%g,%g L%g,%g M%g,%g L%g,%g" fill="none" %s/>' % (cx - 150, y0 + 300, cx - 210, y0 + 300, cx - 140, y0 + 330, cx - 190, y0 + 340, st(12, "#ffffff")),
        '<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s opacity="0.5"/>' % (x0 + 40, y0 + 120, x0 + 50, y0 + 50, x0 + 120, y0 + 40, st(18, "#ffffff")),
    ])


def spark(x, y, s=1.0):
    return "\n".join([
        '<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(x, y, 70 * s, 26 * s, 6), st(CW * 0.6 * s)),
        '<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (x, y, 14 * s),
        '<path d="M%g,%g L%g,%g M%g,%g L%g,%g M%g,%g L%g,%g" fill="none" %s/>' % (
            x + 80 * s, y - 60 * s, x + 120 * s, y - 95 * s, x + 95 * s, y + 10 * s, x + 145 * s, y + 15 * s,
            x - 20 * s, y - 95 * s, x - 30 * s, y - 140 * s, st(16 * s, "#ffb020"))])


def smoke(x, y, s=1.0):
    o = []
    for dx, dy, r in ((0, 0, 50), (40, -70, 62), (-10, -150, 70)):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#8e8a9e" opacity="0.55"/>' % (x + dx * s, y + dy * s, r * s))
    return "\n".join(o)


def tv(state="broken"):
    """The old set on its short legs, in the figure canvas: "broken" (static, a cracked screen,
    sparks, a bent antenna) or "fixed" (playing a cartoon)."""
    broken = state == "broken"
    o = ['<ellipse cx="500" cy="1385" rx="380" ry="20" fill="#000000" opacity="0.16"/>']
    # legs, the back pair darker
    for x, col in ((330, "#6b3f22"), (670, "#6b3f22"), (250, "#8a5530"), (750, "#8a5530")):
        lean = -30 if x < 500 else 30
        o.append('<path d="M%d,1220 L%d,1220 L%d,1385 L%d,1385 Z" fill="%s" %s/>' % (x - 24, x + 24, x + 10 + lean, x - 10 + lean, col, st(CW * 0.8)))
    # antenna
    if broken:
        o.append(tube("M500,700 L380,520 L300,560", "#9aa0b4", 16, CW * 0.7))
        o.append('<circle cx="300" cy="560" r="22" fill="#e5283a" %s/>' % st(CW * 0.6))
    else:
        o.append(tube("M500,700 L350,440", "#9aa0b4", 16, CW * 0.7))
        o.append('<circle cx="350" cy="440" r="22" fill="#e5283a" %s/>' % st(CW * 0.6))
    o.append(tube("M500,700 L660,430", "#9aa0b4", 16, CW * 0.7))
    o.append('<circle cx="660" cy="430" r="22" fill="#e5283a" %s/>' % st(CW * 0.6))
    o.append('<path d="M420,720 Q500,640 580,720 Z" fill="#6b6f82" %s/>' % st(CW * 0.8))
    # wooden cabinet
    o.append('<rect x="150" y="700" width="700" height="540" rx="70" fill="#c47d3e" %s/>' % st(CW))
    o.append('<rect x="175" y="725" width="650" height="40" rx="20" fill="#e29a58" opacity="0.7"/>')
    o.append('<rect x="185" y="745" width="480" height="460" rx="80" fill="#4a4458" %s/>' % st(CW * 0.8))
    if broken:
        o.append(static_screen(210, 770, 640, 1180))
        # cracks from a knock on the glass
        o.append('<path d="M470,900 L420,840 L380,860 M470,900 L540,820 M470,900 L560,960 L620,950 M470,900 L430,1010 L460,1080" fill="none" %s/>' % st(14))
        o.append('<path d="M470,900 L420,840 L380,860 M470,900 L540,820 M470,900 L560,960 L620,950 M470,900 L430,1010 L460,1080" fill="none" %s/>' % st(5, "#ffffff"))
    else:
        o.append(cartoon_screen(210, 770, 640, 1180))
    o.append('<rect x="210" y="770" width="430" height="410" rx="70" fill="none" %s/>' % st(CW * 0.7))
    # knobs and speaker
    for y in (820, 940):
        o.append('<circle cx="755" cy="%d" r="44" fill="#e8e2d4" %s/>' % (y, st(CW * 0.7)))
        o.append('<path d="M755,%d L%d,%d" fill="none" %s/>' % (y, 755 + (28 if broken else 0), y - 30, st(12)))
    for y in (1030, 1070, 1110, 1150):
        o.append('<path d="M705,%d L805,%d" fill="none" %s/>' % (y, y, st(12, "#7a4a26")))
    o.append('<circle cx="755" cy="1195" r="12" fill="%s" %s/>' % ("#6b6f82" if broken else "#5fe05a", st(8)))
    if broken:
        o.append(smoke(760, 640, 0.9))
        o.append(spark(840, 720, 1.0))
        o.append(spark(200, 1150, 0.7))
    return "\n".join(o)


def tv_badge(state="broken"):
    return '<g transform="translate(500,520) scale(0.7) translate(-500,-920)">%s</g>' % tv(state)


# ---------------------------------------------------------------- the wrench
def wrench_shape():
    """A chunky combination wrench lying along the x axis, centred on (0, 0), 600 long."""
    return "\n".join([
        '<path d="M-210,-34 L180,-34 L180,34 L-210,34 Z" fill="#c3c9d8" %s/>' % st(CW),
        # ring end
        '<circle cx="-240" cy="0" r="78" fill="#c3c9d8" %s/>' % st(CW),
        '<polygon points="%s" fill="#6f7590" %s/>' % (" ".join("%.1f,%.1f" % (-240 + 36 * math.cos(math.radians(a)), 36 * math.sin(math.radians(a))) for a in range(0, 360, 60)), st(CW * 0.6)),
        # open jaw end
        '<path d="M170,-60 Q230,-100 290,-70 L250,-26 L300,-8 L310,30 Q300,80 240,88 Q180,80 170,50 Z" fill="#c3c9d8" %s/>' % st(CW),
        # red rubber grip
        '<rect x="-130" y="-46" width="240" height="92" rx="40" fill="#e5283a" %s/>' % st(CW),
        '<path d="M-90,-24 L-90,24 M-40,-24 L-40,24 M10,-24 L10,24 M60,-24 L60,24" fill="none" %s/>' % st(12, "#b81d2d"),
        '<path d="M-200,-14 L-140,-14" fill="none" %s opacity="0.8"/>' % st(12, "#ffffff"),
    ])


def wrench(rot=-35):
    """The wrench in the figure canvas, propped at an angle, its low end on the floor."""
    return "\n".join([
        '<ellipse cx="500" cy="1380" rx="230" ry="18" fill="#000000" opacity="0.16"/>',
        '<g transform="translate(500,1150) rotate(%g)">%s</g>' % (rot, wrench_shape())])


def wrench_lying(x, y, s):
    """The wrench lying flat on the floor at (x, y), set aside."""
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000000" opacity="0.16"/>'
            '<g transform="translate(%g,%g) scale(%g,%g) rotate(-6)">%s</g>' % (
                x, y + 4, 330 * s, 30 * s, x, y - 40 * s, s, s * 0.8, wrench_shape()))


# ---------------------------------------------------------------- the pizza
def pizza(badge_view=False):
    """An open pizza box, one slice lifted with the cheese still stretching."""
    o = [] if badge_view else ['<ellipse cx="500" cy="1385" rx="330" ry="20" fill="#000000" opacity="0.16"/>']
    # lid, standing open behind
    o.append('<path d="M200,1150 L260,830 L740,830 L800,1150 Z" fill="#f2d2a0" %s/>' % st(CW))
    o.append('<path d="M290,860 L710,860 L760,1120 L240,1120 Z" fill="#e8c088" opacity="0.6"/>')
    o.append('<circle cx="500" cy="975" r="70" fill="#e5283a" %s/>' % st(CW * 0.7))
    o.append('<path d="M470,960 Q500,920 530,960 L500,1010 Z" fill="#ffffff" %s/>' % st(CW * 0.4))
    # box base
    o.append('<path d="M140,1370 L180,1150 L820,1150 L860,1370 Z" fill="#e8b878" %s/>' % st(CW))
    o.append('<path d="M140,1370 L860,1370 L860,1395 L140,1395 Z" fill="#c9955a" %s/>' % st(CW * 0.8))
    # the pizza in the box, one slice gone
    o.append('<ellipse cx="500" cy="1262" rx="300" ry="92" fill="#e9a04a" %s/>' % st(CW))
    o.append('<ellipse cx="500" cy="1258" rx="262" ry="74" fill="#ffd35a"/>')
    o.append('<path d="M500,1258 L780,1230 Q800,1275 760,1310 Z" fill="#c98a3c" %s/>' % st(CW * 0.6))
    for x, y in ((360, 1240), (440, 1290), (560, 1220), (420, 1205), (620, 1290), (300, 1275)):
        o.append('<ellipse cx="%d" cy="%d" rx="30" ry="18" fill="#d8412f" %s/>' % (x, y, st(CW * 0.4)))
    o.append('<path d="M330,1215 L350,1230 M520,1300 L545,1290" fill="none" %s/>' % st(12, "#3f9a3a"))
    # the lifted slice
    o.append('<path d="M640,1200 Q700,1120 760,1050" fill="none" %s/>' % st(10, "#fff1a8"))
    o.append('<path d="M600,1010 L860,960 Q880,1010 850,1040 L700,1110 Z" fill="#ffd35a" %s/>' % st(CW * 0.8))
    o.append('<path d="M845,955 Q905,1000 860,1050" fill="none" %s/>' % st(40 + CW * 0.8))
    o.append('<path d="M845,955 Q905,1000 860,1050" fill="none" %s/>' % st(40, "#e9a04a"))
    o.append('<ellipse cx="760" cy="1010" rx="28" ry="17" fill="#d8412f" %s/>' % st(CW * 0.4))
    o.append('<path d="M700,1100 Q690,1140 705,1160" fill="none" %s/>' % st(12, "#fff1a8"))
    return "\n".join(o)


# ---------------------------------------------------------------- the living room
def window(x, y, w, h):
    o = ['<rect x="%d" y="%d" width="%d" height="%d" rx="8" fill="#fff4e0" %s/>' % (x - 14, y - 14, w + 28, h + 28, st(5)),
         '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#sky)" %s/>' % (x, y, w, h, st(5)),
         cloud(x + w * 0.35, y + h * 0.45, 0.5),
         '<path d="M%d,%d L%d,%d M%d,%d L%d,%d" fill="none" %s/>' % (x + w / 2, y, x + w / 2, y + h, x, y + h / 2, x + w, y + h / 2, st(10, "#fff4e0")),
         '<rect x="%d" y="%d" width="%d" height="22" rx="6" fill="#fff4e0" %s/>' % (x - 30, y + h + 10, w + 60, st(5))]
    # curtains and rail
    o.append('<path d="M%d,%d L%d,%d" fill="none" %s/>' % (x - 60, y - 30, x + w + 60, y - 30, st(12, "#8a5530")))
    for cx, d in ((x - 20, 1), (x + w + 20, -1)):
        o.append('<path d="M%d,%d L%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" fill="#ff8f6b" %s/>' % (
            cx - 40 * d, y - 30, cx + 50 * d, y - 30, cx + 20 * d, y + h * 0.5, cx + 45 * d, y + h + 40,
            cx - 45 * d, y + h + 40, cx - 50 * d, y + h * 0.6, cx - 40 * d, y - 30, st(5)))
        o.append('<path d="M%d,%d L%d,%d" fill="none" %s/>' % (cx, y - 20, cx - 5 * d, y + h + 30, st(4, "#e5674a")))
    return "\n".join(o)


def sofa(x, y, w=380):
    """Sofa against the wall, seat front centred at (x, y)."""
    h = w / 2.0
    o = ['<ellipse cx="%g" cy="%g" rx="%g" ry="14" fill="#000000" opacity="0.16"/>' % (x, y + 40, h + 20),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="30" fill="#5aa7a0" %s/>' % (x - h + 20, y - 170, w - 40, 130, st(6)),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="20" fill="#6bbab2" %s/>' % (x - h + 40, y - 60, w - 80, 60, st(6)),
         '<path d="M%g,%g L%g,%g" fill="none" %s/>' % (x, y - 58, x, y - 2, st(5)),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="26" fill="#4d968f" %s/>' % (x - h - 10, y - 110, 70, 140, st(6)),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="26" fill="#4d968f" %s/>' % (x + h - 60, y - 110, 70, 140, st(6)),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="12" fill="#4d968f" %s/>' % (x - h + 10, y, w - 20, 30, st(6)),
         '<rect x="%g" y="%g" width="70" height="70" rx="18" fill="#ffd23f" %s transform="rotate(-12,%g,%g)"/>' % (x - h + 60, y - 140, st(5), x - h + 95, y - 105),
         '<circle cx="%g" cy="%g" r="12" fill="#ff8f6b"/>' % (x - h + 95, y - 105)]
    for dx in (-h + 20, h - 20):
        o.append('<rect x="%g" y="%g" width="18" height="20" fill="#6b3f22" %s/>' % (x + dx - 9, y + 28, st(4)))
    return "\n".join(o)


def cabinet(x, y, w=300):
    """Low TV cabinet, bottom centre at (x, y)."""
    h = w / 2.0
    o = ['<rect x="%g" y="%g" width="%g" height="110" rx="10" fill="#a86a3a" %s/>' % (x - h, y - 120, w, st(6)),
         '<rect x="%g" y="%g" width="%g" height="22" rx="8" fill="#c47d3e" %s/>' % (x - h - 12, y - 132, w + 24, st(6))]
    for i in range(3):
        dx = x - h + 12 + i * (w - 24) / 3.0
        o.append('<rect x="%g" y="%g" width="%g" height="82" rx="6" fill="#b8773f" %s/>' % (dx, y - 104, (w - 24) / 3.0 - 8, st(5)))
        o.append('<circle cx="%g" cy="%g" r="6" fill="#ffd23f" %s/>' % (dx + (w - 24) / 6.0 - 4, y - 64, st(3)))
    o.append('<rect x="%g" y="%g" width="14" height="12" fill="#6b3f22"/><rect x="%g" y="%g" width="14" height="12" fill="#6b3f22"/>' % (
        x - h + 10, y - 10, x + h - 24, y - 10))
    return "\n".join(o)


def plant(x, y, s=1.0):
    o = ['<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#e2733d" %s/>' % (x - 30 * s, y - 60 * s, x + 30 * s, y - 60 * s, x + 22 * s, y, x - 22 * s, y, st(5))]
    for a, l in ((-60, 90), (-30, 120), (0, 130), (30, 115), (60, 90), (-85, 70), (85, 70)):
        r = math.radians(a - 90)
        ex, ey = x + l * s * math.cos(r), y - 60 * s + l * s * math.sin(r)
        o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="#4aa63a" %s/>' % (
            x, y - 60 * s, (x + ex) / 2 - 14 * s, (y - 60 * s + ey) / 2, ex, ey, (x + ex) / 2 + 14 * s, (y - 60 * s + ey) / 2, x, y - 60 * s, st(4)))
    return "\n".join(o)


def floor_lamp(x, y):
    return "\n".join([
        '<ellipse cx="%d" cy="%d" rx="40" ry="10" fill="#3c3848" %s/>' % (x, y, st(5)),
        '<rect x="%d" y="%d" width="10" height="250" fill="#3c3848" %s/>' % (x - 5, y - 250, st(4)),
        '<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#ffe08a" %s/>' % (x - 55, y - 240, x + 55, y - 240, x + 35, y - 320, x - 35, y - 320, st(5)),
        '<path d="M%d,%d L%d,%d" fill="none" %s opacity="0.6"/>' % (x - 20, y - 300, x - 30, y - 255, st(6, "#ffffff"))])


def picture_frame(x, y, w, h, kind):
    o = ['<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="#c47d3e" %s/>' % (x, y, w, h, st(5)),
         '<rect x="%g" y="%g" width="%g" height="%g" fill="#fff8ea" %s/>' % (x + 10, y + 10, w - 20, h - 20, st(3))]
    if kind == "mountain":
        o.append('<path d="M%g,%g L%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#7fc3e8" %s/>' % (
            x + 10, y + h - 10, x + w * 0.35, y + h * 0.35, x + w * 0.55, y + h * 0.6, x + w * 0.75, y + h * 0.3, x + w - 10, y + h - 10, st(3)))
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#ffd23f"/>' % (x + w * 0.25, y + h * 0.3, h * 0.1))
    else:
        o.append(heart(x + w / 2, y + h / 2, min(w, h) * 0.22, "#ff8fab", 3))
    return "\n".join(o)


def wall_clock(x, y):
    return "\n".join([
        '<circle cx="%d" cy="%d" r="34" fill="#ffffff" %s/>' % (x, y, st(6)),
        '<path d="M%d,%d L%d,%d L%d,%d" fill="none" %s/>' % (x, y - 22, x, y, x + 16, y + 8, st(5)),
        '<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (x, y, INK)])


def wall_socket(x, y):
    return ('<rect x="%d" y="%d" width="40" height="48" rx="8" fill="#fff8ea" %s/>'
            '<circle cx="%d" cy="%d" r="4" fill="%s"/><circle cx="%d" cy="%d" r="4" fill="%s"/>' % (
                x - 20, y - 24, st(4), x - 7, y, INK, x + 7, y, INK))


def room_shell():
    """Wallpaper, skirting and the wooden floor."""
    o = ['<rect x="17" y="17" width="966" height="520" fill="#ffe9c7"/>']
    for x in range(40, 983, 60):
        o.append('<rect x="%d" y="17" width="22" height="520" fill="#ffdcae" opacity="0.8"/>' % x)
    for i, x in enumerate(range(70, 983, 120)):
        o.append('<circle cx="%d" cy="%d" r="6" fill="#ffc88a"/>' % (x, 120 + (i % 2) * 60))
    o.append('<rect x="17" y="520" width="966" height="223" fill="#d99a5a"/>')
    for i, y in enumerate((560, 605, 655, 710)):
        o.append('<path d="M17,%d L983,%d" fill="none" %s/>' % (y, y, st(4, "#b87a40")))
        for x in range(80 + (i % 2) * 110, 983, 230):
            o.append('<path d="M%d,%d L%d,%d" fill="none" %s/>' % (x, y - (45 if i else 40), x, y, st(4, "#b87a40")))
    o.append('<rect x="17" y="505" width="966" height="26" fill="#fff4e0" %s/>' % st(5))
    return "\n".join(o)


def rug(x, y, rx, ry):
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#7b6fd6" %s/>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" %s stroke-dasharray="16 12"/>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#9a8ff0"/>' % (
                x, y, rx, ry, st(5), x, y, rx - 22, ry - 12, st(5, "#ffd23f"), x, y, rx * 0.55, ry * 0.45))


def living_room(tv_corner=True):
    """The living room. `tv_corner` keeps the corner by the cabinet clear (the opening picture)."""
    o = [room_shell(),
         window(410, 130, 200, 200),
         picture_frame(140, 130, 120, 90, "mountain"), picture_frame(280, 150, 70, 80, "heart"),
         wall_clock(870, 120),
         # shelf with books
         '<rect x="700" y="230" width="200" height="16" rx="4" fill="#a86a3a" %s/>' % st(5)]
    for i, (c, h) in enumerate((("#3d8bff", 70), ("#e5283a", 60), ("#ffd23f", 76), ("#5aa7a0", 64), ("#ff8fab", 56))):
        o.append('<rect x="%d" y="%d" width="26" height="%d" rx="4" fill="%s" %s/>' % (720 + i * 30, 230 - h, h, c, st(4)))
    o.append(plant(860, 230, 0.5))
    o.append(sofa(255, 500, 300))
    o.append(floor_lamp(940, 540))
    o.append(wall_socket(50, 470))
    o.append(cabinet(700, 540, 280))
    # on the cabinet: a game console and a remote
    o.append('<rect x="610" y="392" width="90" height="16" rx="4" fill="#3c3848" %s/>' % st(4))
    o.append('<circle cx="690" cy="400" r="3" fill="#5fe05a"/>')
    o.append('<rect x="740" y="398" width="50" height="12" rx="5" fill="#6b6f82" %s/>' % st(4))
    o.append(rug(500, 665, 380, 62))
    return "\n".join(o)


def boy_on_pouf(kind, extra=""):
    """The boy sitting on a floor pouf, in the figure canvas, facing right."""
    pouf = ('<ellipse cx="470" cy="1300" rx="210" ry="100" fill="#ff9a2e" %s/>'
            '<path d="M300,1290 Q470,1340 640,1290" fill="none" %s/>'
            '<ellipse cx="470" cy="1215" rx="200" ry="50" fill="#ffb45e" %s/>' % (st(CW), st(14, "#e07b18"), st(CW)))
    return pouf + "\n" + person("Boy", kind, "sit", "up" if extra else "down") + "\n" + extra


def rain_cloud(x, y):
    o = ['<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="#9aa0b4" %s/>' % (
        x - 60, y, x - 70, y - 35, x - 30, y - 35, x - 15, y - 65, x + 25, y - 45, x + 60, y - 55, x + 65, y - 15, x + 80, y, x - 60, y, st(5))]
    for dx in (-35, 0, 35):
        o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (x + dx, y + 14, x + dx - 8, y + 36, st(5, "#6cc6ff")))
    return "\n".join(o)


def screws(x, y):
    o = []
    for dx, dy, a in ((0, 0, 20), (34, 10, -40), (-30, 14, 70)):
        o.append('<g transform="translate(%g,%g) rotate(%g)"><rect x="-9" y="-3" width="18" height="6" rx="2" fill="#9aa0b4" %s/>'
                 '<circle cx="-10" cy="0" r="6" fill="#c3c9d8" %s/></g>' % (x + dx, y + dy, a, st(2.5), st(2.5)))
    return "\n".join(o)


def back_panel(x, y, s=1.0):
    """The TV's back panel, taken off and leaning against the wall, bottom centre at (x, y)."""
    return "\n".join([
        '<ellipse cx="%g" cy="%g" rx="%g" ry="8" fill="#000000" opacity="0.16"/>' % (x, y, 70 * s),
        '<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#4a4458" %s/>' % (x - 60 * s, y, x + 60 * s, y, x + 80 * s, y - 120 * s, x - 40 * s, y - 125 * s, st(5)),
        '<path d="M%g,%g L%g,%g M%g,%g L%g,%g M%g,%g L%g,%g" fill="none" %s/>' % (
            x - 30 * s, y - 40 * s, x + 40 * s, y - 40 * s, x - 25 * s, y - 65 * s, x + 45 * s, y - 65 * s,
            x - 20 * s, y - 90 * s, x + 50 * s, y - 90 * s, st(5, "#2e2a3a"))])


def cable(d):
    return '<path d="%s" fill="none" %s/><path d="%s" fill="none" %s/>' % (d, st(12), d, st(6, "#5a5a6e"))


def sad_scene():
    """The TV has died mid-show; the boy sits in front of it, glum. The floor by the wall socket on
    the left, where the back panel came off, stays free."""
    o = [living_room()]
    o.append(back_panel(140, 585, 0.9))
    o.append(cable("M50,490 Q60,570 170,600 Q300,640 470,640 Q520,640 540,620"))
    o.append(screws(250, 610))
    o.append(place(tv("broken"), 590, 690, S))
    o.append(place(boy_on_pouf("sad"), 815, 705, S, True))
    o.append(rain_cloud(820, 420))
    return "\n".join(o)


def popcorn(x, y, s=1.0):
    """A striped popcorn bucket, its rim centred at (x, y) (figure canvas units)."""
    o = []
    for dx, dy, r in ((-70, -10, 42), (-20, -40, 46), (40, -30, 44), (80, 0, 36), (0, -5, 40), (-45, -55, 30), (30, -70, 32)):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#fff6d6" %s/>' % (x + dx * s, y + dy * s, r * s, st(CW * 0.5 * s)))
    o.append('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#ffffff" %s/>' % (
        x - 110 * s, y, x + 110 * s, y, x + 85 * s, y + 210 * s, x - 85 * s, y + 210 * s, st(CW * s)))
    for dx in (-75, -15, 45):
        o.append('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#e5283a"/>' % (
            x + dx * s, y + 10 * s, x + (dx + 30) * s, y + 10 * s, x + (dx + 25) * 0.8 * s, y + 200 * s, x + dx * 0.8 * s, y + 200 * s))
    o.append('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="none" %s/>' % (
        x - 110 * s, y, x + 110 * s, y, x + 85 * s, y + 210 * s, x - 85 * s, y + 210 * s, st(CW * s)))
    return "\n".join(o)


def boy_with_popcorn():
    # bucket in his lap, a kernel on its way up
    extra = popcorn(640, 960) + '<circle cx="800" cy="845" r="26" fill="#fff6d6" %s/>' % st(CW * 0.5)
    return boy_on_pouf("happy", extra)


def finish_scene():
    o = [living_room()]
    o.append(cable("M50,490 Q60,570 170,600 Q300,640 470,640 Q520,640 540,620"))
    o.append(wrench_lying(230, 640, 0.16))
    # the set glows and plays
    for i in range(10):
        a = math.radians(i * 36 - 90)
        o.append('<path d="M565,600 L%.1f,%.1f L%.1f,%.1f Z" fill="#fff6b0" opacity="0.45"/>' % (
            565 + 150 * math.cos(a), 600 + 150 * math.sin(a), 565 + 150 * math.cos(a + 0.3), 600 + 150 * math.sin(a + 0.3)))
    o.append(place(tv("fixed"), 590, 690, S))
    o.append(place(boy_with_popcorn(), 815, 705, S, True))
    o.append(music_note(480, 420, 1.1, "#ff6f91") + music_note(680, 400, 0.9, "#8b5cf6"))
    o += ['<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(x, y, r, r * 0.45), st(4)) for x, y, r in ((445, 500, 16), (720, 470, 14), (600, 360, 18))]
    o += [heart(860, 400, 20), heart(900, 360, 13, "#ff8fab")]
    return "\n".join(o)


def behind_tv():
    """Behind the set: its open back, the tube, a circuit board and a loose wire; the floor on the
    left stays free for the tools."""
    o = [room_shell(), wall_socket(120, 470)]
    # housing seen from behind, big and close
    o.append('<ellipse cx="690" cy="690" rx="290" ry="22" fill="#000000" opacity="0.18"/>')
    o.append('<path d="M470,690 L480,190 Q480,160 510,160 L880,160 Q910,160 910,190 L920,690 Z" fill="#c47d3e" %s/>' % st(6))
    o.append('<rect x="520" y="205" width="350" height="440" rx="20" fill="#2e2a3a" %s/>' % st(6))
    # inside: the picture tube's neck, a circuit board, wires
    o.append('<path d="M560,240 L820,240 L760,380 L620,380 Z" fill="#4a4a60" %s/>' % st(5))
    o.append('<rect x="655" y="380" width="70" height="110" rx="10" fill="#6b6f82" %s/>' % st(5))
    o.append('<rect x="660" y="470" width="60" height="40" rx="6" fill="#e2733d" %s/>' % st(4))
    o.append('<rect x="545" y="520" width="300" height="100" rx="8" fill="#3f9a5a" %s/>' % st(5))
    for x, y, c in ((580, 545, "#ffd23f"), (640, 560, "#3d8bff"), (760, 545, "#e5283a"), (800, 585, "#ffd23f"), (700, 590, "#c3c9d8")):
        o.append('<rect x="%d" y="%d" width="30" height="22" rx="4" fill="%s" %s/>' % (x, y, c, st(3)))
    o.append('<path d="M560,600 L620,600 L620,575 L700,575 M740,600 L820,600 L820,560" fill="none" %s/>' % st(4, "#ffd23f"))
    o.append('<path d="M690,500 Q620,500 600,470 Q580,430 620,420" fill="none" %s/>' % st(8, "#e5283a"))
    # the loose wire with a spark at its end
    o.append('<path d="M720,500 Q800,470 820,420 Q830,390 800,380" fill="none" %s/>' % st(8, "#3d8bff"))
    o.append('<g transform="translate(800,370) scale(0.35)">%s</g>' % spark(0, 0, 1.0))
    # screw holes round the rim
    for x, y in ((540, 225), (850, 225), (540, 625), (850, 625)):
        o.append('<circle cx="%d" cy="%d" r="8" fill="#9aa0b4" %s/>' % (x, y, st(3)))
    o.append(cable("M920,560 Q960,600 950,660 Q940,720 983,730"))
    o.append(cable("M470,600 Q400,640 300,620 Q180,600 140,500"))
    o.append(back_panel(210, 600, 1.3))
    o.append(screws(140, 660))
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff0c2"/><stop offset="1" stop-color="#ffd6e0"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg)" %s/>' % st(6)]
    o += card_rays(cy=230, r=236, opacity=0.45)
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    o.append('<path d="M10,420 Q256,395 502,420 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#d99a5a" %s/>' % st(5, "#b87a40"))
    o.append('<circle cx="150" cy="300" r="120" fill="#fff6b0" opacity="0.5"/>')
    o.append(place(tv("fixed"), 150, 470, 0.3))
    o.append(place(boy_with_popcorn(), 392, 478, 0.29, True))
    o.append(wrench_lying(262, 488, 0.12))
    o.append(music_note(90, 130, 1.2, "#ff6f91") + music_note(250, 95, 1.0, "#8b5cf6"))
    o.append('<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(430, 110, 26, 11), st(4)))
    o += [heart(350, 120, 26), heart(300, 80, 16, "#ff8fab")]
    return svg(512, 512, "\n".join(o))


def build():
    write_prop("BrokenTV", tv("broken"), tv_badge("broken"), "#ffe0c2")
    write_prop("Wrench", wrench(), '<g transform="translate(500,490) rotate(-35) scale(1.05)">%s</g>' % wrench_shape(), "#dfe6f2")
    write_prop("Pizza", pizza(), '<g transform="translate(500,500) scale(0.78) translate(-500,-1170)">%s</g>' % pizza(True), "#fff0c2")
    write("level13/frame1.svg", panel(living_room()))
    write("level13/sad.svg", panel(sad_scene()))
    write("level13/frame2.svg", panel(behind_tv(), dim=True))
    write("level13/finish.svg", panel(finish_scene()))
    write("level13/finish512.svg", finish512())


# What the level template is built from: the cast with its object layers, each prop's layer and
# drawn size in its canvas (its tap collider), the tray from left to right, each frame's opening
# picture and drop points (frame-art pixels where a placed piece's base lands), the pictures the
# script swaps in, and the game-over picture.
# Frame 2's one point is the floor left of the set: the sad picture, which becomes frame 2's
# background, keeps the boy and the TV on the right and that spot free.
LEVEL = {
    "characters": {"Boy": 8, "Cat": 10},
    "props": {
        "BrokenTV": {"layer": 17, "box": (720, 980)},
        "Wrench": {"layer": 15, "box": (580, 470)},
        "Pizza": {"layer": 11, "box": (770, 570)},
    },
    "tray": ["Boy", "BrokenTV", "Wrench", "Cat", "Pizza"],
    "frames": [
        {"picture": "frame1.svg", "points": {"1": (330, 690), "2": (670, 690)},
         "areas": {"1": (17, 380, 500, 743), "2": (500, 380, 983, 743)}},
        {"picture": "frame2.svg", "points": {"1": (330, 690)},
         "areas": {"1": (95, 150, 940, 743)}},
    ],
    "pictures": {"sad": "sad.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
