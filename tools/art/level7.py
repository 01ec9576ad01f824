"""Level 7, "Scare The Virus": the man sneezes a grinning virus into the living room, then a bar of
soap at the wash basin chases it away.

The man is shared with level 10, which imports him from here."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)

S = 0.183  # placed pieces show at this scale in frame-art pixels


# ---------------------------------------------------------------- the man (hoodie)
def man_hair(c):
    # short hair swept up into a quiff over the forehead
    return ('<path d="M186,590 C130,330 290,175 500,180 C600,140 740,130 850,230 C800,235 772,255 765,285 '
            'C830,305 852,370 836,450 C770,385 660,360 565,380 C470,400 385,425 335,475 C310,510 300,550 300,610 Z" '
            'fill="%s" %s/>' % (c["hair"], st(CW)) +
            '<path d="M560,250 Q660,205 770,240 M470,300 Q560,265 640,290" fill="none" %s opacity="0.5"/>' % st(CW * 0.6, "#6b4a36"))


def man_torso(c):
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
         # kangaroo pocket
         '<path d="M430,1175 L445,1075 Q450,1050 480,1050 L640,1050 Q668,1050 670,1078 L672,1175" fill="%s" %s/>' % (c["shirt2"], st(CW * 0.8)),
         ]
    return "\n".join(o)


def man_hood(c, pose, arm):
    # the hood rolled round the neck, with its drawstrings
    return "\n".join([
        '<path d="M360,835 Q500,960 700,835 L690,905 Q520,1010 370,905 Z" fill="%s" %s/>' % (c["shirt2"], st(CW)),
        '<path d="M590,925 L585,1030 M645,905 L648,1010" fill="none" %s/>' % st(18 + CW),
        '<path d="M590,925 L585,1030 M645,905 L648,1010" fill="none" %s/>' % st(18, "#ffffff"),
        '<rect x="568" y="1022" width="34" height="44" rx="10" fill="#cfd3dd" %s/>' % st(CW * 0.6),
        '<rect x="631" y="1002" width="34" height="44" rx="10" fill="#cfd3dd" %s/>' % st(CW * 0.6)])


def man_back(c, pose):
    # the hood's back, peeking out behind the head
    return '<path d="M230,760 Q250,930 420,930 L470,820 Z" fill="%s" %s/>' % (c["shirt2"], st(CW))


def man_face(c, kind):
    """Faces the shared set has not got: a sneeze, a smug grin and a startled look."""
    o = []
    if kind == "sneeze":
        # eyes squeezed shut, brows up, mouth wide open, red nose
        o.append('<path d="M515,470 L595,510 L515,548 M765,470 L685,510 L765,548" fill="none" %s/>' % st(CW * 0.85))
        o.append('<path d="M505,410 Q555,380 605,405 M675,400 Q730,375 780,405" fill="none" %s/>' % st(CW * 0.8))
        o.append('<ellipse cx="690" cy="690" rx="78" ry="92" fill="#8a2332" %s/>' % st(CW * 0.8))
        o.append('<ellipse cx="695" cy="735" rx="44" ry="26" fill="#ff7b8a"/>')
        o.append('<ellipse cx="800" cy="590" rx="52" ry="40" fill="#ff6f7d" opacity="0.8"/>')
        o.append('<ellipse cx="500" cy="610" rx="48" ry="28" fill="#ff6f7d" opacity="0.5"/>')
    elif kind == "smug":
        # half-shut eyes, one brow raised, a sideways smirk
        for x in (560, 720):
            o.append('<ellipse cx="%d" cy="520" rx="36" ry="40" fill="%s"/>' % (x, INK))
            o.append('<path d="M%d,478 L%d,478 L%d,515 L%d,515 Z" fill="%s"/>' % (x - 50, x + 50, x + 50, x - 50, c["skin"]))
            o.append('<path d="M%d,515 L%d,515" %s/>' % (x - 46, x + 46, st(CW * 0.8)))
            o.append('<circle cx="%d" cy="530" r="10" fill="#ffffff"/>' % (x + 10))
        o.append('<path d="M515,440 L600,445 M675,420 Q725,380 780,410" fill="none" %s/>' % st(CW * 0.8))
        o.append('<path d="M600,690 Q680,725 760,650" fill="none" %s/>' % st(CW * 0.8))
        o.append('<path d="M742,640 Q772,650 770,682" fill="none" %s/>' % st(CW * 0.6))
        o.append('<ellipse cx="510" cy="640" rx="45" ry="26" fill="#ff6f7d" opacity="0.4"/>')
        o.append('<ellipse cx="780" cy="645" rx="38" ry="24" fill="#ff6f7d" opacity="0.4"/>')
    elif kind == "shock":
        # eyes wide, brows high, mouth a startled O
        for x in (560, 720):
            o.append('<circle cx="%d" cy="505" r="52" fill="#ffffff" %s/>' % (x, st(CW * 0.7)))
            o.append('<circle cx="%d" cy="512" r="20" fill="%s"/>' % (x + 6, INK))
        o.append('<path d="M505,405 Q560,365 610,395 M670,390 Q725,360 780,400" fill="none" %s/>' % st(CW * 0.8))
        o.append('<ellipse cx="665" cy="700" rx="48" ry="60" fill="#8a2332" %s/>' % st(CW * 0.8))
    return "\n".join(o)


MAN = dict(skin="#f6c796", shirt="#ff8c42", shirt2="#e46f25", pants="#3d5a8c", shoe="#f4f4f8", hair="#3b2a20",
           hair_style=man_hair, torso=man_torso, body_extra=man_hood, back_extra=man_back, head_extra=man_face,
           ring="#ffd9bd")
PEOPLE["Man"] = MAN


def man_badge():
    o = [person_badge_inner("Man"),
         '<path d="M330,700 Q500,790 670,700" fill="none" %s/>' % st(40 + 32),
         '<path d="M330,700 Q500,790 670,700" fill="none" %s/>' % st(40, MAN["shirt2"]),
         '<path d="M450,760 L445,850 M555,760 L560,850" fill="none" %s/>' % st(16 + 28),
         '<path d="M450,760 L445,850 M555,760 L560,850" fill="none" %s/>' % st(16, "#ffffff")]
    return "\n".join(o)


BADGES["Man"] = man_badge


# ---------------------------------------------------------------- the doctor
def doctor_hair(c):
    return ('<path d="M186,600 C140,320 310,190 520,190 C700,190 835,290 830,430 C770,380 650,335 520,345 '
            'C420,352 345,410 318,500 L305,610 Z" fill="%s" %s/>' % (c["hair"], st(CW)) +
            '')


def doctor_coat(c):
    o = ['<path d="M325,945 Q325,850 420,850 L580,850 Q675,850 675,945 L690,1245 L310,1245 Z" fill="%s" %s/>' % (c["shirt"], st(CW)),
         # shirt and tie in the open collar
         '<path d="M450,852 L500,990 L550,852 Z" fill="#8fc4ff" %s/>' % st(CW * 0.7),
         '<path d="M490,880 L512,880 L522,975 L500,1000 L480,975 Z" fill="#e5283a" %s/>' % st(CW * 0.6),
         # lapels and the coat's front edge
         '<path d="M430,855 L500,1010 L465,1050 M575,855 L500,1010 L540,1050" fill="none" %s/>' % st(CW * 0.8),
         '<path d="M500,1010 L500,1240" fill="none" %s/>' % st(CW * 0.6),
         # breast pocket with pens
         '<path d="M585,1060 L600,1010 M612,1060 L622,1000" fill="none" %s/>' % st(CW * 0.9, "#3d8bff"),
         '<rect x="560" y="1050" width="90" height="80" rx="12" fill="#eef3f7" %s/>' % st(CW * 0.7),
         '<circle cx="540" cy="1110" r="14" fill="#cfd6e0" %s/>' % st(10),
         '<circle cx="540" cy="1190" r="14" fill="#cfd6e0" %s/>' % st(10)]
    return "\n".join(o)


def stethoscope(c, pose, arm):
    return "\n".join([
        '<path d="M400,870 Q380,1010 440,1060 Q480,1090 470,1140" fill="none" %s/>' % st(22 + CW * 0.7),
        '<path d="M400,870 Q380,1010 440,1060 Q480,1090 470,1140" fill="none" %s/>' % st(22, "#5a6b80"),
        '<path d="M605,870 Q620,990 560,1040 Q500,1070 470,1140" fill="none" %s/>' % st(22 + CW * 0.7),
        '<path d="M605,870 Q620,990 560,1040 Q500,1070 470,1140" fill="none" %s/>' % st(22, "#5a6b80"),
        '<circle cx="470" cy="1170" r="42" fill="#d9e1ea" %s/>' % st(CW * 0.7),
        '<circle cx="470" cy="1170" r="18" fill="#8d9aab"/>'])


def head_mirror(c, kind):
    return "\n".join([
        '<path d="M200,470 Q480,300 815,370" fill="none" %s/>' % st(50 + CW * 0.8),
        '<path d="M200,470 Q480,300 815,370" fill="none" %s/>' % st(50, "#5a6b80"),
        '<circle cx="640" cy="250" r="118" fill="#e4edf5" %s/>' % st(CW),
        '<circle cx="640" cy="250" r="80" fill="#b9cadb"/>',
        '<path d="M585,205 Q615,170 660,175" fill="none" %s/>' % st(22, "#ffffff"),
        '<circle cx="640" cy="250" r="22" fill="%s"/>' % INK,
        '<rect x="620" y="335" width="40" height="40" rx="8" fill="#5a6b80" %s/>' % st(CW * 0.6)])


PEOPLE["Doctor"] = dict(skin="#c98c60", shirt="#ffffff", shirt2="#eef2f6", pants="#3f4d66", shoe="#4a3426", hair="#2e2420",
                        hair_style=doctor_hair, torso=doctor_coat, body_extra=stethoscope, head_extra=head_mirror,
                        ring="#cfeaff")


def doctor_badge():
    o = [person_badge_inner("Doctor"),
         '<path d="M440,692 L500,820 L560,692 Z" fill="#8fc4ff" %s/>' % st(24),
         '<path d="M400,692 L500,850 L600,692" fill="none" %s/>' % st(24),
         '<path d="M340,700 Q330,820 420,860" fill="none" %s/>' % st(20 + 24),
         '<path d="M340,700 Q330,820 420,860" fill="none" %s/>' % st(20, "#5a6b80")]
    return "\n".join(o)


BADGES["Doctor"] = doctor_badge


# ---------------------------------------------------------------- props
def virus(kind="grin", cx=500, cy=960, r=270, w=CW):
    """The green spiky virus: body circle of radius r around (cx, cy); kind "grin" or "scared"."""
    k = r / 270.0
    o = []
    for i in range(12):
        a = math.radians(i * 30 + 8)
        x1, y1 = cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a)
        x2, y2 = cx + r * 1.28 * math.cos(a), cy + r * 1.28 * math.sin(a)
        o.append('<path d="M%.1f,%.1f L%.1f,%.1f" %s/>' % (x1, y1, x2, y2, st(38 * k + w)))
        o.append('<path d="M%.1f,%.1f L%.1f,%.1f" %s/>' % (x1, y1, x2, y2, st(38 * k, "#4caa2a")))
        o.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#d6f04a" %s/>' % (x2, y2, 46 * k, st(w * 0.9)))
    o.append('<circle cx="%g" cy="%g" r="%g" fill="#6fcf3b" %s/>' % (cx, cy, r, st(w)))
    # bumpy spots and a shine
    for dx, dy, rr in ((-150, 90, 40), (140, 130, 30), (-100, -150, 28), (170, -60, 24)):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#4fae2a"/>' % (cx + dx * k, cy + dy * k, rr * k))
    o.append('<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s opacity="0.55"/>' % (
        cx - 190 * k, cy - 60 * k, cx - 170 * k, cy - 170 * k, cx - 80 * k, cy - 210 * k, st(30 * k, "#ffffff")))
    ex1, ex2, ey = cx - 85 * k, cx + 85 * k, cy - 40 * k
    if kind == "grin":
        # sly narrowed eyes under slanted brows, a wide toothy grin
        for x, sgn in ((ex1, 1), (ex2, -1)):
            o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" %s/>' % (x, ey, 48 * k, 40 * k, st(w * 0.7)))
            o.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + 12 * k * sgn, ey + 8 * k, 22 * k, INK))
            o.append('<path d="M%g,%g L%g,%g" %s/>' % (x - 60 * k, ey - (60 + 28 * sgn) * k, x + 60 * k, ey - (60 - 28 * sgn) * k, st(w * 0.9)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="#8a2332" %s/>' % (
            cx - 150 * k, cy + 50 * k, cx, cy + 100 * k, cx + 150 * k, cy + 50 * k, cx, cy + 230 * k, cx - 150 * k, cy + 50 * k, st(w * 0.8)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" fill="#ffffff" %s/>' % (
            cx - 128 * k, cy + 62 * k, cx, cy + 110 * k, cx + 128 * k, cy + 62 * k, cx + 110 * k, cy + 100 * k,
            cx, cy + 140 * k, cx - 110 * k, cy + 100 * k, st(w * 0.5)))
        o.append('<path d="M%g,%g L%g,%g M%g,%g L%g,%g" %s/>' % (
            cx - 45 * k, cy + 92 * k, cx - 45 * k, cy + 128 * k, cx + 45 * k, cy + 92 * k, cx + 45 * k, cy + 128 * k, st(w * 0.4)))
    else:  # scared: wide eyes, tiny pupils, wobbly mouth, sweat drops
        for x in (ex1, ex2):
            o.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" %s/>' % (x, ey, 56 * k, st(w * 0.7)))
            o.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x - 10 * k, ey + 6 * k, 15 * k, INK))
        o.append('<path d="M%g,%g L%g,%g M%g,%g L%g,%g" %s/>' % (
            ex1 - 55 * k, ey - 70 * k, ex1 + 40 * k, ey - 100 * k, ex2 - 40 * k, ey - 100 * k, ex2 + 55 * k, ey - 70 * k, st(w * 0.9)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
            cx - 110 * k, cy + 110 * k, cx - 80 * k, cy + 70 * k, cx - 50 * k, cy + 110 * k,
            cx - 20 * k, cy + 150 * k, cx + 10 * k, cy + 110 * k, cx + 40 * k, cy + 70 * k, cx + 70 * k, cy + 110 * k,
            cx + 95 * k, cy + 140 * k, cx + 115 * k, cy + 105 * k, st(w * 0.8)))
        o.append(sweat(cx + 200 * k, cy - 230 * k, 1.3 * k))
        o.append(sweat(cx - 230 * k, cy - 170 * k, 1.0 * k))
    return "\n".join(o)


def virus_prop():
    return '<ellipse cx="500" cy="1378" rx="200" ry="20" fill="#000000" opacity="0.12"/>\n' + virus("grin")


def small_virus(x, y, s, kind="grin", w=6):
    """A little virus in frame pixels, centred at (x, y), about 2*s*1.4 across."""
    return virus(kind, x, y, s, w)


def bubble(x, y, r, w=6):
    return ('<circle cx="%g" cy="%g" r="%g" fill="#e4f7ff" fill-opacity="0.75" %s/>' % (x, y, r, st(w, "#5aa9d6")) +
            '<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s/>' % (
                x - 0.6 * r, y - 0.1 * r, x - 0.55 * r, y - 0.55 * r, x - 0.1 * r, y - 0.62 * r, st(max(2, r * 0.18), "#ffffff")))


def soap_bar(cx=500, base=1390, k=1.0, w=CW):
    """A pink bar of soap sitting on (cx, base), 540*k wide."""
    o = ['<path d="M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" fill="#e86aa6" %s/>' % (
            cx - 270 * k, base - 70 * k, cx - 270 * k, base, cx - 200 * k, base, cx + 200 * k, base,
            cx + 270 * k, base, cx + 270 * k, base - 70 * k, st(w)),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#ff9ec7" %s/>' % (
            cx - 270 * k, base - 230 * k, 540 * k, 180 * k, 80 * k, st(w)),
         '<path d="%s" fill="#ffc6df"/>' % heart_path(cx, base - 145 * k, 48 * k),
         '<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s opacity="0.8"/>' % (
            cx - 210 * k, base - 165 * k, cx - 200 * k, base - 205 * k, cx - 140 * k, base - 208 * k, st(22 * k, "#ffffff"))]
    return "\n".join(o)


def soap_prop():
    o = ['<ellipse cx="500" cy="1385" rx="290" ry="18" fill="#000000" opacity="0.14"/>', soap_bar()]
    for x, y, r in ((360, 1080, 70), (520, 980, 95), (660, 1100, 55), (430, 880, 45), (640, 860, 60), (300, 960, 35)):
        o.append(bubble(x, y, r, CW * 0.6))
    return "\n".join(o)


def soap_badge():
    o = ['<g transform="translate(500,560) scale(0.95) translate(-500,-1280)">%s</g>' % soap_bar()]
    for x, y, r in ((330, 330, 70), (520, 250, 90), (680, 360, 60), (420, 440, 40)):
        o.append(bubble(x, y, r, 24))
    return "\n".join(o)


def icing(x0, x1, top, drop, n, color, w):
    """Icing over a cake layer's top edge: a band from x0 to x1 with n rounded drips hanging to top+drop."""
    d = ["M%g,%g L%g,%g L%g,%g L%g,%g" % (x0, top + drop * 0.45, x0, top, x1, top, x1, top + drop * 0.45)]
    step = (x1 - x0) / float(n)
    for i in range(n):
        xa = x1 - i * step
        xb = xa - step
        d.append("Q%g,%g %g,%g" % ((xa + xb) / 2, top + drop * (1.6 if i % 2 else 1.1), xb, top + drop * 0.45))
    return '<path d="%s Z" fill="%s" %s/>' % (" ".join(d), color, st(w))


