"""The shop's art, under assets/art/shop/: the eight buddies (char0..char7, char0 the default), the
six sticks that carry a dragged piece (stick0..stick5, stick0 the default), an icon of every item
for its carousel card, the card pieces the carousels share, the buddy's speech bubble and the
loading ring (spinner.svg, 256 x 256, turned by the game while it waits).

Each kind of picture has a folder named after it, and each picture in it is named after its item
(idle/char3.svg, cheer/char3.svg, icon/char3.svg, stick/stick2.svg, sparkle/stick1.svg), so the game
finds an item's picture by the folder followed by the item's id.

Buddies are drawn in the figure canvas (1000 x 1400, facing right, feet on the bottom edge) in two
poses: idle beside the menu's title card and cheer, a hop with arms up, on the game-over
page. A stick is a 400 x 400 picture whose tip, the point that holds the piece, is STICK_TIPS[name]
in canvas pixels; sticks.json carries the same points for the game. Icons are 300 x 300. No picture
holds text: the price on the tag is the game's own.

The gift box page has its own pieces (GIFT_PIECES, shown in docs/gift-art.png): the delivery truck
that brings the box in on its flat bed (car.svg, see CAR_BED_TOP and CAR_BED_SPAN), the glow behind
an awarded item, the countdown bar's track and fill, the "watch a video" icon, and the mystery box
in two parts, lid.svg and box_base.svg, for opening it.
"""
import math

import content_files

from .base import CW, INK, DOG, dog, face, head, person, person_legs, st, star_points, svg, torso, tube, write

WHITE = "#ffffff"
SHADOW = '<ellipse cx="500" cy="1378" rx="%g" ry="22" fill="#000000" opacity="0.14"/>'

# Card: 320 x 400; the icon goes into the slot (x, y, width, height), the price tag under it.
CARD_W, CARD_H = 320, 400
CARD_SLOT = (20, 20, 280, 280)
ICON = 300
STICK = 400

# Where each stick holds the piece, in its 400 x 400 canvas.
STICK_TIPS = {
    "stick0": [200, 40],   # the glove's fingertip
    "stick1": [200, 34],   # the top point of the wand's star
    "stick2": [200, 40],   # the pencil's point
    "stick3": [206, 196],  # the bend of the hook
    "stick4": [200, 40],   # the top of the lollipop
    "stick5": [200, 36],   # the top of the feather
}


# ---------------------------------------------------------------- poses
def hop(body, lift=90, tilt=0.0):
    """A figure body lifted off the ground (its shadow stays behind), with spring marks below."""
    marks = ('<path d="M330,1350 L280,1310 M370,1372 L300,1360 M670,1350 L720,1310 M630,1372 L700,1360" '
             'fill="none" %s opacity="0.55"/>' % st(CW * 0.6))
    return "\n".join([SHADOW % 170, marks,
                      '<g transform="translate(0,%g) rotate(%g,500,1380)">' % (-lift, tilt), body, '</g>'])


def confetti():
    """A few bits of fixed confetti around a cheering buddy's head."""
    bits = ((150, 250, 20, "#ff4d6d"), (860, 200, -25, "#3d8bff"), (260, 110, 40, "#ffd23f"),
            (740, 90, -10, "#3fbf4f"), (900, 420, 30, "#ff9a2e"), (110, 470, -35, "#8b5cf6"))
    o = []
    for x, y, a, col in bits:
        o.append('<rect x="%d" y="%d" width="56" height="30" rx="10" fill="%s" %s transform="rotate(%d,%d,%d)"/>' % (
            x - 28, y - 15, col, st(CW * 0.45), a, x, y))
    return "\n".join(o)


def cheer(body, lift=90, tilt=0.0):
    return confetti() + "\n" + hop(body, lift, tilt)


def raised_arm(shoulder, hand, color, skin, width=80):
    """An arm thrown up, shoulder to hand, with a round hand (or paw) at the end."""
    (sx, sy), (hx, hy) = shoulder, hand
    bend = ((sx + hx) / 2.0 + (sx - hx) * 0.15, (sy + hy) / 2.0 + 30)
    return "\n".join([tube("M%g,%g Q%g,%g %g,%g" % (sx, sy, bend[0], bend[1], hx, hy), color, width),
                      '<circle cx="%g" cy="%g" r="46" fill="%s" %s/>' % (hx, hy, skin, st(CW))])


# ---------------------------------------------------------------- people
def cap(c):
    """A baseball cap with its peak to the front, a tuft of hair at the back."""
    return "\n".join([
        '<path d="M196,585 C170,500 200,440 262,430 L350,540 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M185,490 C175,265 340,178 520,180 C715,184 842,300 838,440 Q520,380 185,490 Z" fill="%s" %s/>' % (c["cap"], st(CW)),
        '<path d="M515,186 Q570,300 566,410" fill="none" %s/>' % st(CW * 0.5),
        '<path d="M760,432 Q890,392 978,452 Q932,506 770,478 Z" fill="%s" %s/>' % (c["cap2"], st(CW)),
        '<circle cx="515" cy="186" r="26" fill="%s" %s/>' % (c["cap2"], st(CW * 0.6)),
        '<circle cx="690" cy="320" r="52" fill="%s" %s/>' % (WHITE, st(CW * 0.6)),
        '<polygon points="%s" fill="#ffd23f" %s/>' % (star_points(690, 322, 34, 15), st(CW * 0.35))])


def bolt_tee(c):
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW)),
         '<path d="M335,1160 L665,1160" %s/>' % st(26, c["shirt2"]),
         '<polygon points="548,905 470,1020 528,1020 500,1115 600,985 540,985 580,905" fill="#ffd23f" %s/>' % st(CW * 0.6)]
    return "\n".join(o)


def puffs(c):
    """Two round puffs of hair tied high with yellow bands, and a fringe."""
    o = []
    for x, y, r, tx, ty in ((240, 275, 125, 318, 350), (740, 230, 118, 670, 300)):
        o.append('<circle cx="%d" cy="%d" r="%d" fill="%s" %s/>' % (x, y, r, c["hair"], st(CW)))
        o.append('<path d="M%d,%d Q%d,%d %d,%d" fill="none" %s/>' % (x - 60, y + 20, x, y - 40, x + 50, y + 10, st(CW * 0.45, c["hair2"])))
        o.append('<circle cx="%d" cy="%d" r="36" fill="#ffd23f" %s/>' % (tx, ty, st(CW * 0.7)))
    o.append('<path d="M190,545 C160,300 330,205 520,205 C712,207 838,312 824,462 C722,430 616,372 566,300 '
             'C500,382 360,424 258,424 C226,462 210,500 212,560 Z" fill="%s" %s/>' % (c["hair"], st(CW)))
    return "\n".join(o)


def dotted_dress(c):
    o = [torso(dict(c, torso="dress"))]
    for x, y in ((420, 960), (610, 1010), (470, 1080), (360, 1120), (650, 1110), (545, 1130)):
        o.append('<circle cx="%d" cy="%d" r="17" fill="%s"/>' % (x, y, WHITE))
    o.append('<path d="M420,862 Q450,930 500,880 Q550,930 580,862 Z" fill="%s" %s/>' % (WHITE, st(CW * 0.6)))
    return "\n".join(o)


