"""Level 4, "Effective Banana Peel": the police chase the thief down the high street, and a banana
peel on the pavement ends the chase.

The thief, the police and the grandma come from level 3."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)
from .level3 import (ARMS, S, THIEF_NO_SACK, burst, hand_at, handcuffs, posed, sack)


# ---------------------------------------------------------------- the stray dog
def stray_extra(c, kind):
    """Scruff: tufts on the head and cheek, a knotted rope for a collar, a plaster, mud spots."""
    o = ['<path d="M400,625 L400,540 L450,580 L470,490 L510,560 L550,480 L560,560 Z" fill="%s"/>' % c["fur"],
         '<path d="M400,625 L400,540 L450,580 L470,490 L510,560 L550,480 L570,545" fill="none" %s/>' % st(CW * 0.8),
         '<path d="M350,900 L300,930 L345,950 L310,990 L370,985" fill="%s" %s/>' % (c["fur"], st(CW * 0.7)),
         # rope knot over the tag
         '<circle cx="650" cy="1060" r="40" fill="%s" %s/>' % (c["collar"], st(CW * 0.7)),
         '<path d="M640,1095 L620,1170 M665,1095 L680,1165" fill="none" %s/>' % st(CW * 1.2),
         '<path d="M640,1095 L620,1170 M665,1095 L680,1165" fill="none" %s/>' % st(CW * 0.5, c["collar"]),
         # plaster on the forehead
         '<g transform="rotate(-25,470,640)"><rect x="400" y="615" width="140" height="50" rx="20" fill="#f5c89a" %s/>'
         '<rect x="445" y="618" width="50" height="44" fill="#e8b27c"/>'
         '<circle cx="462" cy="632" r="5" fill="#c98a5a"/><circle cx="480" cy="648" r="5" fill="#c98a5a"/></g>' % st(CW * 0.6)]
    for x, y, r in ((330, 1140, 34), (420, 1210, 22), (520, 1235, 28)):
        o.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity="0.7"/>' % (x, y, r, r * 0.7, c["ear"]))
    if kind == "sad":  # a fly buzzing round the poor thing
        o.append('<circle cx="880" cy="560" r="14" fill="%s"/>' % INK)
        o.append('<ellipse cx="872" cy="540" rx="12" ry="8" fill="#ffffff" opacity="0.8" %s/>' % st(4))
        o.append('<path d="M820,620 Q840,580 860,600 Q880,620 900,590" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="8 8"/>' % INK)
    return "\n".join(o)


STRAY = dict(fur="#9a8b78", fur2="#7d6e5c", light="#d3c7b2", ear="#5e5044", collar="#c29a64", ring="#e4dccd",
             extra=stray_extra)


def stray_badge():
    c = STRAY
    o = ['<path d="M395,700 C330,720 300,860 350,960 C380,1010 440,990 450,930 L470,740 Z" fill="%s" %s/>' % (c["ear"], st(CW)),
         '<circle cx="600" cy="800" r="270" fill="%s" %s/>' % (c["fur"], st(CW)),
         '<ellipse cx="720" cy="700" rx="70" ry="60" fill="%s"/>' % c["light"],
         '<ellipse cx="760" cy="905" rx="150" ry="105" fill="%s" %s/>' % (c["light"], st(CW)),
         '<ellipse cx="855" cy="850" rx="52" ry="40" fill="%s"/>' % INK,
         '<path d="M565,560 C600,500 680,520 690,560 C660,600 620,610 600,640 Z" fill="%s" %s/>' % (c["ear"], st(CW * 0.8)),
         face("happy", 560, 720, 730, 770, 940, k=0.8)]
    tufts = stray_extra(c, "happy").split("\n")
    o += tufts[:3] + tufts[7:8]  # head tufts and the plaster, not the collar or the mud
    return '<g transform="translate(500,520) scale(0.95) translate(-620,-800)">%s</g>' % "\n".join(o)


FIGURES["StrayDog"] = lambda kind, pose="stand", arm="down": dog(kind, c=STRAY)
BADGES["StrayDog"] = stray_badge


# ---------------------------------------------------------------- the banana peel
def banana_peel(cx=500, base=1380, s=1.25, rot=0):
    """A peel dropped on the ground: a little mound with its stem up and the flaps draped round it;
    430 * s wide, its base on `base`."""
    w = 26
    o = ['<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (cx, base, rot, s),
         '<ellipse cx="0" cy="-12" rx="215" ry="24" fill="#000000" opacity="0.16"/>',
         # the mound, its stem and the dark tip
         '<path d="M-60,-60 C-62,-150 -30,-178 0,-178 C30,-178 62,-150 60,-60 Z" fill="#ffd23f" %s/>' % st(w),
         '<path d="M-18,-172 L-12,-228 L12,-228 L18,-172 Z" fill="#c9a23a" %s/>' % st(w * 0.8),
         '<rect x="-15" y="-250" width="30" height="26" rx="8" fill="#5a3f2a" %s/>' % st(w * 0.7)]
    for sx in (-1, 1):  # the side flaps, pale inside
        o.append('<path d="M%g,-150 C%g,-150 %g,-90 %g,-15 C%g,-5 %g,-15 %g,-40 C%g,-70 %g,-90 %g,-92 Z" fill="#ffd23f" %s/>' % (
            -45 * sx, -110 * sx, -180 * sx, -205 * sx, -172 * sx, -140 * sx, -120 * sx, -100 * sx, -70 * sx, -40 * sx, st(w)))
        o.append('<path d="M%g,-138 C%g,-132 %g,-84 %g,-34 C%g,-64 %g,-100 %g,-108 Z" fill="#fff6c9"/>' % (
            -52 * sx, -105 * sx, -160 * sx, -182 * sx, -150 * sx, -100 * sx, -52 * sx))
    # the front flap
    o.append('<path d="M-52,-122 C-84,-60 -52,2 0,6 C52,2 84,-60 52,-122 C20,-104 -20,-104 -52,-122 Z" fill="#f5c518" %s/>' % st(w))
    o.append('<path d="M-22,-95 C-34,-60 -22,-25 0,-15" fill="none" %s/>' % st(14, "#fff6c9"))
    for x, y, r in ((-150, -50, 11), (130, -95, 9), (165, -40, 12), (30, -50, 10), (-20, -150, 8), (-95, -110, 7)):
        o.append('<circle cx="%d" cy="%d" r="%d" fill="#8a5a2a" opacity="0.75"/>' % (x, y, r))
    o.append('<path d="M-30,-150 Q-28,-165 -12,-168" fill="none" %s opacity="0.8"/>' % st(12, "#ffffff"))
    o.append('</g>')
    return "\n".join(o)


PEEL_BOX = (550, 330)


# ---------------------------------------------------------------- the high street
PAVE = 600  # where the shop fronts meet the pavement


def pavement():
    o = ['<rect x="17" y="%d" width="966" height="%d" fill="#ddd6cb"/>' % (PAVE, 743 - PAVE)]
    for y in (640, 690):
        o.append('<path d="M17,%d L983,%d" %s/>' % (y, y, st(3, "#c4bcae")))
    for i, x in enumerate(range(40, 983, 90)):
        dx = 45 if i % 2 else 0
        o.append('<path d="M%d,%d L%d,640 M%d,640 L%d,690 M%d,690 L%d,722" %s/>' % (x, PAVE, x, x + dx, x + dx, x, x, st(3, "#c4bcae")))
    o.append('<rect x="17" y="722" width="966" height="21" fill="#b3aa9c" %s/>' % st(5))
    o.append('<path d="M17,%d L983,%d" %s/>' % (PAVE, PAVE, st(5)))
    return "\n".join(o)


def awning(x0, x1, y, c1, c2, n=6):
    """A striped shop awning from x0 to x1 hanging under y, scalloped edge."""
    o = ['<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="%s" %s/>' % (x0 + 10, y, x1 - 10, y, x1 + 10, y + 60, x0 - 10, y + 60, c1, st(6))]
    def top(t):
        return x0 + 10 + t * (x1 - x0 - 20)

    def bottom(t):
        return x0 - 10 + t * (x1 - x0 + 20)
    for i in range(1, n, 2):
        a, b = i / float(n), (i + 1) / float(n)
        o.append('<path d="M%g,%d L%g,%d L%g,%d L%g,%d Z" fill="%s"/>' % (
            top(a), y + 3, top(b), y + 3, bottom(b), y + 58, bottom(a), y + 58, c2))
    o.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="none" %s/>' % (x0 + 10, y, x1 - 10, y, x1 + 10, y + 60, x0 - 10, y + 60, st(6)))
    w2 = (x1 - x0 + 20) / float(n * 2)
    d = "M%g,%d" % (x0 - 10, y + 60)
    for i in range(n * 2):
        xa = x0 - 10 + i * w2
        d += " Q%g,%d %g,%d" % (xa + w2 / 2, y + 88, xa + w2, y + 60)
    o.append('<path d="%s Z" fill="%s" %s/>' % (d, c1, st(6)))
    return "\n".join(o)


def upstairs(x0, x1, y0, y1, wall, trim):
    o = ['<rect x="%d" y="%d" width="%d" height="%d" fill="%s" %s/>' % (x0, y0, x1 - x0, y1 - y0, wall, st(6))]
    t0, t1 = max(17, x0 - 8), min(983, x1 + 8)
    o.append('<rect x="%d" y="%d" width="%d" height="16" fill="%s" %s/>' % (t0, y0, t1 - t0, trim, st(5)))
    n = max(1, int((x1 - x0) / 150))
    for i in range(n):
        cx = x0 + (i + 0.5) * (x1 - x0) / float(n)
        o.append('<rect x="%g" y="%d" width="80" height="90" rx="8" fill="#bfe6ff" %s/>' % (cx - 40, y0 + 50, st(5)))
        o.append('<path d="M%g,%d L%g,%d M%g,%d L%g,%d" %s/>' % (cx, y0 + 50, cx, y0 + 140, cx - 40, y0 + 95, cx + 40, y0 + 95, st(4)))
        o.append('<path d="M%g,%d L%g,%d L%g,%d Z" fill="#ffffff" opacity="0.5"/>' % (cx - 32, y0 + 58, cx - 10, y0 + 58, cx - 32, y0 + 85))
        o.append('<rect x="%g" y="%d" width="96" height="14" rx="4" fill="%s" %s/>' % (cx - 48, y0 + 140, trim, st(4)))
    return "\n".join(o)


def jeweller(x0, x1):
    o = [upstairs(x0, x1, 120, 330, "#6fc2b0", "#f4efe2")]
    o.append('<rect x="%d" y="330" width="%d" height="%d" fill="#2f8f88" %s/>' % (x0, x1 - x0, PAVE - 330, st(6)))
    # sign with a diamond
    o.append('<rect x="%d" y="344" width="%d" height="56" rx="10" fill="#1f5f5a" %s/>' % (x0 + 30, x1 - x0 - 60, st(5)))
    cx = (x0 + x1) / 2
    o.append('<polygon points="%g,356 %g,356 %g,372 %g,392 %g,372" fill="#bfe9ff" %s/>' % (cx - 16, cx + 16, cx + 26, cx, cx - 26, st(4)))
    o.append('<path d="M%g,372 L%g,372" %s/>' % (cx - 26, cx + 26, st(3)))
    for dx in (-90, 90):
        o.append('<polygon points="%s" fill="#ffd23f"/>' % star_points(cx + dx, 372, 12, 5))
    # shop window with rings and a necklace on stands; door
    o.append('<rect x="%d" y="420" width="150" height="150" fill="#cfeeff" %s/>' % (x0 + 30, st(6)))
    o.append('<rect x="%d" y="540" width="150" height="30" fill="#1f5f5a" %s/>' % (x0 + 30, st(5)))
    o.append('<path d="M%d,470 Q%d,515 %d,470" fill="none" %s/>' % (x0 + 60, x0 + 105, x0 + 150, st(5, "#ffd23f")))
    o.append('<polygon points="%d,505 %d,505 %d,520" fill="#ff5c8a" %s/>' % (x0 + 97, x0 + 113, x0 + 105, st(3)))
    for dx in (60, 150):
        o.append('<circle cx="%d" cy="528" r="10" fill="none" %s/>' % (x0 + dx, st(5, "#ffd23f")))
    o.append('<path d="M%d,430 L%d,430 L%d,480 Z" fill="#ffffff" opacity="0.5"/>' % (x0 + 40, x0 + 80, x0 + 40))
    o.append('<rect x="%d" y="420" width="110" height="%d" fill="#1f5f5a" %s/>' % (x1 - 150, PAVE - 420, st(6)))
    o.append('<rect x="%d" y="436" width="78" height="110" rx="6" fill="#cfeeff" %s/>' % (x1 - 134, st(4)))
    o.append('<circle cx="%d" cy="530" r="8" fill="#ffd23f" %s/>' % (x1 - 132, st(4)))
    return "\n".join(o)


def bakery(x0, x1):
    o = [upstairs(x0, x1, 150, 330, "#f6b2a4", "#fff3dc")]
    o.append('<rect x="%d" y="330" width="%d" height="%d" fill="#fff0dc" %s/>' % (x0, x1 - x0, PAVE - 330, st(6)))
    # door on the left, the window with loaves and a cake on the right
    o.append('<rect x="%d" y="440" width="90" height="%d" fill="#c77a3d" %s/>' % (x0 + 30, PAVE - 440, st(6)))
    o.append('<rect x="%d" y="458" width="58" height="70" rx="6" fill="#ffe6b8" %s/>' % (x0 + 46, st(4)))
    o.append('<circle cx="%d" cy="540" r="8" fill="#ffd23f" %s/>' % (x0 + 104, st(4)))
    wx0, wx1 = x0 + 150, x1 - 30
    o.append('<rect x="%d" y="440" width="%d" height="130" fill="#ffe6b8" %s/>' % (wx0, wx1 - wx0, st(6)))
    o.append('<rect x="%d" y="556" width="%d" height="14" fill="#e3b777" %s/>' % (wx0, wx1 - wx0, st(4)))
    for i in range(3):
        lx = wx0 + 120 + i * 62
        o.append('<ellipse cx="%d" cy="538" rx="28" ry="18" fill="#d9913f" %s/>' % (lx, st(5)))
        o.append('<path d="M%d,530 L%d,542 M%d,528 L%d,540" %s/>' % (lx - 10, lx - 3, lx + 3, lx + 10, st(4, "#a8642a")))
    cx = wx0 + 50
    o.append('<rect x="%d" y="515" width="70" height="34" rx="6" fill="#ff8fb1" %s/>' % (cx - 35, st(5)))
    o.append('<rect x="%d" y="487" width="46" height="30" rx="6" fill="#fff3f6" %s/>' % (cx - 23, st(5)))
    o.append('<circle cx="%d" cy="479" r="9" fill="#e5283a" %s/>' % (cx, st(4)))
    o.append('<path d="M%d,450 L%d,450 L%d,500 Z" fill="#ffffff" opacity="0.5"/>' % (wx1 - 60, wx1 - 20, wx1 - 20))
    o.append(awning(x0 + 10, x1 - 10, 340, "#ffffff", "#ff6f91", 8))
    return "\n".join(o)


def fruit_shop(x0, x1):
    o = [upstairs(x0, x1, 140, 330, "#ffcf70", "#fff3dc")]
    o.append('<rect x="%d" y="330" width="%d" height="%d" fill="#f9e6c4" %s/>' % (x0, x1 - x0, PAVE - 330, st(6)))
    o.append('<rect x="%d" y="430" width="%d" height="100" fill="#9bd5f0" %s/>' % (x0 + 30, x1 - x0 - 60, st(5)))
    o.append(awning(x0 + 10, x1 - 10, 340, "#ffffff", "#4cb050", 8))
    # stall: crates of bananas, apples and oranges
    o.append('<rect x="%d" y="515" width="%d" height="%d" fill="#b9773f" %s/>' % (x0 + 20, x1 - x0 - 40, PAVE - 515, st(6)))
    for i in range(3):
        cx = x0 + 70 + i * (x1 - x0 - 140) / 2.0
        o.append('<rect x="%g" y="488" width="110" height="50" rx="6" fill="#d9a35e" %s/>' % (cx - 55, st(5)))
        o.append('<path d="M%g,512 L%g,512" %s/>' % (cx - 50, cx + 50, st(3, "#a8743a")))
        if i == 0:
            for j in range(3):
                bx = cx - 35 + j * 35
                o.append('<path d="M%g,488 Q%g,440 %g,430 Q%g,455 %g,488 Z" fill="#ffd23f" %s/>' % (bx - 20, bx - 22, bx + 8, bx + 2, bx + 18, st(4)))
                o.append('<path d="M%g,488 Q%g,450 %g,440" fill="none" %s/>' % (bx - 4, bx + 6, bx + 22, st(4)))
        else:
            col = "#e5383b" if i == 1 else "#ff9a2e"
            for j in range(4):
                o.append('<circle cx="%g" cy="%d" r="17" fill="%s" %s/>' % (cx - 39 + j * 26, 478 - (j % 2) * 8, col, st(4)))
    for x in (x0 + 40, x1 - 40):
        o.append('<rect x="%d" y="%d" width="14" height="22" fill="%s" %s/>' % (x - 7, PAVE - 2, INK, st(3)))
    return "\n".join(o)


def cafe(x0, x1):
    o = [upstairs(x0, x1, 110, 330, "#a7c7ff", "#f4efe2")]
    o.append('<rect x="%d" y="330" width="%d" height="%d" fill="#7a4a3a" %s/>' % (x0, x1 - x0, PAVE - 330, st(6)))
    o.append('<rect x="%d" y="440" width="%d" height="130" fill="#ffe6b8" %s/>' % (x0 + 30, x1 - x0 - 180, st(5)))
    o.append('<path d="M%d,440 L%d,570 M%d,505 L%d,505" %s/>' % ((x0 + x1 - 150) / 2, (x0 + x1 - 150) / 2, x0 + 30, x1 - 150, st(4)))
    for i, cx in enumerate(range(x0 + 70, x1 - 170, 70)):
        o.append('<path d="M%d,545 L%d,565 L%d,565 L%d,545 Z" fill="#ffffff" %s/>' % (cx - 16, cx - 12, cx + 12, cx + 16, st(4)))
        o.append('<path d="M%d,535 Q%d,525 %d,515" fill="none" %s opacity="0.7"/>' % (cx, cx + 8, cx, st(4, "#ffffff")))
    o.append('<rect x="%d" y="440" width="90" height="%d" fill="#e0a050" %s/>' % (x1 - 130, PAVE - 440, st(6)))
    o.append('<circle cx="%d" cy="525" r="8" fill="#fff3dc" %s/>' % (x1 - 55, st(4)))
    o.append(awning(x0 + 10, x1 - 10, 340, "#ffffff", "#e5383b", 8))
    return "\n".join(o)


def lamp_post(x):
    return "\n".join([
        '<rect x="%d" y="300" width="16" height="%d" fill="#3c4a5a" %s/>' % (x - 8, PAVE + 20 - 300, st(5)),
        '<rect x="%d" y="%d" width="32" height="20" rx="4" fill="#3c4a5a" %s/>' % (x - 16, PAVE + 6, st(5)),
        '<path d="M%d,300 L%d,300 L%d,250 L%d,250 Z" fill="#fff3b0" %s/>' % (x - 24, x + 24, x + 16, x - 16, st(5)),
        '<path d="M%d,250 L%d,250 L%d,228 Z" fill="#3c4a5a" %s/>' % (x - 26, x + 26, x, st(5))])


def sky():
    return "\n".join([cloud(700, 80, 0.8), cloud(900, 60, 0.5), cloud(620, 130, 0.5)])


def street_a():
    """Where the chase starts: the jeweller's and the bakery."""
    o = [sky(), jeweller(17, 470), bakery(530, 983)]
    o.append('<rect x="470" y="200" width="60" height="%d" fill="#c7b8a8" %s/>' % (PAVE - 200, st(6)))
    o.append(pavement())
    o.append(lamp_post(500))
    o.append(flowers([(560, 612), (590, 618)]))
    return "\n".join(o)