def cake(cx=500, base=1390, k=1.0, w=CW):
    """A two-layer birthday cake on a plate, 640*k wide."""
    o = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" %s/>' % (cx, base - 30 * k, 320 * k, 45 * k, st(w)),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#c9824a" %s/>' % (cx - 260 * k, base - 300 * k, 520 * k, 270 * k, 40 * k, st(w)),
         '<path d="M%g,%g L%g,%g" %s/>' % (cx - 245 * k, base - 130 * k, cx + 245 * k, base - 130 * k, st(26 * k, "#ffe3a3")),
         icing(cx - 262 * k, cx + 262 * k, base - 300 * k, 80 * k, 6, "#ff9ec7", w * 0.8),
         '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#f5f0e6" %s/>' % (cx - 180 * k, base - 500 * k, 360 * k, 200 * k, 36 * k, st(w)),
         icing(cx - 182 * k, cx + 182 * k, base - 500 * k, 70 * k, 4, "#7a3fc2", w * 0.8)]
    for i, dx in enumerate((-100, 0, 100)):
        x = cx + dx * k
        o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (
            x - 18 * k, base - 640 * k, 36 * k, 150 * k, 10 * k, ("#3d8bff", "#ffd23f", "#3fbf4f")[i], st(w * 0.6)))
        o.append('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="#ffb020" %s/>' % (
            x, base - 740 * k, x + 36 * k, base - 680 * k, x, base - 650 * k, x - 36 * k, base - 680 * k, x, base - 740 * k, st(w * 0.5)))
    for dx in (-150, 150):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#e5283a" %s/>' % (cx + dx * k, base - 320 * k, 30 * k, st(w * 0.6)))
    for dx, dy, col in ((-190, 70, "#ffd23f"), (-60, 50, "#3d8bff"), (70, 80, "#ffffff"), (190, 55, "#3fbf4f"), (0, 110, "#ff6f91")):
        x, y = cx + dx * k, base - 170 * k - dy * k * 0.3
        o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" transform="rotate(30 %g %g)"/>' % (
            x, y - 90 * k, 34 * k, 12 * k, 6 * k, col, x, y - 90 * k))
    return "\n".join(o)