def beard(c):
    """A big round white beard (drawn before the face, so the mouth shows on it) and white tufts."""
    return "\n".join([
        '<path d="M186,600 C140,520 170,430 250,410 C300,410 330,450 320,490 C350,500 360,540 350,570 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M372,610 C360,830 470,950 610,950 C750,950 846,830 840,640 C780,700 716,724 650,724 '
        'C570,724 460,700 372,610 Z" fill="%s" %s/>' % (c["hair"], st(CW)),
        '<path d="M520,800 Q560,860 620,870 M700,840 Q740,820 770,780" fill="none" %s/>' % st(CW * 0.45, "#d4d4dc")])


def fedora(c, kind):
    return ('<g transform="rotate(-6,500,300)">'
            '<ellipse cx="500" cy="300" rx="340" ry="58" fill="%s" %s/>'
            '<path d="M300,302 C296,160 360,112 500,112 C640,112 704,160 700,302 Q500,330 300,302 Z" fill="%s" %s/>'
            '<path d="M304,252 Q500,282 698,252 L700,300 Q500,330 300,300 Z" fill="%s" %s/>'
            '<path d="M470,125 Q500,170 530,125" fill="none" %s/>'
            '</g>' % (c["hat"], st(CW), c["hat"], st(CW), c["hat2"], st(CW * 0.7), st(CW * 0.5)))


def argyle_vest(c):
    o = ['<rect x="325" y="850" width="350" height="330" rx="95" fill="%s" %s/>' % (c["shirt"], st(CW))]
    for x in (400, 500, 600):
        o.append('<polygon points="%d,960 %d,1030 %d,1100 %d,1030" fill="%s" %s/>' % (
            x, x + 45, x, x - 45, c["diamond"], st(CW * 0.4)))
    o.append('<path d="M430,862 L500,940 L570,862 Z" fill="%s" %s/>' % (WHITE, st(CW * 0.6)))
    o.append('<path d="M470,880 L500,905 L530,880 L530,920 L500,905 L470,920 Z" fill="#3d8bff" %s/>' % st(CW * 0.5))
    return "\n".join(o)


BUDDY_PEOPLE = {
    # a sporty boy in an orange cap and a teal tee with a bolt
    "char0": dict(skin="#e8b088", shirt="#22b5a4", shirt2="#1a9486", pants="#c9995c", shoe="#ff7a30", hair="#2b2118",
                  cap="#ff7a30", cap2="#e0561a", hair_style=cap, torso=bolt_tee),
    # a girl with two puffs of hair in a yellow dotted dress
    "char1": dict(skin="#c98a5e", shirt="#ffc21f", shirt2="#f2a413", pants="#c98a5e", shoe="#e5283a", hair="#2e1f1a",
                  hair2="#4a352c", hair_style=puffs, skirt=True, torso=dotted_dress),
    # a bearded grandpa in a fedora and an argyle vest
    "char3": dict(skin="#f2c4a0", shirt="#c2415d", shirt2="#a5334c", pants="#6f6457", shoe="#4a3426", hair="#f4f4f6",
                  hat="#d2a866", hat2="#5a3b26", diamond="#f08aa0", hair_style=beard, head_extra=fedora, torso=argyle_vest),
}


def cheering_person(c):
    """A person of the kit's body plan with both arms thrown up, off the ground."""
    o = []
    if c.get("back_extra"):
        o.append(c["back_extra"](c, "stand"))
    o.append(raised_arm((375, 910), (118, 640), c["shirt2"], c["skin"]))
    if c.get("skirt"):
        for x in (440, 565):
            o.append(tube("M%d,1150 L%d,1320" % (x, x), c["skin"], 56))
    o.append(person_legs(c, "stand"))
    o.append(torso(c))
    o.append(raised_arm((625, 910), (880, 640), c["shirt2"], c["skin"]))
    if c.get("body_extra"):
        o.append(c["body_extra"](c, "stand", "up"))
    o.append(head(c, "happy"))
    return cheer("\n".join(o))


# ---------------------------------------------------------------- animals and others
PUPPY = dict(DOG, fur="#a7b7cf", fur2="#8294b0", light="#f1f4fa", ear="#5b6886", collar="#3d8bff")


def bandana(c, kind):
    return "\n".join([
        '<path d="M548,1020 Q650,1070 760,1010 L700,1150 Q680,1175 660,1150 Z" fill="#ef3b3b" %s/>' % st(CW * 0.8),
        '<circle cx="640" cy="1060" r="12" fill="%s"/><circle cx="700" cy="1060" r="12" fill="%s"/>'
        '<circle cx="675" cy="1110" r="12" fill="%s"/>' % (WHITE, WHITE, WHITE)])


PUPPY["extra"] = bandana


def without_shadow(body):
    """A figure body without its ground shadow (the first line), for a hop."""
    first, rest = body.split("\n", 1)
    assert first.startswith('<ellipse cx="500" cy="1378"'), "the figure's first line is not its shadow"
    return rest


def puppy(pose):
    """The kit's dog in the puppy's colours, a little larger so that it holds its own beside the
    others (and lifted a little: the kit's dog stands a few pixels below the canvas)."""
    grown = '<g transform="translate(500,1394) scale(1.12) translate(-500,-1400)">%s</g>'
    if pose == "idle":
        return grown % dog("idle", c=PUPPY)
    return cheer(grown % without_shadow(dog("happy", c=PUPPY)), 110, -8)


CAT = dict(fur="#b4a7d6", dark="#8a7bb8", light="#f6f2ff", pink="#ff9fb5", collar="#ff4d6d")