def street_b():
    """Further down the road: the fruit shop and the cafe with its pavement table."""
    o = [sky(), fruit_shop(17, 450), cafe(450, 983)]
    o.append(pavement())
    o.append(lamp_post(548))
    # cafe table on the pavement, at the far right, clear of the road ahead
    tx = 915
    o.append('<rect x="%d" y="590" width="8" height="78" fill="#3c4a5a" %s/>' % (tx - 4, st(4)))
    o.append('<ellipse cx="%d" cy="590" rx="52" ry="12" fill="#ffffff" %s/>' % (tx, st(5)))
    o.append('<rect x="%d" y="664" width="60" height="8" rx="4" fill="#3c4a5a" %s/>' % (tx - 30, st(4)))
    o.append('<path d="M%d,575 L%d,560 L%d,560 L%d,575 Z" fill="#ffffff" %s/>' % (tx - 12, tx - 10, tx + 10, tx + 12, st(4)))
    return "\n".join(o)


def motion(x, y, n=3, length=70, gap=26, color="#ffffff"):
    o = []
    for i in range(n):
        yy = y + i * gap
        xx = x - (i % 2) * 20
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (xx, yy, xx - length, yy, st(12, INK)))
        o.append('<path d="M%d,%d L%d,%d" %s/>' % (xx, yy, xx - length, yy, st(6, color)))
    return "\n".join(o)


