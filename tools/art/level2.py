"""Level 2, "Cheating Husband": a candle-lit table for two in a restaurant. The husband dines with
his girlfriend (or, dully, with his wife); then the wife bursts in through the door.

Every restaurant picture keeps the entrance door at the left with free floor in front of it (where
the wife is dropped in frame 2) and the table with the couple centre-right."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)

S = 0.183          # a placed piece's scale in frame-art pixels
FLOOR = 560        # where the back wall meets the floor
TX, TW = 600, 290  # the table's centre and width
TTOP = 622         # the table top surface
SEAT = (420, 780)  # where the two diners sit (frame 1's drop points)
DOOR = 190         # where the wife comes in (frame 2's drop point)


# ---------------------------------------------------------------- the cast
def _husband_hair(c):
    return "\n".join([
        '<path d="M186,610 C130,320 300,170 520,172 C710,176 852,276 842,446 C800,440 744,404 706,352 '
        'C640,392 520,398 418,366 C366,404 346,474 350,560 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M640,215 Q600,300 440,352" fill="none" %s/>' % st(CW * 0.55),
        '<path d="M300,300 Q360,230 450,212" fill="none" %s opacity="0.35"/>' % st(CW * 0.8, "#ffffff")])


def _suit(c):
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
         # white shirt in the open front, lapels either side
         '<path d="M470,856 L655,856 L565,1010 Z" fill="#ffffff" %s/>' % st(CW * 0.7),
         '<path d="M470,856 L520,930 L495,945 L565,1010" fill="none" %s/>' % st(CW * 0.6),
         '<path d="M655,856 L615,930 L640,945 L565,1010" fill="none" %s/>' % st(CW * 0.6),
         # tie
         '<path d="M545,870 L585,870 L578,900 L552,900 Z" fill="#d62839" %s/>' % st(CW * 0.55),
         '<path d="M552,900 L578,900 L592,1030 L565,1062 L538,1030 Z" fill="#e5283a" %s/>' % st(CW * 0.55),
         '<path d="M548,960 L584,940 M545,1000 L588,978" fill="none" %s/>' % st(CW * 0.35, "#ff8a8a"),
         # buttons and pocket square
         '<circle cx="565" cy="1100" r="16" fill="#1e2540" %s/>' % st(8),
         '<circle cx="565" cy="1145" r="16" fill="#1e2540" %s/>' % st(8),
         '<path d="M385,940 L455,940" %s/>' % st(CW * 0.5),
         '<path d="M392,940 L405,905 L420,925 L435,900 L448,940 Z" fill="#ffffff" %s/>' % st(CW * 0.4)]
    return "\n".join(o)


def _gf_hair(c):
    return "\n".join([
        '<path d="M186,650 C110,320 300,150 540,160 C760,170 880,310 852,480 C826,440 796,410 764,392 '
        'C726,452 640,440 600,370 C560,430 450,452 376,428 C340,484 330,552 342,610 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M600,372 C610,300 560,250 480,240 M764,392 C770,330 740,280 680,260" fill="none" %s/>' % st(CW * 0.5),
        '<path d="M280,320 Q340,230 440,205" fill="none" %s opacity="0.4"/>' % st(CW * 0.9, "#ffffff")])


def _gf_extra(c, kind):
    o = []
    # drop earring
    o.append('<path d="M330,640 L330,670" %s/>' % st(CW * 0.45))
    o.append('<circle cx="330" cy="690" r="24" fill="#ffd23f" %s/>' % st(CW * 0.55))
    # lashes on both eyes
    ey = 510 if kind not in ("sad", "angry") else 520
    for ex in (560, 720):
        o.append('<path d="M%d,%d L%d,%d M%d,%d L%d,%d" fill="none" %s/>' % (
            ex + 26, ey - 36, ex + 52, ey - 60, ex + 4, ey - 44, ex + 14, ey - 74, st(CW * 0.5)))
    return "\n".join(o)


def _gf_back(c, pose):
    # extra curls of the long hair, behind the shoulders
    return '<path d="M240,760 C160,860 180,1000 270,1040 C340,1070 400,1020 380,960 C440,990 470,930 430,880 Z" fill="%s" %s/>' % (
        c["hair"], st(CW))


def _red_dress(c):
    o = ['<rect x="380" y="830" width="240" height="90" fill="%s" %s/>' % (c["skin"], st(CW)),
         '<path d="M350,910 Q420,870 500,905 Q580,870 650,910 L660,1060 L742,1200 Q748,1228 716,1228 L284,1228 '
         'Q252,1228 258,1200 L340,1060 Z" fill="%s" %s/>' % (c["shirt"], st(CW)),
         '<path d="M345,1060 Q500,1085 655,1060" fill="none" %s/>' % st(CW * 0.6, "#b81d2e"),
         '<path d="M610,1090 L680,1215" fill="none" %s/>' % st(CW * 0.5, "#b81d2e"),
         # necklace
         '<path d="M430,865 Q500,905 570,865" fill="none" %s/>' % st(10, "#ffd23f"),
         '<circle cx="500" cy="893" r="16" fill="#ffd23f" %s/>' % st(8)]
    for x, y, r in ((420, 990, 16), (600, 1140, 20), (380, 1160, 12), (560, 980, 10)):
        o.append('<polygon points="%s" fill="#ffffff" opacity="0.8"/>' % star_points(x, y, r, r * 0.35, 4))
    return "\n".join(o)


def _wife_hair(c):
    return "\n".join([
        '<circle cx="335" cy="225" r="118" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M290,170 Q340,140 390,175 M270,230 Q330,200 400,235" fill="none" %s/>' % st(CW * 0.45),
        '<path d="M186,600 C150,320 320,190 520,188 C710,190 834,290 832,450 C770,370 620,330 500,346 '
        'C420,356 362,424 352,560 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M420,240 Q360,300 340,400 M560,215 Q470,260 420,340" fill="none" %s/>' % st(CW * 0.45),
        # hair band on the bun
        '<path d="M380,300 Q430,270 440,220" fill="none" %s/>' % st(CW + 30),
        '<path d="M380,300 Q430,270 440,220" fill="none" %s/>' % st(30, "#4fa3d9")])


def _cardigan(c):
    o = [  # skirt under the cardigan
        '<path d="M345,1110 L655,1110 L722,1262 Q726,1284 700,1284 L300,1284 Q274,1284 278,1262 Z" fill="#7b4a8c" %s/>' % st(CW),
        '<path d="M330,1230 L670,1230" fill="none" %s opacity="0.5"/>' % st(16, "#ffffff"),
        '<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
        # blouse in the open front with a round collar
        '<path d="M490,856 L640,856 L600,1175 L530,1175 Z" fill="#fff6e6" %s/>' % st(CW * 0.7),
        '<path d="M490,860 Q520,920 565,880 Q610,920 640,860" fill="#ffffff" %s/>' % st(CW * 0.6),
        # knitted rib and buttons
        '<path d="M340,1150 L660,1150" fill="none" %s/>' % st(CW * 0.5),
        '<rect x="380" y="1040" width="80" height="70" rx="14" fill="%s" %s/>' % (c["shirt2"], st(CW * 0.6))]
    for y in (930, 1010, 1090):
        o.append('<circle cx="612" cy="%d" r="15" fill="#ffffff" %s/>' % (y, st(8)))
    return "\n".join(o)


def _pearls(c, pose, arm):
    return "\n".join('<circle cx="%g" cy="%g" r="13" fill="#ffffff" %s/>' % (
        500 + 75 * math.cos(math.radians(a)), 860 + 45 * math.sin(math.radians(a)), st(7))
        for a in range(20, 170, 25))


def _waiter_hair(c):
    return "\n".join([
        '<path d="M186,600 C140,320 320,178 530,180 C720,184 846,296 836,430 C760,380 640,350 520,356 '
        'C430,362 364,420 352,560 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M460,230 Q580,260 700,300 M400,280 Q520,300 640,330" fill="none" %s opacity="0.45"/>' % st(CW * 0.45, "#3c3c56"),
        '<path d="M600,196 Q580,290 520,356" fill="none" %s/>' % st(CW * 0.5)])


def _waiter_extra(c, kind):
    # thin curled moustache
    y = 618
    return '<path d="M600,%d Q630,%d 665,%d Q700,%d 730,%d Q760,%d 768,%d M600,%d Q588,%d 575,%d" fill="none" %s/>' % (
        y + 10, y - 22, y, y - 22, y + 6, y + 20, y - 6, y + 10, y + 20, y - 2, st(CW * 0.75))


def _waistcoat(c):
    return "\n".join([
        # long white apron from the waist
        '<path d="M335,1090 L665,1090 L690,1330 Q690,1350 668,1350 L332,1350 Q310,1350 310,1330 Z" fill="#ffffff" %s/>' % st(CW),
        '<path d="M500,1130 L500,1330" fill="none" %s opacity="0.25"/>' % st(12),
        '<rect x="325" y="850" width="350" height="260" rx="90" fill="#ffffff" %s/>' % st(CW),
        # black waistcoat open over the shirt
        '<path d="M345,880 Q380,852 470,852 L565,1040 L660,852 Q675,870 675,940 L675,1100 L565,1150 L325,1100 L325,940 Q325,900 345,880 Z" fill="%s" %s/>' % (
            c["shirt"], st(CW)),
        '<circle cx="600" cy="1060" r="13" fill="#d9d9e6" %s/>' % st(7),
        '<circle cx="590" cy="1110" r="13" fill="#d9d9e6" %s/>' % st(7),
        '<path d="M390,1000 L450,1000" fill="none" %s/>' % st(CW * 0.5, "#6a6a86"),
        # apron string
        '<path d="M325,1100 L675,1100" fill="none" %s/>' % st(CW * 0.8),
        # red bow tie
        '<path d="M565,885 L500,850 L500,925 Z M565,885 L630,850 L630,925 Z" fill="#e5283a" %s/>' % st(CW * 0.6),
        '<circle cx="565" cy="887" r="20" fill="#c01f30" %s/>' % st(CW * 0.55)])


def _towel(c, pose, arm):
    # a white towel folded over the forearm
    if arm == "down":
        d = "M640,1000 Q700,965 745,1010 L760,1190 Q730,1210 700,1195 L690,1060 Q670,1050 650,1060 Z"
        stripe = "M700,1170 L755,1165"
    else:
        d = "M690,905 Q740,880 775,930 L770,1090 Q740,1105 715,1090 L712,960 Q700,950 690,955 Z"
        stripe = "M717,1065 L768,1062"
    return '<path d="%s" fill="#f4f8ff" %s/><path d="%s" fill="none" %s/>' % (d, st(CW * 0.8), stripe, st(14, "#5fa8e8"))


PEOPLE["Husband"] = dict(skin="#f6c89a", shirt="#34426e", shirt2="#2a365c", pants="#2a365c", shoe="#3a2a22",
                         hair="#3b2a22", hair_style=_husband_hair, torso=_suit, ring="#c9d6ff")
PEOPLE["Girlfriend"] = dict(skin="#ffd9c0", shirt="#e5283a", shirt2="#ffd9c0", pants="#ffd9c0", shoe="#c4142c",
                            hair="#f7c948", hair_style=_gf_hair, long_hair=True, skirt=True, torso=_red_dress,
                            head_extra=_gf_extra, back_extra=_gf_back, ring="#ffc9cf")
PEOPLE["Wife"] = dict(skin="#f5c6a0", shirt="#e8a83a", shirt2="#d69328", pants="#f5c6a0", shoe="#6b3f22",
                      hair="#8a4b2a", hair_style=_wife_hair, skirt=True, torso=_cardigan, body_extra=_pearls,
                      ring="#ffe2a8")
PEOPLE["Waiter"] = dict(skin="#e4ab7c", shirt="#30304a", shirt2="#ffffff", pants="#2f2f40", shoe="#1f1f2a",
                        hair="#1e1e28", hair_style=_waiter_hair, torso=_waistcoat, head_extra=_waiter_extra,
                        body_extra=_towel, ring="#d5f2dc")


def _portrait(name, collar, shoulders=None):
    """Head and shoulders for a tray badge, with the clothes' collar drawn in; `shoulders` is the
    shoulders' colour when it is not the shirt's."""
    c = PEOPLE[name]
    y0 = 490 + math.sqrt(410 ** 2 - 300 ** 2)
    o = []
    if c.get("long_hair"):
        o.append('<path d="M225,400 C140,560 170,740 250,790 C310,830 380,790 380,730 L420,560 Z" fill="%s" %s/>' % (c["hair"], st(32)))
    o.append('<path d="M200,%g L200,800 Q200,690 330,690 L670,690 Q800,690 800,800 L800,%g A410,410 0 0 1 200,%g Z" fill="%s" %s/>' % (
        y0, y0, y0, shoulders or c["shirt"], st(32)))
    o.append(collar)
    o.append('<g transform="translate(500,470) scale(0.8) translate(-520,-540)">%s</g>' % head(name, badge_face(c)))
    return "\n".join(o)


BADGES["Husband"] = lambda: _portrait("Husband", "\n".join([
    '<path d="M420,692 L600,692 L510,850 Z" fill="#ffffff" %s/>' % st(26),
    '<path d="M490,730 L530,730 L545,860 L510,890 L475,860 Z" fill="#e5283a" %s/>' % st(22)]))
BADGES["Girlfriend"] = lambda: _portrait("Girlfriend", "\n".join([
    '<path d="M300,700 L700,700 L700,760 Q600,720 500,770 Q400,720 300,760 Z" fill="#ffd9c0"/>',
    '<path d="M300,760 Q400,720 500,770 Q600,720 700,760" fill="none" %s/>' % st(26),
    '<path d="M400,735 Q500,800 600,735" fill="none" %s/>' % st(12, "#ffd23f"),
    '<circle cx="500" cy="775" r="18" fill="#ffd23f" %s/>' % st(9)]))
BADGES["Wife"] = lambda: _portrait("Wife", "\n".join([
    '<path d="M430,692 L590,692 L560,900 L460,900 Z" fill="#fff6e6" %s/>' % st(24),
    '<path d="M430,700 Q460,770 510,730 Q560,770 590,700" fill="#ffffff" %s/>' % st(20),
    '<circle cx="600" cy="800" r="14" fill="#ffffff" %s/>' % st(8),
    '<circle cx="600" cy="850" r="14" fill="#ffffff" %s/>' % st(8)]))
# The waiter's white shirt and black waistcoat, unlike the husband's dark suit, tell the two apart
# in the tray.
BADGES["Waiter"] = lambda: _portrait("Waiter", "\n".join([
    '<path d="M330,700 L455,700 L510,845 L565,700 L670,700 L648,872 A410,410 0 0 1 352,872 Z" fill="%s" %s/>' % (
        PEOPLE["Waiter"]["shirt"], st(24)),
    '<circle cx="600" cy="800" r="12" fill="#d9d9e6" %s/>' % st(7),
    '<path d="M510,735 L440,700 L440,775 Z M510,735 L580,700 L580,775 Z" fill="#e5283a" %s/>' % st(20),
    '<circle cx="510" cy="737" r="20" fill="#c01f30" %s/>' % st(18),
    # the towel over his shoulder
    '<path d="M222,700 Q262,676 302,700 L296,838 Q262,850 232,836 Z" fill="#f4f8ff" %s/>' % st(20),
    '<path d="M236,810 L294,806" fill="none" %s/>' % st(12, "#5fa8e8")]), shoulders="#ffffff")


# ---------------------------------------------------------------- faces the shared kit has not got
def _shocked_face(scared=False):
    o = []
    for x in (560, 720):
        o.append('<circle cx="%d" cy="500" r="54" fill="#ffffff" %s/>' % (x, st(CW * 0.8)))
        o.append('<circle cx="%d" cy="508" r="17" fill="%s"/>' % (x + 8, INK))
        o.append('<path d="M%d,410 Q%d,372 %d,402" fill="none" %s/>' % (x - 45, x, x + 45, st(CW * 0.8)))
    if scared:
        o.append('<path d="M590,675 Q615,650 640,675 Q665,700 690,675 Q715,650 740,675" fill="none" %s/>' % st(CW * 0.8))
        for x in (600, 650, 700):
            o.append('<path d="M%d,260 L%d,350" fill="none" %s opacity="0.75"/>' % (x, x + 4, st(16, "#7b8cff")))
        o.append(sweat(830, 330, 1.2))
        o.append(sweat(230, 400, 1.0))
    else:
        o.append('<ellipse cx="662" cy="690" rx="40" ry="56" fill="#8a2332" %s/>' % st(CW * 0.8))
        o.append('<ellipse cx="662" cy="720" rx="22" ry="14" fill="#ff7b8a"/>')
    return "\n".join(o)


def _bored_face():
    o = []
    for x in (560, 720):
        o.append('<path d="M%d,512 A38,34 0 0 0 %d,512 Z" fill="%s"/>' % (x - 36, x + 36, INK))
        o.append('<path d="M%d,512 L%d,512" fill="none" %s/>' % (x - 46, x + 46, st(CW * 0.8)))
    o.append('<path d="M620,690 L705,684" fill="none" %s/>' % st(CW * 0.8))
    return "\n".join(o)


EXTRA_FACES = {"shocked": lambda: _shocked_face(), "scared": lambda: _shocked_face(True), "bored": _bored_face}


def figure(name, kind="idle", pose="stand", arm="down"):
    """A person of this level, also with the shocked, scared and bored faces."""
    if kind in EXTRA_FACES:
        return person(name, "blank", pose, arm) + "\n" + EXTRA_FACES[kind]()
    return person(name, kind, pose, arm)


def _grip(name):
    # the front hand again, over whatever it holds (arm "up")
    return '<circle cx="790" cy="880" r="46" fill="%s" %s/>' % (PEOPLE[name]["skin"], st(CW))


def rolling_pin(x, y, angle, s=1.0):
    return "\n".join([
        '<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (x, y, angle, s),
        '<rect x="-190" y="-17" width="380" height="34" rx="16" fill="#b8773f" %s/>' % st(26),
        '<rect x="-120" y="-40" width="240" height="80" rx="36" fill="#f0c288" %s/>' % st(30),
        '<path d="M-80,-20 L60,-20" fill="none" %s opacity="0.6"/>' % st(14, "#ffffff"),
        '<path d="M-40,10 L90,10" fill="none" %s opacity="0.25"/>' % st(10, "#8a5a2b"),
        '</g>'])


def wife_with_pin(kind="angry"):
    """The wife brandishing a rolling pin (figure canvas)."""
    o = [figure("Wife", kind, "stand", "up"), rolling_pin(924, 731, -48, 1.5), _grip("Wife")]
    # shaking lines by the pin
    o.append('<path d="M1060,430 Q1110,450 1130,500 M1100,370 Q1170,390 1190,460" fill="none" %s/>' % st(24))
    return "\n".join(o)


def husband_with_rose(kind="happy"):
    o = [figure("Husband", kind, "sit", "up"),
         '<path d="M780,900 Q880,840 940,730" fill="none" %s/>' % st(24, "#3f9a3a"),
         '<path d="M860,840 Q930,860 960,800 Q900,770 860,840 Z" fill="#5cbc45" %s/>' % st(16),
         '<path d="M890,700 L920,640 L960,680 L1000,640 L1010,710 Q1000,780 950,780 Q890,770 890,700 Z" fill="#e5283a" %s/>' % st(CW * 0.7),
         '<path d="M920,720 Q950,680 980,720 Q950,750 930,735" fill="none" %s/>' % st(14, "#a8182a"),
         _grip("Husband")]
    return "\n".join(o)


def gf_with_glass(kind="happy"):
    glass = "\n".join([
         '<path d="M795,900 L795,830" fill="none" %s/>' % st(16),
         '<path d="M735,700 L855,700 Q860,830 795,840 Q730,830 735,700 Z" fill="#ffffff" fill-opacity="0.6" %s/>' % st(16),
         '<path d="M738,760 L852,760 Q848,830 795,834 Q742,830 738,760 Z" fill="#9b1b3a"/>',
         '<path d="M755,720 Q752,770 768,800" fill="none" %s opacity="0.8"/>' % st(12, "#ffffff")])
    o = [figure("Girlfriend", kind, "sit", "up"),
         '<g transform="translate(795,880) rotate(20) scale(1.45) translate(-795,-880)">%s</g>' % glass, _grip("Girlfriend")]
    return "\n".join(o)


# ---------------------------------------------------------------- the restaurant
def _defs():
    return ('<defs><linearGradient id="night" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1f2b63"/>'
            '<stop offset="1" stop-color="#5a4c9c"/></linearGradient></defs>')


def clock(x, y):
    return "\n".join([
        '<circle cx="%d" cy="%d" r="40" fill="#fff8e6" %s/>' % (x, y, st(6)),
        '<circle cx="%d" cy="%d" r="32" fill="none" %s/>' % (x, y, st(3, "#d9b577")),
        '<path d="M%d,%d L%d,%d M%d,%d L%d,%d" fill="none" %s/>' % (x, y, x, y - 24, x, y, x + 17, y + 8, st(5)),
        '<circle cx="%d" cy="%d" r="5" fill="%s"/>' % (x, y, INK)])


def sconce(x, y):
    return "\n".join([
        '<circle cx="%d" cy="%d" r="55" fill="#ffe9a0" opacity="0.22"/>' % (x, y - 20),
        '<rect x="%d" y="%d" width="24" height="46" rx="8" fill="#d9a13a" %s/>' % (x - 12, y, st(5)),
        '<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#fff0b8" %s/>' % (x - 26, y, x + 26, y, x + 16, y - 44, x - 16, y - 44, st(5)),
        '<path d="M%d,%d L%d,%d" %s/>' % (x - 20, y - 10, x + 20, y - 10, st(4, "#f2c14e"))])


def window():
    o = [_defs(),
         '<path d="M440,400 L440,190 Q440,118 512,118 L708,118 Q780,118 780,190 L780,400 Z" fill="#7a4630" %s/>' % st(6),
         '<path d="M456,390 L456,196 Q456,134 518,134 L702,134 Q764,134 764,196 L764,390 Z" fill="url(#night)" %s/>' % st(5)]
    # moon and stars
    o.append('<circle cx="700" cy="185" r="26" fill="#fff3b0" %s/>' % st(4))
    o.append('<circle cx="690" cy="178" r="5" fill="#efdc8a"/><circle cx="708" cy="196" r="4" fill="#efdc8a"/>')
    for x, y, r in ((500, 170, 7), (560, 210, 5), (640, 160, 6), (600, 250, 4), (740, 250, 5), (520, 260, 4)):
        o.append('<polygon points="%s" fill="#fff6c4"/>' % star_points(x, y, r, r * 0.45))
    # city skyline with lit windows
    o.append('<path d="M456,390 L456,310 L490,310 L490,280 L530,280 L530,330 L560,330 L560,290 L585,270 L610,290 '
             'L610,320 L650,320 L650,262 L690,262 L690,305 L725,305 L725,285 L764,285 L764,390 Z" fill="#2a2f5e" %s/>' % st(4))
    for x, y in ((468, 325), (500, 295), (515, 340), (540, 345), (570, 305), (595, 300), (625, 340), (660, 280),
                 (672, 320), (700, 320), (735, 300), (748, 340), (470, 360), (630, 365), (705, 360)):
        o.append('<rect x="%d" y="%d" width="9" height="12" fill="#ffd86b"/>' % (x, y))
    # mullions and sill
    o.append('<path d="M610,134 L610,390 M456,265 L764,265" fill="none" %s/>' % st(10, "#7a4630"))
    o.append('<path d="M610,134 L610,390 M456,265 L764,265" fill="none" %s/>' % st(3, "#a86a45"))
    o.append('<rect x="430" y="392" width="360" height="20" rx="6" fill="#a86a45" %s/>' % st(5))
    # curtains on a brass rod, held back at the sides
    o.append('<rect x="410" y="104" width="400" height="12" rx="6" fill="#e0a93a" %s/>' % st(5))
    for side in (-1, 1):
        x0 = 610 + side * 190
        xin = 610 + side * 140
        o.append('<path d="M%d,112 L%d,112 Q%d,230 %d,300 Q%d,360 %d,440 L%d,440 Q%d,330 %d,112 Z" fill="#d23c4c" %s/>' % (
            x0 + side * 18, xin, xin + side * 10, x0 + side * 5, x0 - side * 10, x0 + side * 30,
            x0 + side * 18, x0 + side * 40, x0 + side * 18, st(6)))
        o.append('<path d="M%d,140 Q%d,240 %d,300" fill="none" %s/>' % (x0 + side * 8, xin + side * 25, x0 + side * 10, st(4, "#a8283a")))
        o.append('<ellipse cx="%d" cy="305" rx="16" ry="10" fill="#ffd23f" %s/>' % (x0 + side * 8, st(5)))
    # valance
    o.append('<path d="M420,112 L800,112 L800,150 Q770,175 737,150 Q705,175 673,150 Q641,175 610,150 Q578,175 546,150 '
             'Q514,175 483,150 Q451,175 420,150 Z" fill="#e24a5a" %s/>' % st(6))
    return "\n".join(o)


def painting(x, y):
    return "\n".join([
        '<rect x="%d" y="%d" width="136" height="104" rx="6" fill="#e0a93a" %s/>' % (x, y, st(6)),
        '<rect x="%d" y="%d" width="108" height="76" fill="#9fd8f0" %s/>' % (x + 14, y + 14, st(4)),
        '<path d="M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d L%d,%d L%d,%d Z" fill="#7cc35a" %s/>' % (
            x + 14, y + 70, x + 50, y + 40, x + 80, y + 62, x + 100, y + 50, x + 122, y + 58, x + 122, y + 90, x + 14, y + 90, st(3)),
        '<circle cx="%d" cy="%d" r="11" fill="#ffd23f" %s/>' % (x + 94, y + 34, st(3))])


def fairy_lights():
    o = ['<path d="M560,40 Q660,80 760,48 Q860,82 983,46" fill="none" %s/>' % st(4)]
    cols = ("#ffd23f", "#ff6f91", "#7fd0ff", "#a8ecc8")
    for i in range(11):
        t = i / 10.0
        x = 575 + t * 390
        seg = (x - 560) / 200.0
        y = 40 + 24 * math.sin(math.pi * (seg % 1.0)) + 6
        o.append('<circle cx="%.1f" cy="%.1f" r="16" fill="%s" opacity="0.25"/>' % (x, y + 8, cols[i % 4]))
        o.append('<ellipse cx="%.1f" cy="%.1f" rx="7" ry="10" fill="%s" %s/>' % (x, y + 8, cols[i % 4], st(3)))
    return "\n".join(o)


def plant(x, y):
    o = []
    for a, l in ((-62, 150), (-40, 180), (-15, 200), (12, 190), (36, 170), (60, 140), (-88, 110)):
        r = math.radians(a - 90)
        tx, ty = x + l * math.cos(r), y - 60 + l * math.sin(r)
        mx, my = x + 0.5 * l * math.cos(r) + 22, y - 60 + 0.5 * l * math.sin(r)
        o.append('<path d="M%d,%d Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %d,%d Z" fill="%s" %s/>' % (
            x, y - 60, mx, my - 10, tx, ty, mx - 44, my + 10, x, y - 60, "#4aa63a" if a % 2 else "#5cbc45", st(5)))
    o.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#d9774a" %s/>' % (x - 40, y - 70, x + 40, y - 70, x + 30, y, x - 30, y, st(6)))
    o.append('<rect x="%d" y="%d" width="92" height="18" rx="6" fill="#e88a5a" %s/>' % (x - 46, y - 80, st(6)))
    return "\n".join(o)


def door(state):
    """The entrance at the left: "closed", "ajar" (light in the gap) or "open" (flung back)."""
    o = ['<path d="M76,%d L76,350 A114,114 0 0 1 304,350 L304,%d Z" fill="#6e3b26" %s/>' % (FLOOR, FLOOR, st(6)),
         '<path d="M96,%d L96,352 A94,94 0 0 1 284,352 L284,%d Z" fill="url(#night)" %s/>' % (FLOOR, FLOOR, st(5))]
    if state != "closed":
        # the street outside: a lamp post and the kerb
        o.append('<path d="M96,500 L284,500 L284,%d L96,%d Z" fill="#5c5a78"/>' % (FLOOR, FLOOR))
        o.append('<rect x="232" y="360" width="10" height="140" fill="#3c4a5a" %s/>' % st(4))
        o.append('<circle cx="237" cy="352" r="34" fill="#ffe680" opacity="0.35"/>')
        o.append('<circle cx="237" cy="356" r="14" fill="#ffe680" %s/>' % st(4))
        o.append('<polygon points="%s" fill="#fff6c4"/>' % star_points(140, 320, 8, 3.5))
        o.append('<polygon points="%s" fill="#fff6c4"/>' % star_points(190, 290, 6, 2.7))
    if state == "closed":
        o.append('<path d="M100,%d L100,354 A90,90 0 0 1 280,354 L280,%d Z" fill="#b8703c" %s/>' % (FLOOR, FLOOR, st(6)))
        o.append('<path d="M128,350 A62,62 0 0 1 252,350 L252,392 L128,392 Z" fill="#bfe6ff" %s/>' % st(5))
        o.append('<path d="M190,290 L190,392 M128,350 L252,350" fill="none" %s/>' % st(5))
        o.append('<path d="M150,330 L170,310 M150,370 L190,330" fill="none" %s opacity="0.7"/>' % st(6, "#ffffff"))
        for y0 in (420, 488):
            o.append('<rect x="126" y="%d" width="128" height="52" rx="8" fill="#a5612f" %s/>' % (y0, st(4)))
        o.append('<circle cx="260" cy="468" r="11" fill="#ffd23f" %s/>' % st(5))
        o.append('<rect x="116" y="398" width="10" height="20" rx="3" fill="#ffd23f" %s/>' % st(3))
    elif state == "ajar":
        # leaf swung a little inwards; warm light in the gap
        o.append('<path d="M230,360 L284,360 L284,%d L230,%d Z" fill="#ffe9a0"/>' % (FLOOR, FLOOR))
        o.append('<path d="M100,%d L100,354 A70,90 0 0 1 230,330 L230,%d Z" fill="#b8703c" %s/>' % (FLOOR + 10, FLOOR, st(6)))
        o.append('<circle cx="214" cy="470" r="10" fill="#ffd23f" %s/>' % st(5))
        o.append('<path d="M120,520 L210,516 M120,430 L210,426" fill="none" %s/>' % st(4, "#8e5229"))
    else:
        # flung wide open against the wall, with a bang
        o.append('<path d="M96,352 L40,300 L40,%d L96,%d Z" fill="#b8703c" %s/>' % (FLOOR + 80, FLOOR, st(6)))
        o.append('<path d="M52,330 L84,352 L84,420 L52,410 Z" fill="#bfe6ff" %s/>' % st(4))
        o.append('<circle cx="50" cy="480" r="8" fill="#ffd23f" %s/>' % st(4))
        for d in ("M300,300 L330,275", "M310,350 L345,345", "M30,290 L18,260"):
            o.append('<path d="%s" fill="none" %s/>' % (d, st(7)))
    # bell above the door
    o.append('<path d="M190,220 L190,232" %s/>' % st(4))
    o.append('<path d="M174,254 Q174,232 190,232 Q206,232 206,254 Z" fill="#ffd23f" %s/>' % st(4))
    return "\n".join(o)


def chair(x, mirror=False, tipped=False):
    """A bistro chair whose sitter (feet at (x, 690)) faces the table; its back away from it."""
    body = "\n".join([
        '<rect x="-92" y="-180" width="28" height="140" rx="10" fill="#c23b4e" %s/>' % st(5),
        '<path d="M-100,-190 Q-78,-205 -56,-190 L-56,-38 L-100,-38 Z" fill="none" %s/>' % st(5),
        '<path d="M-98,-42 L-98,0 M34,-42 L34,0 M-78,-42 L-70,-6" fill="none" %s/>' % st(14),
        '<path d="M-98,-42 L-98,0 M34,-42 L34,0 M-78,-42 L-70,-6" fill="none" %s/>' % st(7, "#8a5233"),
        '<path d="M-100,-190 Q-78,-205 -56,-190" fill="none" %s/>' % st(16),
        '<path d="M-100,-190 Q-78,-205 -56,-190" fill="none" %s/>' % st(9, "#8a5233"),
        '<rect x="-108" y="-56" width="150" height="18" rx="7" fill="#a8653c" %s/>' % st(5),
        '<rect x="-100" y="-66" width="132" height="14" rx="6" fill="#d9485a" %s/>' % st(4)])
    if tipped:
        # fallen over backwards, legs in the air
        return '<g transform="translate(%g,690) rotate(-90) translate(105,0)">%s</g>' % (x + 50, body)
    return '<g transform="translate(%g,690) scale(%d,1)">%s</g>' % (x, -1 if mirror else 1, body)


def candle(x, lit=True, y=TTOP):
    o = []
    if lit:
        o.append('<circle cx="%d" cy="%d" r="30" fill="#ffe680" opacity="0.35"/>' % (x, y - 62))
    o.append('<ellipse cx="%d" cy="%d" rx="16" ry="5" fill="#e0a93a" %s/>' % (x, y - 2, st(4)))
    o.append('<rect x="%d" y="%d" width="12" height="46" rx="3" fill="#fff6e0" %s/>' % (x - 6, y - 48, st(4)))
    if lit:
        o.append('<path d="M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" fill="#ffb020" %s/>' % (
            x, y - 80, x + 12, y - 60, x, y - 52, x - 12, y - 60, x, y - 80, st(3)))
        o.append('<ellipse cx="%d" cy="%d" rx="3" ry="6" fill="#fff6c4"/>' % (x, y - 60))
    else:
        o.append('<path d="M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d" fill="none" %s opacity="0.6"/>' % (
            x, y - 52, x - 8, y - 64, x, y - 74, x + 8, y - 84, x, y - 96, st(4, "#b9b4c4")))
    return "\n".join(o)


def vase(x, wilted=False, y=TTOP):
    o = ['<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (x, y - 30, x + (18 if wilted else 2),
                                                             y - (70 if wilted else 88), x + (34 if wilted else 0),
                                                             y - (58 if wilted else 92), st(6, "#3f9a3a"))]
    if wilted:
        o.append('<circle cx="%d" cy="%d" r="11" fill="#c9a0b8" %s/>' % (x + 36, y - 50, st(4)))
    else:
        o.append('<path d="M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" fill="#5cbc45" %s/>' % (
            x, y - 60, x + 20, y - 66, x + 24, y - 80, x + 6, y - 76, x, y - 60, st(3)))
        o.append('<circle cx="%d" cy="%d" r="14" fill="#e5283a" %s/>' % (x, y - 100, st(4)))
        o.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (x - 6, y - 100, x, y - 108, x + 6, y - 100, st(3, "#a8182a")))
    o.append('<path d="M%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" fill="#9fd8f0" %s/>' % (
        x - 7, y - 40, x - 18, y - 14, x - 12, y, x + 12, y, x + 18, y - 14, x + 7, y - 40, st(4)))
    return "\n".join(o)


def plate(x, food=None, y=TTOP):
    o = ['<ellipse cx="%d" cy="%d" rx="36" ry="9" fill="#ffffff" %s/>' % (x, y - 4, st(4)),
         '<ellipse cx="%d" cy="%d" rx="22" ry="5" fill="none" %s/>' % (x, y - 5, st(2, "#cfd6e6"))]
    if food == "pasta":
        o.append('<path d="M%d,%d Q%d,%d %d,%d Z" fill="#ffd86b" %s/>' % (x - 24, y - 6, x, y - 40, x + 24, y - 6, st(4)))
        o.append('<path d="M%d,%d Q%d,%d %d,%d M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (
            x - 14, y - 12, x - 4, y - 26, x + 8, y - 14, x - 4, y - 10, x + 6, y - 22, x + 16, y - 10, st(2.5, "#d9a13a")))
        o.append('<circle cx="%d" cy="%d" r="8" fill="#e5483a" %s/>' % (x, y - 26, st(3)))
    elif food == "steak":
        o.append('<path d="M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" fill="#a5612f" %s/>' % (
            x - 22, y - 6, x - 20, y - 26, x + 4, y - 22, x + 18, y - 12, x + 10, y - 6, st(4)))
        for dx in (12, 20, 26):
            o.append('<circle cx="%d" cy="%d" r="4.5" fill="#6fcf4f" %s/>' % (x + dx, y - 8 - (dx % 3), st(2)))
    return "\n".join(o)


def menu_book(x, y=TTOP):
    return ('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#8c2a3e" %s/>' % (x - 26, y - 6, x + 20, y - 14, x + 30, y - 4, x - 16, y + 2, st(4)) +
            '<circle cx="%d" cy="%d" r="3.5" fill="#ffd23f"/>' % (x + 2, y - 6))


def wine_glass(x, fill=0.5, y=TTOP):
    o = ['<path d="M%d,%d L%d,%d M%d,%d L%d,%d" fill="none" %s/>' % (x, y - 24, x, y - 2, x - 9, y - 1, x + 9, y - 1, st(4)),
         '<path d="M%d,%d L%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" fill="#ffffff" fill-opacity="0.55" %s/>' % (
             x - 12, y - 56, x + 12, y - 56, x + 14, y - 26, x, y - 24, x - 14, y - 26, x - 12, y - 56, st(4))]
    if fill:
        top = y - 26 - 28 * fill
        o.append('<path d="M%d,%g L%d,%g Q%d,%d %d,%d Q%d,%d %d,%g Z" fill="#9b1b3a"/>' % (
            x - 12, top, x + 12, top, x + 12, y - 28, x, y - 27, x - 12, y - 28, x - 12, top))
    return "\n".join(o)


def tablecloth():
    """The table with its white cloth down to the floor (covers the diners' legs)."""
    x0, x1 = TX - TW / 2, TX + TW / 2
    o = ['<ellipse cx="%d" cy="694" rx="170" ry="12" fill="#000000" opacity="0.18"/>' % TX]
    hem = "L%g,688 Q%g,698 %g,688 Q%g,698 %g,688 Q%g,698 %g,688 Q%g,698 %g,688 Q%g,698 %g,688" % (
        x1, x1 - 29, x1 - 58, x1 - 87, x1 - 116, x1 - 145, x1 - 174, x1 - 203, x1 - 232, x1 - 261, x0)
    o.append('<path d="M%g,626 L%g,626 %s L%g,626 Z" fill="#ffffff" %s/>' % (x0, x1, hem, x0, st(6)))
    for dx in (-100, -40, 40, 100):
        o.append('<path d="M%g,640 Q%g,665 %g,686" fill="none" %s/>' % (TX + dx, TX + dx * 1.05, TX + dx * 1.1, st(4, "#e3dccd")))
    # red runner over the top and down the front
    o.append('<path d="M%g,626 L%g,626 L%g,668 L%g,680 L%g,668 Z" fill="#d23c4c" %s/>' % (
        TX - 28, TX + 28, TX + 28, TX, TX - 28, st(5)))
    o.append('<rect x="%g" y="%d" width="%g" height="16" rx="8" fill="#fffaf0" %s/>' % (x0 - 8, TTOP - 4, TW + 16, st(6)))
    o.append('<rect x="%g" y="%d" width="56" height="16" fill="#d23c4c"/>' % (TX - 28, TTOP - 2))
    return "\n".join(o)


def restaurant(door_state="closed", chairs=True):
    """The dining room without the table: wall, window, door, decor, floor, rug."""
    o = ['<rect x="17" y="17" width="966" height="%d" fill="#a3344b"/>' % (FLOOR - 17)]
    for x in range(40, 983, 64):
        o.append('<rect x="%d" y="17" width="24" height="%d" fill="#b3435a"/>' % (x, FLOOR - 17))
    for x in range(72, 983, 64):
        for y in range(130, 430, 70):
            o.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#e0a93a" opacity="0.45"/>' % (x, y - 8, x + 6, y, x, y + 8, x - 6, y))
    o.append('<rect x="17" y="17" width="966" height="22" fill="#7a2438"/>')
    o.append('<path d="M17,39 L983,39" %s/>' % st(5))
    # wood panelling below the chair rail
    o.append('<rect x="17" y="440" width="966" height="%d" fill="#7a4630"/>' % (FLOOR - 440))
    for x in range(30, 983, 118):
        o.append('<rect x="%d" y="462" width="96" height="78" rx="6" fill="#8a5233" %s/>' % (x, st(4, "#5e3422")))
    o.append('<rect x="17" y="432" width="966" height="16" fill="#a86a45" %s/>' % st(5))
    o.append(window())
    o.append(fairy_lights())
    o.append(clock(360, 180))
    o.append(sconce(360, 330))
    o.append(sconce(884, 330))
    o.append(painting(816, 140))
    # floor: warm planks running into the room
    o.append('<rect x="17" y="%d" width="966" height="%d" fill="#d08a4f"/>' % (FLOOR, 743 - FLOOR))
    for i, xt in enumerate(range(-160, 1200, 80)):
        xb = 500 + (xt - 500) * 1.9
        if i % 2:
            o.append('<path d="M%g,%d L%g,%d L%g,743 L%g,743 Z" fill="#c47f46"/>' % (xt, FLOOR, xt + 80, FLOOR, 500 + (xt + 80 - 500) * 1.9, xb))
        o.append('<path d="M%g,%d L%g,743" %s opacity="0.5"/>' % (xt, FLOOR, xb, st(3, "#9a5f32")))
    o.append('<rect x="17" y="%d" width="966" height="14" fill="#5e3422"/>' % (FLOOR - 6))
    o.append(door(door_state))
    # doormat and rug
    o.append('<ellipse cx="%d" cy="700" rx="110" ry="22" fill="#6a4a8c" %s/>' % (DOOR, st(5)))
    o.append('<ellipse cx="%d" cy="700" rx="86" ry="14" fill="none" stroke="#b9a0e0" stroke-width="4" stroke-dasharray="10 8"/>' % DOOR)
    o.append('<ellipse cx="%d" cy="684" rx="330" ry="40" fill="#b8324a" %s/>' % (TX, st(5)))
    o.append('<ellipse cx="%d" cy="684" rx="300" ry="30" fill="none" stroke="#ffd23f" stroke-width="5" stroke-dasharray="16 10"/>' % TX)
    o.append(plant(935, 700))
    return "\n".join(o)


def seated(body, x):
    return place(body, x, 690, S, mirror=x > 500)


def table_set(kind):
    """Things on the table: "set" (menus), "date", "dinner", "spilled"."""
    o = []
    if kind == "set":
        o += [plate(505), plate(695), menu_book(505, TTOP - 10), menu_book(695, TTOP - 10),
              wine_glass(545, 0), wine_glass(655, 0), candle(570), candle(630), vase(600)]
    elif kind == "date":
        o += [plate(505, "pasta"), plate(695, "pasta"), wine_glass(548, 0.6), candle(572), candle(628), vase(600)]
    elif kind == "dinner":
        o += [plate(505, "steak"), plate(695, "steak"), candle(600, lit=False), vase(640, wilted=True),
              '<path d="M540,%d L540,%d L556,%d L556,%d Z" fill="#cfefff" fill-opacity="0.8" %s/>' % (TTOP, TTOP - 32, TTOP - 32, TTOP, st(4))]
    elif kind == "spilled":
        o += [candle(572), vase(600)]
        # a wine glass knocked over, the wine running off the cloth onto the floor
        o.append('<path d="M684,%d Q700,%d 744,%d L746,%d Q720,%d 684,%d Z" fill="#9b1b3a" %s/>' % (
            TTOP - 8, TTOP - 6, TTOP - 2, TTOP + 10, TTOP + 12, TTOP + 4, st(4)))
        o.append('<path d="M722,%d Q718,650 724,670 Q732,680 736,666 Q734,648 742,%d Z" fill="#9b1b3a" %s/>' % (TTOP + 10, TTOP + 10, st(4)))
        o.append('<ellipse cx="736" cy="702" rx="24" ry="6" fill="#9b1b3a" %s/>' % st(3))
        o.append('<path d="M730,682 Q724,690 730,693 Q736,690 730,682 Z" fill="#9b1b3a" %s/>' % st(2))
        o.append('<g transform="translate(632,%d) rotate(90)">%s</g>' % (TTOP - 12, wine_glass(0, 0, 0)))
        # the husband's plate sent flying as he dived
        o.append('<path d="M470,%d Q462,%d 474,%d M486,%d Q480,%d 490,%d" fill="none" %s/>' % (
            TTOP - 40, TTOP - 52, TTOP - 64, TTOP - 30, TTOP - 46, TTOP - 56, st(4)))
        o.append('<g transform="translate(505,%d) rotate(-18)">%s</g>' % (TTOP - 30, plate(0, "steak", 0)))
    return "\n".join(o)


def exclaim(x, y, s=1.0, color="#ffd23f"):
    return ('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="%s" %s/>' % (
        x - 9 * s, y - 40 * s, x + 9 * s, y - 40 * s, x + 5 * s, y + 6 * s, x - 5 * s, y + 6 * s, color, st(5)) +
        '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (x, y + 20 * s, 7 * s, color, st(5)))


def burst(x, y, r, color="#ffe14d"):
    return '<polygon points="%s" fill="%s" %s/>' % (star_points(x, y, r, r * 0.62, 11), color, st(6))


def dots_bubble(x, y):
    return ('<path d="M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d L%d,%d L%d,%d C%d,%d %d,%d %d,%d Z" fill="#ffffff" %s/>' % (
        x, y - 34, x + 56, y - 34, x + 56, y + 22, x + 6, y + 24, x - 4, y + 24, x - 14, y + 22, x - 18, y + 20,
        x - 40, y + 36, x - 32, y + 12, x - 58, y - 4, x - 50, y - 34, x, y - 34, st(5)) +
        "".join('<circle cx="%d" cy="%d" r="7" fill="%s"/>' % (x + dx, y - 5, INK) for dx in (-24, 0, 24)))


def fly(x, y):
    return ('<path d="M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="6 6"/>' % (
        x - 90, y + 10, x - 60, y - 40, x - 30, y, x - 10, y + 30, x, y, INK) +
        '<ellipse cx="%d" cy="%d" rx="9" ry="6" fill="#ffffff" fill-opacity="0.8" %s transform="rotate(-30 %d %d)"/>' % (x - 4, y - 9, st(3), x - 4, y - 9) +
        '<ellipse cx="%d" cy="%d" rx="9" ry="6" fill="#ffffff" fill-opacity="0.8" %s transform="rotate(30 %d %d)"/>' % (x + 6, y - 9, st(3), x + 6, y - 9) +
        '<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y, INK))


# ---------------------------------------------------------------- the pictures
def frame1():
    o = [restaurant("closed"), chair(SEAT[0]), chair(SEAT[1], mirror=True), tablecloth(), table_set("set")]
    return panel_frame("\n".join(o))


def frame2():
    # the same room dimmed; only the door and the spot in front of it are lit
    o = [restaurant("ajar"), chair(SEAT[0]), chair(SEAT[1], mirror=True), tablecloth(), table_set("set"),
         '<rect x="17" y="17" width="966" height="726" rx="28" fill="#1c1a33" opacity="0.55"/>',
         '<path d="M230,360 L284,360 L284,%d L230,%d Z" fill="#ffe9a0"/>' % (FLOOR, FLOOR),
         '<path d="M230,%d L284,%d L330,720 L80,720 Z" fill="#ffe9a0" opacity="0.35"/>' % (FLOOR, FLOOR),
         '<ellipse cx="%d" cy="700" rx="105" ry="22" fill="#ffe9a0" opacity="0.45"/>' % DOOR,
         '<path d="M230,360 L284,360 L284,%d L230,%d Z" fill="none" %s/>' % (FLOOR, FLOOR, st(5))]
    return panel_frame("\n".join(o))


def with_girlfriend():
    o = [restaurant("closed"), '<ellipse cx="600" cy="520" rx="240" ry="130" fill="#ffe680" opacity="0.18"/>',
         chair(SEAT[0]), chair(SEAT[1], mirror=True),
         seated(husband_with_rose("happy"), SEAT[0]), seated(gf_with_glass("happy"), SEAT[1]),
         tablecloth(), table_set("date")]
    o += [heart(600, 470, 28), heart(548, 420, 17, "#ff8fab"), heart(652, 410, 20, "#ff5c8a"), heart(604, 360, 13, "#ff8fab")]
    return panel_frame("\n".join(o))


def with_wife():
    wife = figure("Wife", "idle", "sit", "up") + "\n" + (
        '<path d="M790,880 L860,760" fill="none" %s/>' % st(16, "#b9c2d6") +
        '<path d="M850,770 L880,720 M862,776 L892,728" fill="none" %s/>' % st(10, "#b9c2d6") +
        '<circle cx="890" cy="712" r="18" fill="#6fcf4f" %s/>' % st(8)) + _grip("Wife")
    o = [restaurant("closed"), chair(SEAT[0]), chair(SEAT[1], mirror=True),
         seated(figure("Husband", "bored", "sit"), SEAT[0]), seated(wife, SEAT[1]),
         tablecloth(), table_set("dinner"), dots_bubble(610, 470), fly(505, 485)]
    return panel_frame("\n".join(o))


def finish_gf():
    o = [restaurant("open"), burst(140, 390, 72), chair(SEAT[0], tipped=True),
         place(wife_with_pin("angry"), DOOR, 690, S)]
    # motion lines behind the storming wife
    o.append('<path d="M70,560 L30,560 M80,610 L36,612 M76,650 L40,654" fill="none" %s/>' % st(7, "#ffffff"))
    o.append(chair(SEAT[1], mirror=True))
    o.append(seated(figure("Girlfriend", "shocked", "sit", "up"), SEAT[1]))
    o.append(tablecloth())
    o.append(husband_under_table())
    o.append(table_set("spilled"))
    o.append(exclaim(840, 440, 1.1))
    return panel_frame("\n".join(o))


def husband_under_table(x=513):
    """The husband's scared face peeking out from under the tablecloth's hem, lifted over his head."""
    arch = "M%d,690 C%d,652 %d,652 %d,690" % (x - 62, x - 56, x + 56, x + 62)
    o = ['<ellipse cx="%d" cy="730" rx="54" ry="7" fill="#000000" opacity="0.18"/>' % x,
         '<g transform="translate(%g,688) scale(0.14) translate(-500,-540)">%s\n%s</g>' % (
             x, head("Husband", "blank"), _shocked_face(scared=True)),
         # the cloth over the top of his head
         '<path d="%s L%d,626 L%d,626 Z" fill="#ffffff"/>' % (arch, x + 62, x - 62),
         '<path d="%s" fill="none" %s/>' % (arch, st(6)),
         # trembling
         '<path d="M%d,668 L%d,676 L%d,684 M%d,668 L%d,676 L%d,684" fill="none" %s/>' % (
             x - 70, x - 78, x - 70, x + 70, x + 78, x + 70, st(5))]
    return "\n".join(o)


def street():
    """Outside the restaurant at night: its front, the pavement, lamp posts."""
    o = ['<defs><linearGradient id="eve" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#26306e"/>'
         '<stop offset="1" stop-color="#7a63b0"/></linearGradient></defs>',
         '<rect x="17" y="17" width="966" height="726" fill="url(#eve)"/>',
         '<circle cx="820" cy="150" r="70" fill="#fff3b0" opacity="0.25"/>',
         '<circle cx="820" cy="150" r="46" fill="#fff3b0" %s/>' % st(5),
         '<circle cx="805" cy="140" r="9" fill="#efdc8a"/><circle cx="835" cy="168" r="7" fill="#efdc8a"/>']
    for x, y, r in ((600, 120, 10), (680, 210, 7), (950, 250, 8), (560, 230, 6), (720, 110, 6), (900, 80, 7), (470, 150, 8)):
        o.append('<polygon points="%s" fill="#fff6c4"/>' % star_points(x, y, r, r * 0.45))
    # far houses
    o.append('<path d="M420,560 L420,330 L520,330 L520,300 L600,300 L600,380 L700,380 L700,280 L790,280 L790,350 '
             'L983,350 L983,560 Z" fill="#3a3f78" %s/>' % st(5))
    for x, y in ((440, 360), (480, 420), (540, 330), (560, 400), (620, 410), (660, 450), (720, 310), (750, 380),
                 (810, 380), (860, 420), (920, 380), (950, 450), (450, 480), (880, 480)):
        o.append('<rect x="%d" y="%d" width="18" height="24" rx="3" fill="#ffd86b" %s/>' % (x, y, st(3)))
    # the restaurant front
    o.append('<rect x="17" y="190" width="400" height="370" fill="#b8574a" %s/>' % st(6))
    for y in range(215, 560, 30):
        off = 0 if (y // 30) % 2 else 30
        o.append('<path d="M17,%d L417,%d" %s opacity="0.4"/>' % (y, y, st(3, "#8a3a30")))
        for x in range(37 + off, 417, 60):
            o.append('<path d="M%d,%d L%d,%d" %s opacity="0.4"/>' % (x, y - 30, x, y, st(3, "#8a3a30")))
    o.append('<rect x="50" y="330" width="180" height="150" rx="10" fill="#ffd98a" %s/>' % st(6))
    o.append('<path d="M140,330 L140,480" %s/>' % st(5))
    o.append(candle(105, True, 470) + candle(180, True, 470))
    o.append('<rect x="270" y="340" width="110" height="220" rx="8" fill="#b8703c" %s/>' % st(6))
    o.append('<rect x="290" y="360" width="70" height="70" rx="8" fill="#ffd98a" %s/>' % st(5))
    o.append('<circle cx="362" cy="460" r="8" fill="#ffd23f" %s/>' % st(4))
    # striped awning
    for i in range(8):
        x = 17 + i * 52
        o.append('<path d="M%d,240 L%d,240 L%d,300 Q%d,318 %d,300 Z" fill="%s" %s/>' % (
            x, x + 52, x + 52, x + 26, x, "#e5283a" if i % 2 == 0 else "#ffffff", st(5)))
    o.append('<rect x="17" y="226" width="416" height="18" fill="#c01f30" %s/>' % st(5))
    # pavement
    o.append('<rect x="17" y="560" width="966" height="183" fill="#b9b4c9"/>')
    o.append('<path d="M17,560 L983,560" %s/>' % st(5))
    for x in range(-100, 1100, 120):
        o.append('<path d="M%d,560 L%g,743" %s opacity="0.45"/>' % (x, 500 + (x - 500) * 1.6, st(3, "#8e88a6")))
    o.append('<path d="M17,640 L983,640" %s opacity="0.45"/>' % st(3, "#8e88a6"))
    o.append('<rect x="17" y="715" width="966" height="28" fill="#8e88a6"/>')
    o.append('<path d="M17,715 L983,715" %s/>' % st(5))
    for x in (600, 930):
        o.append('<circle cx="%d" cy="%d" r="60" fill="#ffe680" opacity="0.22"/>' % (x, 610 - 290))
        o.append(lamp(x, 610))
    o.append(bush(960, 560, 0.9) + bush(450, 560, 0.7, "#4fae3d"))
    return "\n".join(o)


def finish_wife():
    s = 0.2
    husband = figure("Husband", "happy", "stand", "down")
    wife = figure("Wife", "happy", "stand", "up")
    o = [street(), place(husband, 560, 690, s), place(wife, 450, 690, s),
         heart(505, 430, 18), heart(470, 395, 11, "#ff8fab"), heart(545, 390, 13, "#ff5c8a")]
    return panel_frame("\n".join(o))


def finish512():
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd9c4"/>'
         '<stop offset="1" stop-color="#fff3d6"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg)" %s/>' % st(6)]
    o += card_rays(cy=230, r=236, opacity=0.45)
    o.append('<path d="M10,420 Q256,400 502,420 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#d08a4f" %s/>' % st(5, "#a8653c"))
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    # the restaurant's table with the husband under it, the wife storming up with her rolling pin
    t = [tablecloth(), husband_under_table(), table_set("spilled")]
    o.append('<g transform="translate(356,448) scale(0.95) translate(-600,-690)">%s</g>' % "\n".join(t))
    o.append(place(wife_with_pin("angry"), 128, 462, 0.255))
    o.append('<path d="M28,330 L8,330 M34,370 L10,372 M30,410 L10,414" fill="none" %s/>' % st(6, "#ffffff"))
    o.append(exclaim(420, 300, 1.3, "#7fd0ff"))
    return svg(512, 512, "\n".join(o))


def build():
    for name in ("Husband", "Girlfriend", "Wife", "Waiter"):
        write_character(name)
    write("level2/frame1.svg", frame1())
    write("level2/frame2.svg", frame2())
    write("level2/with_girlfriend.svg", with_girlfriend())
    write("level2/with_wife.svg", with_wife())
    write("level2/finish_gf.svg", finish_gf())
    write("level2/finish_wife.svg", finish_wife())
    write("level2/finish512.svg", finish512())


# Frame 1's diners sit either side of the table (centre-right); frame 2's one point is the free floor
# in front of the entrance door at the left, free in the opening picture and in both dinners.
LEVEL = {
    "characters": {"Husband": 8, "Girlfriend": 9, "Wife": 16, "Waiter": 10},
    "props": {},
    "tray": ["Husband", "Girlfriend", "Wife", "Waiter"],
    "frames": [
        {"picture": "frame1.svg", "points": {"1": (SEAT[0], 690), "2": (SEAT[1], 690)}},
        {"picture": "frame2.svg", "points": {"1": (DOOR, 690)}},
    ],
    "pictures": {"with_wife": "with_wife.svg", "with_girlfriend": "with_girlfriend.svg",
                 "finish_wife": "finish_wife.svg", "finish_gf": "finish_gf.svg"},
    "finish512": "finish512.svg",
}