def cat(pose):
    """A lilac cat standing on its hind legs, striped tail, a collar with a bell."""
    c = CAT
    cheering = pose == "cheer"
    o = [tube("M380,1200 C210,1210 150,1080 210,960 C240,900 220,850 180,850", c["fur"], 74)]
    o.append('<path d="M190,960 L250,990 M205,905 L262,915" fill="none" %s/>' % st(CW * 0.9, c["dark"]))
    if cheering:
        o.append(raised_arm((400, 950), (178, 700), c["fur"], c["light"], 70))
    else:
        o.append(tube("M390,950 Q320,1030 330,1120", c["fur"], 70))
        o.append('<circle cx="332" cy="1135" r="44" fill="%s" %s/>' % (c["light"], st(CW)))
    for x in (430, 580):
        o.append(tube("M%d,1170 L%d,1320" % (x, x), c["fur"], 84))
        o.append('<ellipse cx="%d" cy="1340" rx="72" ry="38" fill="%s" %s/>' % (x + 22, c["light"], st(CW)))
    o.append('<ellipse cx="505" cy="1075" rx="180" ry="215" fill="%s" %s/>' % (c["fur"], st(CW)))
    o.append('<ellipse cx="555" cy="1100" rx="100" ry="150" fill="%s"/>' % c["light"])
    if cheering:
        o.append(raised_arm((610, 950), (822, 700), c["fur"], c["light"], 70))
    else:
        o.append(tube("M615,950 Q690,1030 680,1120", c["fur"], 70))
        o.append('<circle cx="682" cy="1135" r="44" fill="%s" %s/>' % (c["light"], st(CW)))
    # collar and bell
    o.append(tube("M380,870 Q510,930 640,870", c["collar"], 40))
    o.append('<circle cx="540" cy="925" r="34" fill="#ffd23f" %s/>' % st(CW * 0.7))
    # ears, head, face
    o.append('<path d="M232,420 L262,130 L460,270 Z" fill="%s" %s/>' % (c["fur"], st(CW)))
    o.append('<path d="M540,260 L760,120 L790,400 Z" fill="%s" %s/>' % (c["fur"], st(CW)))
    o.append('<path d="M280,330 L292,205 L385,275 Z M610,262 L730,190 L744,330 Z" fill="%s"/>' % c["pink"])
    o.append('<circle cx="500" cy="570" r="310" fill="%s" %s/>' % (c["fur"], st(CW)))
    o.append('<path d="M470,285 L480,350 M530,280 L530,350 M590,288 L578,350" fill="none" %s/>' % st(CW * 0.9, c["dark"]))
    o.append('<path d="M200,560 L260,580 M205,640 L262,635" fill="none" %s/>' % st(CW * 0.9, c["dark"]))
    o.append('<ellipse cx="668" cy="700" rx="130" ry="86" fill="%s"/>' % c["light"])
    o.append(face("happy" if cheering else "idle", 560, 720, 535, 668, 712, k=0.9))
    o.append('<path d="M640,652 L696,652 L668,684 Z" fill="%s" %s/>' % (c["pink"], st(CW * 0.5)))
    o.append('<path d="M790,680 L900,655 M792,712 L905,722 M548,684 L455,662 M548,712 L450,718" fill="none" %s/>' % st(CW * 0.35))
    body = "\n".join(o)
    return cheer(body) if cheering else SHADOW % 230 + "\n" + body


ROBOT = dict(head="#cfd9e4", screen="#d4f7ff", body="#4fa3e0", limb="#9aa7b6", boot="#56657a", bolt="#ff9a2e")


def robot(pose):
    """A friendly robot: a screen face, an antenna with a red light, a chest of lamps."""
    c = ROBOT
    cheering = pose == "cheer"
    o = []
    for x in (430, 570):
        o.append(tube("M%d,1180 L%d,1310" % (x, x), c["limb"], 64))
        o.append('<rect x="%d" y="1300" width="150" height="78" rx="30" fill="%s" %s/>' % (x - 70, c["boot"], st(CW)))
    if cheering:
        o.append(raised_arm((345, 930), (118, 700), c["limb"], c["head"], 60))
    else:
        o.append(tube("M345,930 Q285,1010 290,1100", c["limb"], 60))
        o.append('<circle cx="290" cy="1120" r="46" fill="%s" %s/>' % (c["head"], st(CW)))
    o.append('<rect x="450" y="760" width="100" height="110" fill="%s" %s/>' % (c["limb"], st(CW)))
    o.append('<rect x="318" y="850" width="364" height="350" rx="64" fill="%s" %s/>' % (c["body"], st(CW)))
    o.append('<rect x="390" y="920" width="220" height="170" rx="30" fill="#eaf6ff" %s/>' % st(CW * 0.8))
    for x, col in ((445, "#ff4d6d"), (500, "#ffd23f"), (555, "#3fbf4f")):
        o.append('<circle cx="%d" cy="965" r="20" fill="%s" %s/>' % (x, col, st(CW * 0.45)))
    o.append('<path d="M420,1040 L580,1040" fill="none" %s/>' % st(CW * 0.5))
    o.append('<path d="M340,1140 L660,1140" fill="none" %s/>' % st(CW * 0.5, "#3a84bd"))
    if cheering:
        o.append(raised_arm((655, 930), (882, 700), c["limb"], c["head"], 60))
    else:
        o.append(tube("M655,930 Q715,1010 710,1100", c["limb"], 60))
        o.append('<circle cx="710" cy="1120" r="46" fill="%s" %s/>' % (c["head"], st(CW)))
    # antenna, ear bolts, head and screen
    o.append('<path d="M500,260 L500,190" fill="none" %s/>' % st(26))
    if cheering:
        for a in range(0, 360, 45):
            r = math.radians(a)
            o.append('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" %s/>' % (
                500 + 62 * math.cos(r), 160 + 62 * math.sin(r), 500 + 84 * math.cos(r), 160 + 84 * math.sin(r),
                st(CW * 0.45, "#ff4d6d")))
    o.append('<circle cx="500" cy="160" r="44" fill="#ff4d6d" %s/>' % st(CW * 0.8))
    o.append('<circle cx="486" cy="146" r="12" fill="%s" opacity="0.8"/>' % WHITE)
    for x in (150, 800):
        o.append('<rect x="%d" y="440" width="50" height="150" rx="20" fill="%s" %s/>' % (x, c["bolt"], st(CW * 0.8)))
    o.append('<rect x="186" y="250" width="628" height="530" rx="130" fill="%s" %s/>' % (c["head"], st(CW)))
    o.append('<path d="M240,330 Q260,290 310,282" fill="none" %s opacity="0.9"/>' % st(CW * 0.7, WHITE))
    o.append('<rect x="262" y="340" width="500" height="360" rx="86" fill="%s" %s/>' % (c["screen"], st(CW * 0.8)))
    o.append(face("happy" if cheering else "idle", 470, 640, 490, 560, 600, k=0.9))
    body = "\n".join(o)
    return cheer(body, 60) if cheering else SHADOW % 230 + "\n" + body


PENGUIN = dict(body="#35415f", belly="#fdfcf5", beak="#ff9a2e", feet="#ff9a2e", scarf="#e5283a")