def dust(x, y, s=1.0):
    return "\n".join('<circle cx="%g" cy="%g" r="%g" fill="#f4efe2" %s opacity="0.9"/>' % (x + dx * s, y + dy * s, r * s, st(4))
                     for dx, dy, r in ((0, 0, 16), (-24, 6, 12), (-44, -4, 9)))


def coin(x, y, r=9):
    return ('<circle cx="%g" cy="%g" r="%g" fill="#ffcc33" %s/>' % (x, y, r, st(4)) +
            '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#e0a81c" stroke-width="2.5"/>' % (x, y, r * 0.6))


def runner(name, kind, x, y, s=S, tilt=8, back=True):
    body = posed(name, kind, "run", ("swing", "fswing"), back=back)
    return '<g transform="rotate(%g,%g,%g)">%s</g>' % (tilt, x, y, place(body, x, y, s))


CHASE = {"Police": (150, 695), "Thief": (420, 690)}  # the chase keeps to the left half


def chase():
    o = [street_b()]
    px, py = CHASE["Police"]
    tx, ty = CHASE["Thief"]
    o.append(motion(px - 85, py - 150, 3, 50))
    o.append(motion(tx - 110, ty - 100, 3, 50))
    o.append(dust(px - 60, py - 8) + dust(tx - 60, ty - 8))
    o.append(runner("Police", "angry", px, py))
    o.append(runner("Thief", "confused", tx, ty))
    # coins dropping from the sack behind him
    for cx, cy in ((tx - 125, ty - 150), (tx - 160, ty - 120), (tx - 140, ty - 175)):
        o.append(coin(cx, cy))
    return "\n".join(o)