def cake_prop():
    return '<ellipse cx="500" cy="1385" rx="320" ry="18" fill="#000000" opacity="0.14"/>\n' + cake()


# ---------------------------------------------------------------- scenery
SINK_Y = 630      # counter top of the wash stand (frame pixels); the soap dish sits on it
SOAP_X = 790      # the soap dish: frame 2's drop point


def soap_dish(x=SOAP_X, y=SINK_Y):
    return ('<path d="M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" fill="#bfe7f2" %s/>' % (
        x - 66, y - 16, x - 60, y, x - 40, y, x + 40, y, x + 60, y, x + 66, y - 16, st(5)) +
        '<path d="M%g,%g L%g,%g" %s opacity="0.8"/>' % (x - 48, y - 10, x + 20, y - 10, st(3, "#ffffff")))


def tap(x, y, h=62):
    """Chrome tap standing on the counter at (x, y), spout pointing left over the basin."""
    return "\n".join([
        '<path d="M%g,%g L%g,%g Q%g,%g %g,%g L%g,%g" fill="none" %s/>' % (x, y, x, y - h, x, y - h - 22, x - 24, y - h - 22, x - 44, y - h - 22, st(26)),
        '<path d="M%g,%g L%g,%g Q%g,%g %g,%g L%g,%g" fill="none" %s/>' % (x, y, x, y - h, x, y - h - 22, x - 24, y - h - 22, x - 44, y - h - 22, st(14, "#dfe7ef")),
        '<rect x="%g" y="%g" width="14" height="16" rx="3" fill="#dfe7ef" %s/>' % (x - 52, y - h - 24, st(4)),
        '<rect x="%g" y="%g" width="40" height="14" rx="6" fill="#e5283a" %s/>' % (x - 2, y - h + 6, st(4)),
        '<path d="M%g,%g L%g,%g" %s/>' % (x - 4, y - 30, x - 4, y - 8, st(4, "#ffffff"))])