def penguin(pose):
    """A round penguin in a red striped scarf; its beak opens when it cheers."""
    c = PENGUIN
    cheering = pose == "cheer"
    o = []
    for x in (410, 600):
        o.append('<ellipse cx="%d" cy="1344" rx="90" ry="34" fill="%s" %s/>' % (x, c["feet"], st(CW)))
    if cheering:
        # both flippers up and out, behind the body
        o.append('<path d="M262,760 C170,690 120,560 140,470 C210,500 270,600 300,690 Z" fill="%s" %s/>' % (c["body"], st(CW)))
        o.append('<path d="M760,700 C860,640 910,520 890,430 C820,460 760,540 730,640 Z" fill="%s" %s/>' % (c["body"], st(CW)))
    else:
        o.append('<path d="M250,760 C160,870 150,1000 180,1080 C240,1050 262,960 272,860 Z" fill="%s" %s/>' % (c["body"], st(CW)))
    o.append('<path d="M500,300 C720,300 810,540 810,850 C810,1150 700,1340 500,1340 C300,1340 190,1150 190,850 '
             'C190,540 280,300 500,300 Z" fill="%s" %s/>' % (c["body"], st(CW)))
    o.append('<path d="M560,760 C700,760 748,920 748,1060 C748,1230 666,1310 545,1310 C420,1310 360,1210 360,1060 '
             'C360,900 420,760 560,760 Z" fill="%s"/>' % c["belly"])
    o.append('<circle cx="570" cy="560" r="126" fill="%s"/><circle cx="690" cy="572" r="102" fill="%s"/>' % (c["belly"], c["belly"]))
    o.append('<path d="M330,380 Q380,330 450,330" fill="none" %s opacity="0.35"/>' % st(CW * 0.8, WHITE))
    # the face's mouth sits under the beak: closed it hides the mouth, open it shows between its halves
    o.append(face("happy" if cheering else "idle", 565, 695, 540, 740, 655, k=0.8))
    if cheering:
        o.append('<path d="M650,640 L860,676 L660,740 Z" fill="#8a2332"/>')
        o.append('<path d="M645,596 L895,632 L650,662 Z" fill="%s" %s/>' % (c["beak"], st(CW * 0.7)))
        o.append('<path d="M655,700 L842,712 L668,768 Z" fill="#f07f14" %s/>' % st(CW * 0.7))
    else:
        o.append('<path d="M655,612 L872,652 L655,708 Z" fill="%s" %s/>' % (c["beak"], st(CW * 0.7)))
        o.append('<path d="M668,660 L860,654" fill="none" %s/>' % st(CW * 0.4))
    # scarf with a hanging end
    o.append('<path d="M330,850 L278,1010 L350,1030 L392,880 Z" fill="%s" %s/>' % (c["scarf"], st(CW * 0.8)))
    o.append('<path d="M300,940 L366,960" fill="none" %s/>' % st(22, WHITE))
    o.append('<path d="M212,780 C350,850 650,850 790,780 L800,850 C650,925 350,925 202,850 Z" fill="%s" %s/>' % (c["scarf"], st(CW * 0.8)))
    o.append('<path d="M430,835 L420,895 M560,838 L570,898" fill="none" %s/>' % st(22, WHITE))
    if not cheering:
        o.append('<path d="M752,900 C840,990 850,1080 830,1150 C770,1130 742,1050 735,960 Z" fill="%s" %s/>' % (c["body"], st(CW)))
    body = "\n".join(o)
    return cheer(body) if cheering else SHADOW % 250 + "\n" + body


def ghost(pose):
    """A friendly little ghost floating over its shadow, scalloped hem, stubby arms."""
    cheering = pose == "cheer"
    fill, shade = "#f8f8ff", "#dfe4fb"
    o = []
    if cheering:  # thrown up and out from behind the sheet
        o.append(tube("M240,780 Q110,720 100,560", fill, 80))
        o.append(tube("M760,780 Q890,720 900,560", fill, 80))
    # the sheet: a dome, straight sides and five scallops at the hem
    n, left, right, hem = 5, 180, 820, 1220
    w = (right - left) / float(n)
    d = "M%d,%d L%d,600 C%d,360 330,230 500,230 C670,230 %d,360 %d,600 L%d,%d" % (
        left, hem, left, left, right, right, right, hem)
    for i in range(n):
        x0 = right - i * w
        d += " Q%.1f,%d %.1f,%d" % (x0 - w / 2.0, hem + 110, x0 - w, hem)
    o.append('<path d="%s Z" fill="%s" %s/>' % (d, fill, st(CW)))
    o.append('<path d="M250,1100 C230,900 232,700 268,560" fill="none" %s/>' % st(CW * 1.4, shade))
    o.append('<path d="M300,420 Q350,340 440,320" fill="none" %s/>' % st(CW * 0.8, WHITE))
    o.append(face("happy" if cheering else "idle", 540, 700, 570, 628, 700))
    if not cheering:  # stubby arms folded out at the sides, over the sheet
        o.append(tube("M250,780 Q140,860 170,960", fill, 80))
        o.append(tube("M750,780 Q860,860 830,960", fill, 80))
    body = "\n".join(o)
    floating = '<g transform="translate(0,-40)">%s</g>' % body
    return cheer(body, 120) if cheering else SHADOW % 180 + "\n" + floating


def person_pose(key):
    c = BUDDY_PEOPLE[key]
    return lambda pose: person(c, "idle") if pose == "idle" else cheering_person(c)


# name -> callable(pose) -> svg body in the figure canvas; pose "idle" or "cheer"
BUDDIES = {
    "char0": person_pose("char0"),   # boy
    "char1": person_pose("char1"),   # girl
    "char2": puppy,
    "char3": person_pose("char3"),   # grandpa
    "char4": cat,
    "char5": robot,
    "char6": penguin,
    "char7": ghost,
}


# ---------------------------------------------------------------- sticks
def tilted(body, tip, angle):
    """A stick drawn upright from its tip, leant over by `angle` degrees around the tip."""
    return '<g transform="rotate(%g,%g,%g)">%s</g>' % (angle, tip[0], tip[1], body)


def glove():
    """A white cartoon glove pointing its finger up."""
    o = ['<rect x="170" y="34" width="62" height="190" rx="31" fill="%s" %s/>' % (WHITE, st(12)),
         '<rect x="92" y="200" width="110" height="50" rx="25" fill="%s" %s transform="rotate(-38,150,225)"/>' % (WHITE, st(12)),
         '<path d="M150,200 Q150,160 190,160 L290,160 Q320,160 320,200 L320,262 Q320,300 282,306 L180,306 '
         'Q150,300 150,262 Z" fill="%s" %s/>' % (WHITE, st(12))]
    for y in (176, 214, 252):
        o.append('<rect x="232" y="%d" width="92" height="40" rx="20" fill="%s" %s/>' % (y, WHITE, st(10)))
    o.append('<path d="M190,250 L190,292 M214,262 L214,296" fill="none" %s/>' % st(8))
    o.append('<path d="M186,70 L186,120" fill="none" %s opacity="0.8"/>' % st(10, "#dfe4fb"))
    o.append('<rect x="148" y="300" width="178" height="62" rx="26" fill="%s" %s/>' % (WHITE, st(12)))
    o.append('<path d="M170,322 L304,322" fill="none" %s/>' % st(8, "#dfe4fb"))
    return tilted("\n".join(o), STICK_TIPS["stick0"], -8)


def sparkle(cx, cy, r, color="#ffe680"):
    """A four-pointed sparkle."""
    return '<polygon points="%s" fill="%s" %s/>' % (star_points(cx, cy, r, r * 0.32, 4), color, st(max(4, r * 0.16)))


def wand():
    """A black wand with white ends and a gold star at its tip."""
    tx, ty = STICK_TIPS["stick1"]
    o = [tube("M200,150 L200,372", "#2f2f42", 26, 12),
         '<path d="M200,330 L200,372 M200,150 L200,184" fill="none" %s/>' % st(26, WHITE),
         '<polygon points="%s" fill="#ffd23f" %s/>' % (star_points(tx, ty + 78, 78, 34), st(12)),
         '<path d="M172,96 L190,78" fill="none" %s opacity="0.85"/>' % st(10, WHITE)]
    return "\n".join([tilted("\n".join(o), (tx, ty), -20), sparkle(318, 96, 30), sparkle(86, 170, 22, WHITE)])