PEEL_AT = (680, 700)  # frame 2's only drop point, on the pavement ahead of the chase


def lying(kind, fx, fy, s=S):
    """The thief flat on his back, a hand up in the air, his feet at (fx, fy) and his head to the left."""
    body = posed(THIEF_NO_SACK, kind, "stand", ("down", "forward"), shadow=False)
    return '<g transform="translate(%g,%g) rotate(-95) scale(%g) translate(-500,-1400)">%s</g>' % (fx, fy, s, body)


def dizzy(hx, hy, s=1.0):
    o = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="#ffffff" stroke-width="%g" stroke-dasharray="%g %g"/>' % (
        hx, hy, 58 * s, 16 * s, 4 * s, 10 * s, 8 * s)]
    for i in range(4):
        a = math.radians(i * 90 + 20)
        o.append('<polygon points="%s" fill="#ffd23f" %s/>' % (star_points(hx + 58 * s * math.cos(a), hy + 16 * s * math.sin(a), 13 * s, 6 * s), st(4 * s)))
    return "\n".join(o)


def slipped(px=400, py=700):
    """The thief flat on his back past the peel, the loot everywhere, the police on him."""
    o = [street_b()]
    fx, fy = 770, 640
    # skid mark from the drop point to where the peel flew
    x, y = PEEL_AT
    o.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s opacity="0.7"/>' % (x - 60, y + 10, x + 40, y, x + 130, y + 6, st(6, "#a39a8c")))
    o.append(place(banana_peel(rot=-12), fx + 45, 714, S))
    # the loot scattered over the pavement
    o.append(sack(fx + 165, 718, 0.2, -70, open_=True))
    for cx, cy in ((fx - 10, 708), (fx + 30, 714), (fx + 170, 700), (fx + 185, 716), (fx - 50, 712), (x - 120, 712)):
        o.append(coin(cx, cy))
    o.append('<path d="M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d" fill="none" %s/>' % (
        fx + 100, 700, fx + 125, 716, fx + 150, 706, fx + 160, 694, fx + 140, 690, st(6, "#ffffff")))
    o.append('<polygon points="%d,%d %d,%d %d,%d" fill="#ff5c8a" %s/>' % (fx + 106, 694, fx + 120, 694, fx + 113, 707, st(3)))
    o.append('<ellipse cx="%d" cy="%d" rx="150" ry="14" fill="#000000" opacity="0.16"/>' % (fx - 95, 712))
    o.append(lying("confused", fx, fy))
    o.append(dizzy(fx - 160, fy - 60))
    # slip lines by his feet
    o.append('<path d="M%d,%d Q%d,%d %d,%d M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (
        fx + 20, fy - 55, fx + 50, fy - 40, fx + 45, fy - 12, fx + 40, fy - 85, fx + 85, fy - 60, fx + 78, fy - 22, st(6)))
    # the police catching him, cuffs out
    police = posed("Police", "happy", "stand", ("down", "forward"))
    o.append(place(police, px, py, S))
    hxp, hyp = hand_at(px, py, ARMS["forward"][1])
    o.append(handcuffs(hxp + 6, hyp + 4, hxp + 44, hyp + 34))
    o.append(motion(px - 95, py - 170, 2, 50))
    return "\n".join(o)