def basin(cx, y=SINK_Y, half=70):
    """A round vessel basin standing on the counter top at y."""
    return "\n".join([
        '<path d="M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" fill="#ffffff" %s/>' % (
            cx - half, y - 24, cx - half + 6, y, cx - half + 30, y, cx + half - 30, y, cx + half - 6, y, cx + half, y - 24, st(5)),
        '<ellipse cx="%g" cy="%g" rx="%g" ry="10" fill="#dbeef6" %s/>' % (cx, y - 24, half, st(5)),
        '<path d="M%g,%g Q%g,%g %g,%g" fill="none" %s opacity="0.7"/>' % (cx - half + 16, y - 14, cx - half + 20, y - 4, cx - half + 40, y - 3, st(4, "#ffffff"))])


def wash_stand(x0, x1, basin_x, mirror=True, cabinet_color="#8fd0e3", half=70):
    """A wash stand: cabinet from x0 to x1 under a counter at SINK_Y, a basin, its tap and a mirror."""
    y = SINK_Y
    o = []
    if mirror:
        o.append('<rect x="%g" y="%g" width="140" height="190" rx="60" fill="#f3c46b" %s/>' % (basin_x - 70, y - 300, st(6)))
        o.append('<rect x="%g" y="%g" width="112" height="162" rx="48" fill="#cfeaf5" %s/>' % (basin_x - 56, y - 286, st(5)))
        o.append('<path d="M%g,%g L%g,%g M%g,%g L%g,%g" %s opacity="0.8"/>' % (
            basin_x - 30, y - 190, basin_x + 10, y - 250, basin_x - 15, y - 160, basin_x + 30, y - 220, st(8, "#ffffff")))
    o.append('<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="%s" %s/>' % (x0, y + 6, x1 - x0, 88, cabinet_color, st(6)))
    n = max(1, int((x1 - x0) // 110))
    dw = (x1 - x0 - 16) / float(n)
    for i in range(n):
        dx = x0 + 8 + i * dw
        o.append('<rect x="%.1f" y="%g" width="%.1f" height="70" rx="6" fill="none" %s opacity="0.9"/>' % (dx + 4, y + 15, dw - 8, st(4, "#5c9fb4")))
        o.append('<circle cx="%.1f" cy="%g" r="6" fill="#f3c46b" %s/>' % (dx + dw / 2, y + 30, st(4)))
    o.append('<rect x="%g" y="%g" width="%g" height="20" rx="6" fill="#ffffff" %s/>' % (x0 - 12, y - 12, x1 - x0 + 24, st(6)))
    o.append('<path d="M%g,%g L%g,%g" %s opacity="0.18"/>' % (x0, y + 14, x1, y + 14, st(8, "#000000")))
    o.append(tap(basin_x + 22, y - 20))
    o.append(basin(basin_x, half=half))
    return "\n".join(o)


def window(x, y, w, h):
    o = ['<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="#ffffff" %s/>' % (x - 12, y - 12, w + 24, h + 24, st(6)),
         '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#sky)" %s/>' % (x, y, w, h, st(5)),
         cloud(x + w * 0.35, y + h * 0.42, 0.55),
         '<path d="M%g,%g Q%g,%g %g,%g L%g,%g Z" fill="#a6dc78" %s/>' % (x, y + h * 0.8, x + w * 0.5, y + h * 0.6, x + w, y + h * 0.78, x + w, y + h, st(4, "#87c25e")),
         '<path d="M%g,%g L%g,%g M%g,%g L%g,%g" %s/>' % (x + w / 2, y, x + w / 2, y + h, x, y + h / 2, x + w, y + h / 2, st(10, "#ffffff")),
         '<rect x="%g" y="%g" width="%g" height="%g" fill="none" %s/>' % (x, y, w, h, st(5)),
         '<rect x="%g" y="%g" width="%g" height="18" rx="6" fill="#f6e7d2" %s/>' % (x - 24, y + h + 8, w + 48, st(5))]
    # curtains tied back at both sides
    for side in (-1, 1):
        ex = x - 30 if side < 0 else x + w + 30
        ix = x + 30 if side < 0 else x + w - 30
        o.append('<path d="M%g,%g L%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="#ff6f91" %s/>' % (
            ex, y - 30, ix, y - 30, ix - side * 10, y + h * 0.5, ex + side * 4, y + h * 0.62, ex - side * 8, y + h + 20, ex, y + h + 30, st(5)))
        o.append('<path d="M%g,%g L%g,%g" %s/>' % (ex - side * 2, y + h * 0.55, ix - side * 22, y + h * 0.52, st(8, "#ffd23f")))
    o.append('<rect x="%g" y="%g" width="%g" height="16" rx="8" fill="#a0643a" %s/>' % (x - 60, y - 44, w + 120, st(5)))
    return "\n".join(o)


def floor_lamp(x, y):
    return "\n".join([
        '<ellipse cx="%g" cy="%g" rx="42" ry="10" fill="#3c4a5a" %s/>' % (x, y, st(5)),
        '<rect x="%g" y="%g" width="12" height="%g" fill="#3c4a5a" %s/>' % (x - 6, y - 300, 300, st(5)),
        '<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#ffe680" %s/>' % (x - 60, y - 290, x + 60, y - 290, x + 38, y - 380, x - 38, y - 380, st(6)),
        '<path d="M%g,%g L%g,%g" %s opacity="0.6"/>' % (x - 20, y - 370, x - 34, y - 300, st(6, "#ffffff")),
        ])


def sofa(x0, x1, y):
    """A sofa standing on the floor at y, from x0 to x1."""
    o = ['<ellipse cx="%g" cy="%g" rx="%g" ry="12" fill="#000000" opacity="0.15"/>' % ((x0 + x1) / 2, y, (x1 - x0) / 2 + 10),
         '<rect x="%g" y="%g" width="%g" height="150" rx="40" fill="#2f9e90" %s/>' % (x0 + 20, y - 210, x1 - x0 - 40, st(6))]
    cw = (x1 - x0 - 100) / 2.0
    for i in range(2):
        cx = x0 + 50 + i * cw
        o.append('<rect x="%.1f" y="%g" width="%.1f" height="110" rx="30" fill="#3fb7a8" %s/>' % (cx + 4, y - 200, cw - 8, st(5)))
        o.append('<rect x="%.1f" y="%g" width="%.1f" height="50" rx="18" fill="#3fb7a8" %s/>' % (cx + 2, y - 110, cw - 4, st(5)))
    o.append('<rect x="%g" y="%g" width="%g" height="50" rx="14" fill="#2f9e90" %s/>' % (x0 + 30, y - 65, x1 - x0 - 60, st(6)))
    for x in (x0, x1 - 70):
        o.append('<rect x="%g" y="%g" width="70" height="150" rx="30" fill="#2f9e90" %s/>' % (x, y - 160, st(6)))
        o.append('<path d="M%g,%g L%g,%g" %s opacity="0.35"/>' % (x + 18, y - 135, x + 18, y - 60, st(8, "#ffffff")))
    for x in (x0 + 30, x1 - 40):
        o.append('<rect x="%g" y="%g" width="12" height="16" fill="#6b4a36" %s/>' % (x, y - 14, st(4)))
    # cushions
    o.append('<rect x="%g" y="%g" width="80" height="70" rx="20" fill="#ffd23f" transform="rotate(-12 %g %g)" %s/>' % (x0 + 70, y - 185, x0 + 110, y - 150, st(5)))
    o.append('<rect x="%g" y="%g" width="80" height="70" rx="20" fill="#ff8fb1" transform="rotate(10 %g %g)" %s/>' % (x1 - 150, y - 185, x1 - 110, y - 150, st(5)))
    return "\n".join(o)


def living_room():
    o = ['<rect x="17" y="17" width="966" height="600" fill="#ffe3b8"/>']
    for x in range(40, 983, 64):
        o.append('<rect x="%d" y="17" width="26" height="600" fill="#ffedcf"/>' % x)
    # tiled splashback of the wash corner
    o.append('<rect x="700" y="350" width="283" height="270" fill="#d6f1f7"/>')
    for yy in range(350, 620, 45):
        o.append('<path d="M700,%d L983,%d" %s/>' % (yy, yy, st(3, "#a9d9e6")))
    for xx in range(700, 983, 45):
        o.append('<path d="M%d,350 L%d,620" %s/>' % (xx, xx, st(3, "#a9d9e6")))
    o.append('<path d="M700,350 L983,350 M700,350 L700,620" fill="none" %s/>' % st(5, "#a9d9e6"))
    # floor boards and skirting
    o.append('<rect x="17" y="610" width="966" height="133" fill="#d99a5b"/>')
    for yy in (645, 690):
        o.append('<path d="M17,%d L983,%d" %s/>' % (yy, yy, st(3, "#bf7f44")))
    for i, yy in enumerate((610, 645, 690)):
        for xx in range(60 + i * 70, 983, 210):
            o.append('<path d="M%d,%d L%d,%d" %s/>' % (xx, yy, xx, yy + (35 if yy < 690 else 53), st(3, "#bf7f44")))
    o.append('<rect x="17" y="598" width="966" height="16" fill="#f6e7d2" %s/>' % st(5))
    o.append(window(150, 140, 200, 190))
    # framed picture over the sofa
    o.append('<rect x="430" y="150" width="170" height="125" rx="8" fill="#a0643a" %s/>' % st(6))
    o.append('<rect x="446" y="166" width="138" height="93" fill="#bfe8ff" %s/>' % st(4))
    o.append('<path d="M446,259 L495,200 L525,235 L548,212 L584,259 Z" fill="#6cc04a" %s/>' % st(4))
    o.append('<circle cx="555" cy="190" r="13" fill="#ffd23f" %s/>' % st(4))
    o.append(sofa(390, 690, 612))
    o.append(floor_lamp(75, 612))
    # pot plant on the window sill
    o.append('<path d="M300,356 L292,318 L332,318 L324,356 Z" fill="#e2744a" %s/>' % st(5))
    for dx in (-22, -8, 8, 22):
        o.append('<path d="M312,318 Q%g,%g %g,%g" fill="none" %s/>' % (312 + dx, 290, 312 + dx * 1.6, 272, st(10 + 10)))
        o.append('<path d="M312,318 Q%g,%g %g,%g" fill="none" %s/>' % (312 + dx, 290, 312 + dx * 1.6, 272, st(10, "#4aa63a")))
    # rug in front of the sofa
    o.append('<ellipse cx="470" cy="695" rx="360" ry="40" fill="#8b5cf6" %s/>' % st(5))
    o.append('<ellipse cx="470" cy="695" rx="310" ry="26" fill="none" stroke="#c6b0ff" stroke-width="5" stroke-dasharray="14 10"/>')
    # the wash corner: wash stand, towel ring, shelf
    o.append(wash_stand(735, 975, 910, half=58))
    o.append(soap_dish())
    o.append('<circle cx="745" cy="440" r="22" fill="none" %s/>' % st(8, "#c0c8d4"))
    o.append('<path d="M722,450 L768,450 L775,540 L715,540 Z" fill="#ffb020" %s/>' % st(5))
    o.append('<path d="M722,520 L770,520" %s/>' % st(5, "#ffffff"))
    return "\n".join(o)


def bathroom():
    y = SINK_Y
    o = ['<rect x="17" y="17" width="966" height="610" fill="#c9eef5"/>']
    for yy in range(47, 620, 60):
        o.append('<path d="M17,%d L983,%d" %s/>' % (yy, yy, st(3, "#9fd6e2")))
    for xx in range(47, 983, 60):
        o.append('<path d="M%d,17 L%d,620" %s/>' % (xx, xx, st(3, "#9fd6e2")))
    o.append('<rect x="17" y="400" width="966" height="30" fill="#3fb7a8" %s/>' % st(4, "#2f9e90"))
    # floor: chequered tiles
    o.append('<rect x="17" y="620" width="966" height="123" fill="#fff4e0"/>')
    for row, yy in enumerate((620, 660, 700)):
        for i, xx in enumerate(range(17, 983, 60)):
            if (i + row) % 2 == 0:
                o.append('<rect x="%d" y="%d" width="60" height="%d" fill="#f2c98f"/>' % (xx, yy, 40 if yy < 700 else 43))
    o.append('<rect x="17" y="612" width="966" height="14" fill="#ffffff" %s/>' % st(5))
    # bath tub with a shower curtain
    o.append('<path d="M40,90 L350,90" %s/>' % st(12, "#8d9aab"))
    o.append('<path d="M17,505 L330,505 L318,590 Q310,620 280,620 L60,620 Q30,620 24,590 Z" fill="#ffffff" %s/>' % st(6))
    o.append('<rect x="17" y="490" width="325" height="24" rx="12" fill="#ffffff" %s/>' % st(6))
    o.append('<path d="M50,620 L44,650 M290,620 L296,650" %s/>' % st(14, "#f3c46b"))
    o.append('<path d="M240,440 L240,400 Q240,380 262,380 L300,380" fill="none" %s/>' % st(14))
    o.append('<path d="M240,440 L240,400 Q240,380 262,380 L300,380" fill="none" %s/>' % st(7, "#dfe7ef"))
    o.append('<path d="M25,95 L150,95 Q140,300 160,480 L25,480 Z" fill="#ff8fb1" %s/>' % st(6))
    o.append('<path d="M65,100 Q58,290 70,478 M108,100 Q100,290 115,478" fill="none" %s opacity="0.6"/>' % st(5, "#e0608a"))
    for x in (40, 80, 120, 145):
        o.append('<circle cx="%d" cy="92" r="8" fill="#dfe7ef" %s/>' % (x, st(4)))
    # a rubber duck on the tub's rim
    o.append('<ellipse cx="270" cy="478" rx="30" ry="18" fill="#ffd23f" %s/>' % st(5))
    o.append('<circle cx="288" cy="455" r="15" fill="#ffd23f" %s/>' % st(5))
    o.append('<path d="M302,455 L316,460 L302,466 Z" fill="#ff8a3d" %s/>' % st(3))
    o.append('<circle cx="292" cy="451" r="3" fill="%s"/>' % INK)
    # towel on a ring
    o.append('<circle cx="420" cy="255" r="26" fill="none" %s/>' % st(8, "#c0c8d4"))
    o.append('<path d="M392,268 L448,268 L456,400 L384,400 Z" fill="#ffb020" %s/>' % st(5))
    o.append('<path d="M388,370 L452,370 M388,385 L454,385" %s/>' % st(4, "#ffffff"))
    # bath mat where you stand at the basin
    o.append('<rect x="320" y="690" width="170" height="36" rx="14" fill="#8b5cf6" %s/>' % st(5))
    o.append('<rect x="332" y="698" width="146" height="20" rx="8" fill="none" stroke="#c6b0ff" stroke-width="4" stroke-dasharray="10 8"/>')
    # the wash stand
    o.append(wash_stand(500, 975, 575, cabinet_color="#ffb38a"))
    o.append(soap_dish())
    # toothbrush mug
    o.append('<path d="M880,%d L872,%d L928,%d L920,%d Z" fill="#3d8bff" %s/>' % (y - 8, y - 70, y - 70, y - 8, st(5)))
    o.append('<path d="M888,%d L878,%d M910,%d L922,%d" %s/>' % (y - 70, y - 120, y - 70, y - 116, st(8)))
    o.append('<rect x="868" y="%d" width="18" height="18" rx="5" fill="#3fbf4f" %s/>' % (y - 136, st(4)))
    o.append('<rect x="914" y="%d" width="18" height="18" rx="5" fill="#ff6f91" %s/>' % (y - 132, st(4)))
    # shelf with bottles
    o.append('<rect x="760" y="330" width="190" height="14" rx="5" fill="#ffffff" %s/>' % st(5))
    o.append('<rect x="780" y="270" width="40" height="60" rx="10" fill="#3fbf4f" %s/>' % st(5))
    o.append('<rect x="790" y="252" width="20" height="20" rx="4" fill="#ffffff" %s/>' % st(4))
    o.append('<rect x="840" y="285" width="36" height="45" rx="8" fill="#ff6f91" %s/>' % st(5))
    o.append('<path d="M895,330 L905,262 L935,262 L945,330 Z" fill="#ffd23f" %s/>' % st(5))
    return "\n".join(o)


# ---------------------------------------------------------------- story moments
def sneeze_burst(x, y):
    """The ATCHOO: a jagged burst of spray from the mouth at (x, y) going right, with spit drops and
    exclamation marks."""
    o = []
    pts = []
    for i in range(17):
        a = math.radians(-80 + i * 10)
        r = 118 if i % 2 == 0 else 72
        pts.append("%.1f,%.1f" % (x + 40 + r * math.cos(a) * 1.25, y - 20 + r * math.sin(a)))
    o.append('<polygon points="%s %g,%g" fill="#fff6a8" %s/>' % (" ".join(pts), x, y, st(6)))
    for i, (dx, dy) in enumerate(((60, -30), (80, 10), (70, 45))):
        o.append('<path d="M%g,%g L%g,%g" %s/>' % (x + 12, y + dy * 0.3, x + dx + 70, y + dy, st(6, "#7fc7e8")))
    for dx, dy, r in ((130, -60, 8), (150, 30, 10), (105, 70, 7), (175, -15, 6), (95, -85, 6)):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#9fdcff" %s/>' % (x + dx, y + dy, r, st(4)))
    # three "!" marks, no lettering
    for dx, dy, rot in ((40, -175, -18), (95, -185, 0), (150, -170, 18)):
        o.append('<g transform="translate(%g,%g) rotate(%g)">' % (x + dx, y + dy, rot) +
                 '<path d="M-9,-30 L9,-30 L5,10 L-5,10 Z" fill="#e5283a" %s/>' % st(4) +
                 '<circle cx="0" cy="24" r="7" fill="#e5283a" %s/></g>' % st(4))
    return "\n".join(o)


def motion_lines(pts, color="#ffffff", w=6):
    return "\n".join('<path d="M%g,%g L%g,%g" %s opacity="0.85"/>' % (x1, y1, x2, y2, st(w, color)) for x1, y1, x2, y2 in pts)


def man_washing(kind="happy"):
    """The man at the basin: front arm stretched to the tap, foam on his hands."""
    o = [person("Man", kind, "stand", "up"),
         tube("M700,900 Q780,860 860,850", MAN["shirt2"], 80),
         '<circle cx="880" cy="845" r="50" fill="%s" %s/>' % (MAN["skin"], st(CW))]
    return "\n".join(o)


def foam(x, y, s=1.0):
    o = []
    for dx, dy, r in ((-18, 4, 20), (6, -10, 24), (26, 6, 18), (0, 14, 18), (-30, -14, 12), (34, -16, 12)):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" %s/>' % (x + dx * s, y + dy * s, r * s, st(4, "#5aa9d6")))
    return "\n".join(o)


def scared_scene():
    o = [living_room()]
    o.append(place(person("Man", "sneeze"), 330, 690, S))
    o.append(sneeze_burst(376, 560))
    # the grinning virus rides the sneeze; its little friends spread round the room
    o.append(virus("grin", 590, 500, 52, 6))
    o.append(motion_lines([(505, 470, 470, 460), (500, 505, 460, 505), (510, 540, 472, 552)], "#7fc7e8"))
    for x, y, r in ((470, 330, 24), (650, 370, 20), (600, 250, 16), (720, 290, 18), (230, 300, 16), (410, 420, 14)):
        o.append(virus("grin", x, y, r, 4))
    return "\n".join(o)


def finish_scene():
    y = SINK_Y
    o = [bathroom()]
    # water running over his hands, foam and bubbles everywhere
    o.append('<path d="M531,%d L527,%d" %s opacity="0.9"/>' % (y - 100, y - 45, st(10, "#6cc6ff")))
    o.append(place(man_washing("happy"), 430, 712, S))
    o.append(foam(530, y - 52, 1.1))
    o.append(place(soap_prop(), SOAP_X, y, S))
    for x, y2, r in ((610, 520, 26), (560, 460, 20), (500, 400, 30), (420, 330, 22), (360, 260, 34), (470, 250, 18),
                     (300, 380, 16), (640, 430, 14), (560, 330, 16), (700, 560, 18), (760, 470, 22), (680, 360, 12)):
        o.append(bubble(x, y2, r, 5))
    # the virus flees, scared, out of the top left corner
    o.append(motion_lines([(275, 210, 320, 230), (280, 245, 330, 265), (265, 280, 310, 305)], "#ffffff", 7))
    o.append(virus("scared", 195, 235, 52, 6))
    o.append('<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(300, 180, 22, 9, 8), st(4)))
    o.append('<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(640, 250, 18, 7, 8), st(4)))
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d3f3ff"/><stop offset="1" stop-color="#fff3d6"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg)" %s/>' % st(6)]
    o += card_rays(cy=230, r=236, opacity=0.5)
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    o.append('<path d="M10,430 Q256,400 502,430 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#f2c98f" %s/>' % st(5, "#d9a867"))
    # the man holds the soap up high; the virus runs off
    o.append(place(person("Man", "happy", "stand", "up"), 200, 470, 0.3))
    o.append('<g transform="translate(298,318) rotate(-8) scale(0.17) translate(-500,-1390)">%s</g>' % soap_bar())
    o.append('<circle cx="287" cy="314" r="14" fill="%s" %s/>' % (MAN["skin"], st(CW * 0.3)))
    for x, y, r in ((300, 240, 22), (345, 205, 16), (262, 200, 13), (392, 250, 28), (330, 150, 18), (400, 120, 12), (250, 140, 10)):
        o.append(bubble(x, y, r, 4))
    o.append(motion_lines([(370, 330, 330, 340), (372, 365, 326, 370), (366, 398, 330, 404)], "#ffffff", 5))
    o.append(virus("scared", 420, 370, 44, 5))
    o += [heart(120, 90, 24), heart(80, 140, 14, "#ff8fab")]
    return svg(512, 512, "\n".join(o))


def build():
    write_character("Man")
    write_character("Doctor")
    write_prop("Virus", virus_prop(),
               '<g transform="translate(500,500) scale(0.85) translate(-500,-960)">%s</g>' % virus("grin"), "#e4f7c8")
    write_prop("Soap", soap_prop(), soap_badge(), "#ffe0ef")
    write_prop("Cake", cake_prop(),
               '<g transform="translate(500,480) scale(0.8) translate(-500,370)">%s</g>' % cake(base=0), "#fff0c4")
    write("level7/frame1.svg", panel_frame(living_room()))
    write("level7/scared.svg", panel_frame(scared_scene()))
    write("level7/frame2.svg", panel_frame(bathroom(), dim=True))
    write("level7/finish.svg", panel_frame(finish_scene()))
    write("level7/finish512.svg", finish512())


LEVEL = {
    "characters": {"Man": 8, "Doctor": 10},
    "props": {"Virus": {"layer": 12, "box": (800, 820)},
              "Soap": {"layer": 15, "box": (600, 560)},
              "Cake": {"layer": 11, "box": (660, 760)}},
    "tray": ["Man", "Virus", "Soap", "Doctor", "Cake"],
    "frames": [
        {"picture": "frame1.svg", "points": {"1": (330, 690), "2": (670, 690)},
         "areas": {"1": (17, 380, 500, 743), "2": (500, 380, 983, 743)}},
        # the soap dish on the wash stand's counter, free in both the bathroom and the sneeze picture
        {"picture": "frame2.svg", "points": {"2": (SOAP_X, SINK_Y)},
         "areas": {"2": (450, 220, 983, 743)}},
    ],
    "pictures": {"scared": "scared.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