def pencil():
    tx, ty = STICK_TIPS["stick2"]
    o = ['<path d="M170,150 L200,40 L230,150 Z" fill="#f6d3a1" %s/>' % st(12),
         '<path d="M190,78 L200,40 L210,78 Z" fill="%s" %s/>' % (INK, st(6)),
         '<rect x="166" y="150" width="68" height="170" fill="#ffc93c" %s/>' % st(12),
         '<path d="M189,156 L189,314 M211,156 L211,314" fill="none" %s/>' % st(6, "#f0a800"),
         '<rect x="166" y="316" width="68" height="30" fill="#c3cad6" %s/>' % st(12),
         '<path d="M166,346 L234,346 L234,366 Q234,384 212,384 L188,384 Q166,384 166,366 Z" fill="#ff8fab" %s/>' % st(12)]
    return tilted("\n".join(o), (tx, ty), -22)


def fishing_rod():
    """A rod bent over the top, the line falling from its end to a float and a hook."""
    tx, ty = STICK_TIPS["stick3"]
    rod = "M352,378 Q340,40 190,46"
    o = [tube(rod, "#8a5a34", 12, 12),
         tube("M351,378 Q349,322 346,264", "#d9a86a", 28, 12),
         '<circle cx="318" cy="316" r="26" fill="#c3cad6" %s/>' % st(10),
         '<path d="M318,316 L300,300" fill="none" %s/>' % st(8),
         '<path d="M190,46 L190,150" fill="none" %s/>' % st(5),
         '<circle cx="190" cy="104" r="18" fill="#ef3b3b" %s/>' % st(8),
         '<path d="M172,104 L208,104 A18,18 0 0 1 172,104 Z" fill="%s" %s/>' % (WHITE, st(8)),
         '<path d="M190,150 L190,%d Q190,%d %d,%d Q%d,%d %d,%d L%d,%d" fill="none" %s/>' % (
             ty - 26, ty, tx, ty, tx + 18, ty, tx + 20, ty - 24, tx + 10, ty - 14, st(9, "#6d7585")),
         '<circle cx="190" cy="150" r="7" fill="none" %s/>' % st(6, "#6d7585")]
    return "\n".join(o)


def lollipop():
    tx, ty = STICK_TIPS["stick4"]
    cx, cy, r = tx, ty + 92, 92
    swirl = []
    for i in range(60):
        a = i * 0.32
        rr = r * 0.9 * i / 60.0
        swirl.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    o = [tube("M200,%d L200,380" % (cy + r - 10), "#fdf6ec", 22, 12),
         '<circle cx="%d" cy="%d" r="%d" fill="#ff6f91" %s/>' % (cx, cy, r, st(12)),
         '<polyline points="%s" fill="none" %s/>' % (" ".join(swirl), st(16, WHITE)),
         '<path d="M146,90 Q160,70 182,64" fill="none" %s opacity="0.8"/>' % st(10, WHITE),
         '<path d="M200,%d L160,%d L166,%d Z M200,%d L240,%d L234,%d Z" fill="#3fbf4f" %s/>' % (
             cy + r + 8, cy + r - 10, cy + r + 34, cy + r + 8, cy + r - 10, cy + r + 34, st(8))]
    return tilted("\n".join(o), (tx, ty), -12)


def feather():
    tx, ty = STICK_TIPS["stick5"]
    # the vane: a long leaf with a few notches, the quill below it
    left = "M200,%d C140,80 128,170 140,250 L160,240 C160,280 172,310 200,318" % ty
    right = "M200,%d C262,86 274,170 262,246 L244,236 C244,280 232,310 200,318" % ty
    o = [tube("M200,300 L200,382", "#fdf6ec", 12, 12),
         '<path d="%s Z" fill="#ffb0c4" %s/>' % (left, st(12)),
         '<path d="%s Z" fill="#ff7aa0" %s/>' % (right, st(12))]
    for y in (110, 160, 210, 260):
        o.append('<path d="M200,%d L%d,%d M200,%d L%d,%d" fill="none" %s/>' % (
            y + 16, 160, y - 4, y + 16, 240, y - 4, st(6, "#e85a86")))
    o.append('<path d="M200,%d L200,330" fill="none" %s/>' % (ty + 18, st(8, "#fdf6ec")))
    return tilted("\n".join(o), (tx, ty), -24)


# name -> callable() -> svg body in the 400 x 400 stick canvas
STICKS = {"stick0": glove, "stick1": wand, "stick2": pencil, "stick3": fishing_rod, "stick4": lollipop,
          "stick5": feather}


# ---------------------------------------------------------------- cards and buttons
def card(dim=False):
    x, y, w, h = CARD_SLOT
    o = ['<rect x="6" y="18" width="308" height="376" rx="36" fill="#000000" opacity="0.18"/>',
         '<rect x="6" y="6" width="308" height="376" rx="36" fill="#fff8ea" %s/>' % st(6),
         '<rect x="%d" y="%d" width="%d" height="%d" rx="24" fill="#ffe3c4" stroke="#f4d9a8" stroke-width="4"/>' % (x, y, w, h),
         '<path d="M52,%d L268,%d" fill="none" %s/>' % (y + h + 16, y + h + 16, st(4, "#f4d9a8"))]
    if dim:
        o.append('<rect x="6" y="6" width="308" height="376" rx="36" fill="#1c1a33" opacity="0.5"/>')
        o.append('<rect x="6" y="6" width="308" height="376" rx="36" fill="none" %s/>' % st(6))
    return svg(CARD_W, CARD_H, "\n".join(o))


def coin(cx, cy, r):
    """The game's coin (ui/coin.svg) at another size."""
    k = r / 56.0
    return ('<g transform="translate(%g,%g) scale(%g) translate(-64,-62)">'
            '<circle cx="64" cy="68" r="56" fill="#c98a12" %s/>'
            '<circle cx="64" cy="62" r="56" fill="#ffcc33" %s/>'
            '<circle cx="64" cy="62" r="40" fill="#ffe07a" stroke="#e0a81c" stroke-width="5"/>'
            '<polygon points="%s" fill="#f5b316" %s/>'
            '</g>' % (cx, cy, k, st(6 / k), st(6 / k), star_points(64, 64, 26, 11), st(4, "#c98a12")))


def lock():
    o = ['<ellipse cx="80" cy="166" rx="60" ry="10" fill="#000000" opacity="0.18"/>',
         '<path d="M42,84 L42,60 A38,38 0 0 1 118,60 L118,84" fill="none" %s/>' % st(34),
         '<path d="M42,84 L42,60 A38,38 0 0 1 118,60 L118,84" fill="none" %s/>' % st(20, "#c3cad6"),
         '<rect x="18" y="78" width="124" height="86" rx="22" fill="#ffcc33" %s/>' % st(8),
         '<path d="M34,96 L126,96" fill="none" %s opacity="0.7"/>' % st(8, "#fff1b3"),
         '<path d="M80,110 A14,14 0 1 1 79.9,110 Z M74,130 L86,130 L90,150 L70,150 Z" fill="%s"/>' % INK]
    return svg(160, 180, "\n".join(o))