def finish512():
    o = burst("#fff1b8", "#ffe0ec", "bg4")
    o.append('<path d="M10,420 Q256,395 502,420 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#ddd6cb" %s/>' % st(5, "#b3aa9c"))
    s = 0.2
    fx, fy = 440, 382
    o.append(sack(360, 494, 0.2, -70, open_=True))
    o.append(banana_peel(462, 484, 0.28, -14))
    for cx, cy in ((280, 470), (300, 492), (240, 488), (205, 470)):
        o.append(coin(cx, cy, 12))
    o.append('<ellipse cx="%d" cy="%d" rx="130" ry="14" fill="#000000" opacity="0.16"/>' % (fx - 110, 448))
    o.append(lying("confused", fx, fy, s))
    o.append(dizzy(fx - 172, fy - 75, 1.4))
    o.append('<path d="M%d,%d Q%d,%d %d,%d M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (
        fx - 5, fy - 65, fx + 25, fy - 45, fx + 18, fy - 5, fx + 5, fy - 105, fx + 45, fy - 75, fx + 38, fy - 30, st(7)))
    px, py = 100, 460
    o.append(place(posed("Police", "happy", "stand", ("down", "forward")), px, py, 0.21))
    hx, hy = hand_at(px, py, ARMS["forward"][1], s=0.21)
    o.append(handcuffs(hx + 8, hy + 4, hx + 50, hy + 40, 1.3))
    return svg(512, 512, "\n".join(o))