def price_tag():
    """A tag with a hole and a coin; the price is written beside the coin by the game."""
    body = "M10,48 L46,12 L224,12 Q236,12 236,24 L236,72 Q236,84 224,84 L46,84 Z"
    o = ['<path d="%s" fill="#000000" opacity="0.18" transform="translate(0,6)"/>' % body,
         '<path d="%s" fill="#4cc85a" %s/>' % (body, st(6)),
         '<path d="M54,24 L224,24" fill="none" %s opacity="0.5"/>' % st(6, WHITE),
         '<circle cx="36" cy="48" r="8" fill="#fff8ea" %s/>' % st(5),
         coin(80, 48, 26)]
    return svg(240, 96, "\n".join(o))


def ribbon():
    """The selected item's ribbon across the card's top right corner, with a star. Its ends meet the
    canvas edges, where the card's corner is, so only its long sides are outlined."""
    band = "M30,0 L96,0 L160,64 L160,130 Z"
    o = ['<path d="%s" fill="#000000" opacity="0.15" transform="translate(0,6)"/>' % band,
         '<path d="%s" fill="#ef3b3b"/>' % band,
         '<path d="M34,4 L156,126 M100,4 L156,60" fill="none" %s/>' % st(6),
         '<path d="M58,8 L150,100" fill="none" %s opacity="0.45"/>' % st(6, WHITE),
         '<polygon points="%s" fill="%s" %s/>' % (star_points(113, 47, 21, 9), WHITE, st(5))]
    return svg(160, 160, "\n".join(o))


def question_mark(cx, cy, s, color):
    """A question mark drawn as shapes (ink under colour), centred on (cx, cy)."""
    d = "M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g L%g,%g" % (
        cx - 32 * s, cy - 30 * s, cx - 30 * s, cy - 62 * s, cx + 2 * s, cy - 62 * s,
        cx + 36 * s, cy - 60 * s, cx + 34 * s, cy - 30 * s, cx + 32 * s, cy - 10 * s, cx + 10 * s, cy,
        cx, cy + 6 * s, cx, cy + 20 * s, cx, cy + 28 * s)
    return ('<path d="%s" fill="none" %s/><path d="%s" fill="none" %s/>'
            '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (
                d, st(34 * s), d, st(18 * s, color), cx, cy + 58 * s, 14 * s, color, st(8 * s)))


# The mystery box in its 400 x 400 canvas, in two parts that the opening animation moves apart: the
# base (with the shadow under it) and the lid with its band and bow, drawn at the same place so that
# the two laid over each other are the closed box.
# The lid spans x 56..344, y 128..194 (the bow, outline and all, rises above it to y ~ 75), and
# overlaps the top of the base (x 74..326, y 176..368).
BOX = 400


def box_base():
    return "\n".join([
        '<ellipse cx="200" cy="372" rx="150" ry="16" fill="#000000" opacity="0.18"/>',
        '<rect x="74" y="176" width="252" height="192" rx="18" fill="#8b5cf6" %s/>' % st(10),
        '<rect x="92" y="190" width="40" height="160" rx="12" fill="#a583ff" opacity="0.7"/>',
        question_mark(200, 272, 1.05, WHITE)])


def box_lid():
    return "\n".join([
        '<rect x="56" y="128" width="288" height="66" rx="16" fill="#a583ff" %s/>' % st(10),
        '<rect x="180" y="128" width="40" height="66" fill="#ffd23f" %s/>' % st(8),
        '<path d="M200,128 C160,60 96,70 118,122 Z M200,128 C240,60 304,70 282,122 Z" fill="#ffd23f" %s/>' % st(10),
        '<circle cx="200" cy="126" r="18" fill="#ffb020" %s/>' % st(8)])


def mystery_box():
    return svg(BOX, BOX, "\n".join([box_base(), box_lid(),
                                     sparkle(344, 92, 24, WHITE), sparkle(52, 72, 18), sparkle(362, 300, 14)]))


def outlined(d, width):
    """A thick white line over a thicker ink one, like the kit's round-button pictograms."""
    return ('<path d="%s" fill="none" %s/><path d="%s" fill="none" %s/>' % (d, st(width + 14), d, st(width, WHITE)))


def cart_icon():
    o = [outlined("M26,48 L52,48 L74,136 L156,136", 14),
         '<path d="M58,64 L172,64 L158,118 L72,118 Z" fill="%s" %s/>' % (WHITE, st(10)),
         '<path d="M96,70 L100,112 M130,70 L128,112" fill="none" %s/>' % st(7),
         '<circle cx="88" cy="162" r="16" fill="%s" %s/>' % (WHITE, st(9)),
         '<circle cx="146" cy="162" r="16" fill="%s" %s/>' % (WHITE, st(9))]
    return svg(200, 200, "\n".join(o))


def plus_icon():
    return svg(200, 200, outlined("M100,46 L100,154 M46,100 L154,100", 28))


# ---------------------------------------------------------------- icons
def buddy_icon(body):
    """The buddy standing in a 300 x 300 icon."""
    s = 0.205
    return svg(ICON, ICON, '<g transform="translate(%g,%g) scale(%g)">%s</g>' % (
        (ICON - 1000 * s) / 2.0, ICON - 1400 * s - 4, s, body))


def stick_icon(body):
    s = 0.75
    return svg(ICON, ICON, '<g transform="scale(%g)">%s</g>' % (s, body))


def speech_bubble():
    """A white rounded bubble with its tail down at the lower left, towards the speaker's head. The
    words are the game's own, laid over the body (the top 400 x 220)."""
    body = '<rect x="20" y="14" width="440" height="190" rx="84" fill="%s" %s/>'
    tail = '<path d="M116,170 L72,286 L220,170 Z" fill="%s" %s/>'
    # The ink pass draws both shapes with a doubled line, the white pass covers its inner half:
    # what is left is one outline round the bubble and its tail together.
    o = ['<rect x="14" y="24" width="452" height="196" rx="90" fill="#000000" opacity="0.15"/>',
         body % (INK, st(24)), tail % (INK, st(24)),
         body % (WHITE, 'stroke="none"'), tail % (WHITE, 'stroke="none"'),
         '<path d="M78,66 Q100,40 140,34" fill="none" %s/>' % st(12, "#e6ecf5")]
    return svg(480, 300, "\n".join(o))


def spinner():
    """The loading ring: a pale track and a bright arc that fades out round it; turned, the bright
    head leads, so it reads as loading whichever way it is rotated."""
    cx = cy = 128
    r, width = 92, 34
    o = ['<circle cx="%d" cy="%d" r="%d" fill="none" %s/>' % (cx, cy, r, st(width + 12)),
         '<circle cx="%d" cy="%d" r="%d" fill="none" %s/>' % (cx, cy, r, st(width, "#f1ecff"))]
    steps, sweep = 24, 300.0
    for i in range(steps):
        # from the bright head (i = 0, at the top) back round the ring, fading as it goes
        a0 = math.radians(-90 - sweep * i / steps)
        a1 = math.radians(-90 - sweep * (i + 1) / steps)
        d = "M%.1f,%.1f A%d,%d 0 0 0 %.1f,%.1f" % (cx + r * math.cos(a0), cy + r * math.sin(a0), r, r,
                                                  cx + r * math.cos(a1), cy + r * math.sin(a1))
        o.append('<path d="%s" fill="none" stroke="#ffa51f" stroke-width="%d" opacity="%.2f"/>' % (
            d, width - 6, 1.0 - 0.95 * i / steps))
    hx, hy = cx, cy - r
    o.append('<circle cx="%d" cy="%d" r="%d" fill="#ffc53d" %s/>' % (hx, hy, width // 2 - 1, st(6)))
    o.append('<circle cx="%d" cy="%d" r="6" fill="%s" opacity="0.9"/>' % (hx - 5, hy - 5, WHITE))
    return svg(256, 256, "\n".join(o))


# the pieces the carousels and the shop page share: name -> callable() -> the picture
CARD_PIECES = {"card": card, "card_locked": lambda: card(dim=True), "lock": lock, "price_tag": price_tag,
               "ribbon": ribbon, "mystery_box": mystery_box, "cart": cart_icon, "plus": plus_icon,
               "bubble": speech_bubble, "spinner": spinner}



# ---------------------------------------------------------------- the gift page
# The delivery truck: 900 x 520, facing left (it comes in from the right and leaves to the left),
# wheels on the bottom edge. Its flat bed is where the game stands the mystery box: nothing of the
# truck rises above CAR_BED_TOP over CAR_BED_SPAN.
CAR_W, CAR_H = 900, 520
CAR_BED_TOP = 250
CAR_BED_SPAN = (470, 860)
CAR_INK = 12
CAR = dict(body="#ef3b3b", dark="#c62834", light="#ff8a8a", glass="#bfe9ff", deck="#f2b061", plank="#d9913f",
           tyre="#3b3b4e", hub="#c3cad6", well="#4a2f3a", lamp="#ffe066", tail="#ff9a2e")
WHEEL_R = 66  # the tyre's radius; with its outline the wheel reaches the bottom edge
CAR_BOTTOM = 436  # the body's lower edge, about level with the wheels' hubs


def wheel(cx, c=CAR):
    cy = CAR_H - WHEEL_R - CAR_INK / 2.0
    return "\n".join([
        '<circle cx="%d" cy="%g" r="%d" fill="%s" %s/>' % (cx, cy, WHEEL_R, c["tyre"], st(CAR_INK)),
        '<circle cx="%d" cy="%g" r="32" fill="%s" %s/>' % (cx, cy, c["hub"], st(8)),
        '<circle cx="%d" cy="%g" r="10" fill="%s"/>' % (cx, cy, INK),
        '<path d="M%g,%g A48,48 0 0 1 %g,%g" fill="none" %s opacity="0.35"/>' % (
            cx - 46, cy - 14, cx - 14, cy - 46, st(8, WHITE))])


def wheel_well(cx, c=CAR):
    """The dark arch cut into the body over a wheel, on the body's lower edge."""
    return '<path d="M%d,%d A84,84 0 0 1 %d,%d Z" fill="%s" %s/>' % (
        cx - 84, CAR_BOTTOM, cx + 84, CAR_BOTTOM, c["well"], st(CAR_INK))


def car():
    c = CAR
    left, right = CAR_BED_SPAN
    k = CAR_INK
    front, back = 190, 700  # the wheels' centres
    o = ['<ellipse cx="450" cy="508" rx="400" ry="12" fill="#000000" opacity="0.14"/>']
    # speed lines behind, low beside the back wheel (the bed above stays clear)
    for x0, x1, y in ((802, 892, 450), (790, 872, 476), (806, 886, 502)):
        o.append('<path d="M%d,%d L%d,%d" fill="none" %s opacity="0.5"/>' % (x0, y, x1, y, st(10)))
    # the body: hood and cab at the front (left), the panel under the bed behind; the cab's back
    # wall ends where the bed begins
    cab_back = left - k / 2.0
    at = dict(cab=cab_back, rear=right - k / 2.0, bottom=CAR_BOTTOM)
    o.append(('<path d="M44,%(b12)g L44,300 Q44,262 84,258 L200,250 L250,106 Q258,86 282,86 L%(cab24)g,86 '
              'Q%(cab)g,86 %(cab)g,110 L%(cab)g,286 L%(rear)g,286 L%(rear)g,%(b16)g Q%(rear)g,%(bottom)g '
              '%(rear16)g,%(bottom)g L60,%(bottom)g Q44,%(bottom)g 44,%(b12)g Z" fill="%(fill)s" %(ink)s/>') % dict(
                 at, b12=CAR_BOTTOM - 12, b16=CAR_BOTTOM - 16, cab24=cab_back - 24, rear16=at["rear"] - 16,
                 fill=c["body"], ink=st(k)))
    o.append('<path d="M64,%d L%g,%d" fill="none" %s/>' % (CAR_BOTTOM - 24, right - 26, CAR_BOTTOM - 24, st(22, c["dark"])))
    o.append('<path d="M292,104 L%g,104" fill="none" %s opacity="0.7"/>' % (cab_back - 40, st(10, c["light"])))
    o.append('<path d="M66,284 Q74,272 100,270 L170,266" fill="none" %s opacity="0.7"/>' % st(8, c["light"]))
    # the side window, its front edge along the windscreen, with a glint
    o.append('<path d="M270,112 L%g,112 Q%g,112 %g,124 L%g,194 Q%g,206 %g,206 L238,206 Z" fill="%s" %s/>' % (
        cab_back - 30, cab_back - 18, cab_back - 18, cab_back - 18, cab_back - 18, cab_back - 30, c["glass"], st(8)))
    o.append('<path d="M300,190 L336,124 M334,190 L352,158" fill="none" %s opacity="0.8"/>' % st(12, WHITE))
    # the mirror, the door with its handle and a star badge
    o.append('<rect x="194" y="176" width="30" height="34" rx="10" fill="%s" %s/>' % (c["dark"], st(8)))
    o.append('<path d="M296,222 L296,%d M%g,222 L%g,%d" fill="none" %s/>' % (
        CAR_BOTTOM - 40, cab_back - 14, cab_back - 14, CAR_BOTTOM - 40, st(6)))
    o.append('<rect x="%g" y="234" width="34" height="14" rx="7" fill="%s" %s/>' % (cab_back - 64, c["hub"], st(6)))
    o.append('<circle cx="372" cy="306" r="36" fill="%s" %s/>' % (WHITE, st(8)))
    o.append('<polygon points="%s" fill="#ffd23f" %s/>' % (star_points(372, 308, 24, 10), st(5)))
    # lamps and bumpers
    o.append('<ellipse cx="58" cy="294" rx="14" ry="20" fill="%s" %s/>' % (c["lamp"], st(8)))
    o.append('<rect x="%g" y="300" width="20" height="36" rx="6" fill="%s" %s/>' % (right - k / 2.0 - 26, c["tail"], st(6)))
    o.append('<rect x="22" y="%d" width="56" height="40" rx="14" fill="%s" %s/>' % (CAR_BOTTOM - 48, c["hub"], st(k)))
    o.append('<rect x="%g" y="%d" width="34" height="36" rx="12" fill="%s" %s/>' % (right - 18, CAR_BOTTOM - 40, c["hub"], st(k)))
    # the flat wooden bed: its outline's top is the bed's top edge
    o.append('<rect x="%g" y="%g" width="%g" height="30" fill="%s" %s/>' % (
        left + k / 2.0, CAR_BED_TOP + k / 2.0, right - left - k, c["deck"], st(k)))
    o.append('<path d="M%g,%g L%g,%g" fill="none" %s opacity="0.6"/>' % (
        left + 20, CAR_BED_TOP + 14, right - 20, CAR_BED_TOP + 14, st(5, WHITE)))
    planks = 6
    for i in range(1, planks):
        x = left + (right - left) * i / float(planks)
        o.append('<path d="M%g,%g L%g,%g" fill="none" %s/>' % (x, CAR_BED_TOP + 22, x, CAR_BED_TOP + 30, st(5, c["plank"])))
    for x in (front, back):
        o.append(wheel_well(x))
        o.append(wheel(x))
    return svg(CAR_W, CAR_H, "\n".join(o))


def glow():
    """Soft golden rays and a ring of light behind an awarded item, 600 x 600, round the centre.
    No outlines: it is light, not a thing."""
    cx = cy = 300
    # the glow: many faint discs, so that it brightens towards the centre without hard steps
    o = ['<circle cx="%d" cy="%d" r="%d" fill="#ffd84a" opacity="0.045"/>' % (cx, cy, r) for r in range(280, 90, -20)]
    # the rays: each a stack of wedges on one angle, shorter ones over longer, so it fades outwards
    rays = 16
    for i in range(rays):
        a = math.radians(i * 360.0 / rays - 90)
        reach, half = (292, 0.1) if i % 2 == 0 else (232, 0.075)
        for step in range(4):
            r = reach * (1.0 - 0.17 * step)
            o.append('<path d="M%d,%d L%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f Z" fill="#ffd23f" opacity="0.13"/>' % (
                cx, cy, cx + r * math.cos(a - half), cy + r * math.sin(a - half), r, r,
                cx + r * math.cos(a + half), cy + r * math.sin(a + half)))
    o.append('<circle cx="%d" cy="%d" r="142" fill="#ffeaa0" opacity="0.5"/>' % (cx, cy))
    o.append('<circle cx="%d" cy="%d" r="150" fill="none" stroke="#ffc21f" stroke-width="40" opacity="0.3"/>' % (cx, cy))
    o.append('<circle cx="%d" cy="%d" r="150" fill="none" stroke="#fff1a8" stroke-width="14" opacity="0.9"/>' % (cx, cy))
    for x, y, r in ((118, 150, 20), (482, 128, 16), (498, 452, 22), (104, 468, 14), (300, 44, 12)):
        o.append('<polygon points="%s" fill="%s" opacity="0.9"/>' % (star_points(x, y, r, r * 0.3, 4), WHITE))
    return svg(600, 600, "\n".join(o))


# The countdown bar, 800 x 60: a dark track and the bright fill laid over it, both a pill over the
# whole canvas; the game crops the fill as the time drains.
BAR_W, BAR_H = 800, 60


def bar_pill(fill):
    return '<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (
        BAR_W - 6, BAR_H - 6, (BAR_H - 6) // 2, fill, st(6))


def bar_back():
    return svg(BAR_W, BAR_H, "\n".join([
        bar_pill("#3b3556"),
        '<path d="M30,15 L770,15" fill="none" %s/>' % st(9, "#262139"),
        '<path d="M34,47 L766,47" fill="none" %s opacity="0.8"/>' % st(4, "#5d5680")]))


def bar_fill():
    return svg(BAR_W, BAR_H, "\n".join([
        '<defs><linearGradient id="fill" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ff7a1a"/>'
        '<stop offset="1" stop-color="#ffd23f"/></linearGradient></defs>',
        bar_pill("url(#fill)"),
        '<path d="M30,43 L770,43" fill="none" %s opacity="0.3"/>' % st(10, "#e0561a"),
        '<path d="M32,17 L768,17" fill="none" %s opacity="0.6"/>' % st(8, WHITE),
        '<circle cx="22" cy="18" r="5" fill="%s" opacity="0.8"/>' % WHITE]))


def video_icon():
    """A film card with a play triangle: "watch a video", for a round button."""
    o = ['<rect x="24" y="44" width="152" height="112" rx="18" fill="%s" %s/>' % (WHITE, st(10)),
         '<path d="M52,46 L52,154 M148,46 L148,154" fill="none" %s/>' % st(7)]
    for x in (31, 155):
        for y in (60, 94, 128):
            o.append('<rect x="%d" y="%d" width="14" height="12" rx="4" fill="%s"/>' % (x, y, INK))
    o.append('<path d="M82,68 L82,132 Q82,142 91,137 L134,106 Q141,100 134,95 L91,63 Q82,58 82,68 Z" fill="#ff4d6d" %s/>' % st(8))
    o.append('<path d="M93,80 L93,96" fill="none" %s opacity="0.8"/>' % st(6, WHITE))
    return svg(200, 200, "\n".join(o))


# the gift box page's pieces: name -> callable() -> the picture
GIFT_PIECES = {"car": car, "glow": glow, "bar_back": bar_back, "bar_fill": bar_fill, "video": video_icon,
               "lid": lambda: svg(BOX, BOX, box_lid()), "box_base": lambda: svg(BOX, BOX, box_base())}

def build():
    for name, draw in BUDDIES.items():
        idle = draw("idle")
        write("shop/idle/%s.svg" % name, svg(1000, 1400, idle))
        write("shop/cheer/%s.svg" % name, svg(1000, 1400, draw("cheer")))
        write("shop/icon/%s.svg" % name, buddy_icon(idle))
    for name, draw in STICKS.items():
        body = draw()
        write("shop/stick/%s.svg" % name, svg(STICK, STICK, body))
        write("shop/icon/%s.svg" % name, stick_icon(body))
    write("shop/sparkle/stick1.svg", svg(100, 100, sparkle(50, 50, 40) + sparkle(50, 50, 14, WHITE)))
    content_files.write_json("assets/art/shop/sticks.json", STICK_TIPS, None)
    for pieces in (CARD_PIECES, GIFT_PIECES):
        for name, draw in pieces.items():
            write("shop/%s.svg" % name, draw())