def build():
    write("level4/frame1.svg", panel_frame(street_a()))
    # the road ahead, dimmed: what happens next?
    write("level4/frame2.svg", panel_frame(street_b(), dim=True))
    write("level4/runnig2.svg", panel_frame(chase()))
    write("level4/thiefDone.svg", panel_frame(slipped()))
    write("level4/finish512.svg", finish512())
    write_character("StrayDog")
    write_prop("BananaPeel", banana_peel(),
               '<g transform="translate(500,590) scale(1.32) translate(-500,-1270)">%s</g>' % banana_peel(), "#fff3c4")


LEVEL = {
    "characters": {"Thief": 10, "Police": 11, "StrayDog": 12, "Grandma": 13},
    "props": {"BananaPeel": {"layer": 15, "box": PEEL_BOX}},
    "tray": ["Thief", "Police", "BananaPeel", "StrayDog", "Grandma"],
    "frames": [
        {"picture": "frame1.svg", "points": {"1": (330, 690), "2": (670, 690)},
         "areas": {"1": (17, 400, 500, 743), "2": (500, 400, 983, 743)}},
        # the pavement ahead of the chase, which keeps to the left half
        {"picture": "frame2.svg", "points": {"2": PEEL_AT},
         "areas": {"2": (17, 420, 983, 743)}},
    ],
    "pictures": {"runnig2": "runnig2.svg", "thiefDone": "thiefDone.svg"},
    "finish512": "finish512.svg",
}
