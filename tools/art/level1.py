"""Level 1, "First meet": the boy and the girl bump into each other at the park gate, then share an
ice cream on the park bench."""
import math

from .base import *  # noqa: F401,F403  (the drawing kit)

def park_gate_scene():
    o = [cloud(200, 170, 1.0), cloud(780, 130, 0.8), cloud(560, 210, 0.55)]
    # far hills and trees
    o.append('<path d="M17,470 Q250,380 500,450 Q760,380 983,450 L983,560 L17,560 Z" fill="#a6dc78" %s/>' % st(5, "#87c25e"))
    o += [tree(110, 520, 1.1), tree(890, 520, 1.15, "#55b144", "#3f952f")]
    # fence
    for x in range(40, 980, 44):
        if 250 < x < 750:
            continue
        o.append('<path d="M%d,540 L%d,462 L%d,448 L%d,462 L%d,540 Z" fill="#fff1d6" %s/>' % (x - 12, x - 12, x, x + 12, x + 12, st(5)))
    o.append('<rect x="17" y="478" width="245" height="14" fill="#e9d5b0" %s/>' % st(5))
    o.append('<rect x="738" y="478" width="245" height="14" fill="#e9d5b0" %s/>' % st(5))
    # ground
    o.append('<path d="M17,540 L983,540 L983,743 L17,743 Z" fill="url(#grass)"/>')
    o.append('<path d="M17,540 L983,540" %s/>' % st(5, "#4f9a36"))
    # path through the gate, narrowing into the distance
    o.append('<path d="M410,540 L590,540 L900,743 L100,743 Z" fill="#f2d49b" %s/>' % st(5, "#d9b577"))
    # open gate leaves, swung back against the fence
    for side in (-1, 1):
        x0 = 500 + side * 285
        x1 = 500 + side * 420
        o.append('<path d="M%d,300 L%d,330 L%d,540 L%d,540 Z" fill="none" %s/>' % (x0, x1, x1, x0, st(6)))
        for i in range(1, 6):
            xx = x0 + (x1 - x0) * i / 6.0
            o.append('<path d="M%.1f,%.1f L%.1f,540" %s/>' % (xx, 300 + 30 * i / 6.0, xx, st(5)))
    # gate pillars
    for x in (260, 740):
        o.append('<rect x="%d" y="270" width="90" height="280" rx="10" fill="#d8a878" %s/>' % (x - 45, st(6)))
        for yy in (330, 400, 470):
            o.append('<path d="M%d,%d L%d,%d" %s/>' % (x - 45, yy, x + 45, yy, st(4, "#b98656")))
        o.append('<rect x="%d" y="252" width="116" height="32" rx="8" fill="#c4875a" %s/>' % (x - 58, st(6)))
        o.append('<circle cx="%d" cy="232" r="22" fill="#ffd23f" %s/>' % (x, st(6)))
    # arch with a blank sign
    o.append('<path d="M305,300 Q500,170 695,300" fill="none" %s/>' % st(28))
    o.append('<path d="M305,300 Q500,170 695,300" fill="none" %s/>' % st(16, "#3d6e5a"))
    o.append('<rect x="400" y="188" width="200" height="58" rx="14" fill="#3d6e5a" %s/>' % st(6))
    o.append('<path d="M440,217 L560,217" %s/>' % st(8, "#ffd23f"))
    o.append(heart(500, 217, 14, "#ff6f91", 4))
    o.append(bush(150, 600, 1.0) + bush(860, 610, 1.1, "#4fae3d"))
    o.append(flowers([(90, 650), (130, 690), (60, 710), (880, 670), (930, 700), (840, 720), (200, 720)]))
    return "\n".join(o)


def ice_cream_cart(x, y):
    o = ['<rect x="%d" y="%d" width="150" height="90" rx="12" fill="#ffffff" %s/>' % (x - 75, y - 120, st(5)),
         '<path d="M%d,%d L%d,%d" %s/>' % (x - 75, y - 90, x + 75, y - 90, st(10, "#ff8fb1")),
         '<circle cx="%d" cy="%d" r="22" fill="#6a6a7a" %s/>' % (x - 45, y - 22, st(5)),
         '<circle cx="%d" cy="%d" r="22" fill="#6a6a7a" %s/>' % (x + 45, y - 22, st(5)),
         '<rect x="%d" y="%d" width="8" height="90" fill="#6a6a7a" %s/>' % (x - 4, y - 210, st(4)),
         '<path d="M%d,%d Q%d,%d %d,%d Z" fill="#ff8fb1" %s/>' % (x - 95, y - 200, x, y - 290, x + 95, y - 200, st(5)),
         '<path d="M%d,%d L%d,%d L%d,%d Z" fill="#f2b562" %s/>' % (x - 14, y - 150, x + 14, y - 150, x, y - 112, st(4)),
         '<circle cx="%d" cy="%d" r="16" fill="#ffd1e0" %s/>' % (x, y - 156, st(4))]
    return "\n".join(o)


def bench_scene():
    o = [cloud(760, 160, 0.9), cloud(300, 120, 0.6)]
    o.append('<path d="M17,420 Q300,340 600,410 Q820,360 983,400 L983,520 L17,520 Z" fill="#a6dc78" %s/>' % st(5, "#87c25e"))
    o += [tree(860, 500, 1.25), tree(120, 500, 0.9, "#55b144", "#3f952f")]
    o.append('<path d="M17,500 L983,500 L983,743 L17,743 Z" fill="url(#grass)"/>')
    o.append('<path d="M17,500 L983,500" %s/>' % st(5, "#4f9a36"))
    o.append('<path d="M17,610 Q500,570 983,610 L983,700 Q500,660 17,700 Z" fill="#f2d49b" %s/>' % st(5, "#d9b577"))
    o.append(lamp(230, 505))
    o.append(ice_cream_cart(760, 520))
    o.append(bench(500, 540, 1.0))
    o.append(bush(70, 560, 0.8) + bush(960, 570, 0.9, "#4fae3d"))
    o.append(flowers([(60, 720), (110, 735), (900, 725), (950, 735), (330, 725)]))
    return "\n".join(o)


def cone(x, y, s=1.0, tilt=0):
    """Ice-cream cone held at (x, y): the cone's upper middle."""
    o = ['<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (x, y, tilt, s),
         '<path d="M-38,-10 L38,-10 L0,90 Z" fill="#f2b562" %s/>' % st(6),
         '<path d="M-25,15 L15,55 M-10,-8 L28,20 M25,15 L-12,55 M10,-8 L-28,20" fill="none" %s/>' % st(3, "#c98a3c"),
         '<circle cx="-18" cy="-30" r="30" fill="#ffb3cf" %s/>' % st(6),
         '<circle cx="20" cy="-32" r="30" fill="#a8ecc8" %s/>' % st(6),
         '<circle cx="0" cy="-62" r="28" fill="#fff0d0" %s/>' % st(6),
         '<circle cx="2" cy="-98" r="10" fill="#e5283a" %s/>' % st(5),
         '<path d="M-30,-20 Q-32,2 -22,6" fill="none" %s/>' % st(7, "#ffb3cf"),
         '</g>']
    return "\n".join(o)


def bump_star(x, y, s=1.0):
    return ('<polygon points="%s" fill="#ffe14d" %s/>' % (star_points(x, y, 46 * s, 20 * s, 8), st(5)) +
            '<path d="M%g,%g L%g,%g M%g,%g L%g,%g" %s/>' % (x - 60 * s, y - 50 * s, x - 80 * s, y - 70 * s,
                                                             x + 60 * s, y - 50 * s, x + 80 * s, y - 70 * s, st(5)))


def build():
    gate = park_gate_scene()
    write("level1/frame1.svg", panel_frame(gate))
    write("level1/frame2.svg", panel_frame(bench_scene()))
    # after the match at the gate: they bump into each other, hearts
    s = 0.17
    o = [gate,
         '<path d="M250,652 L300,652 M240,630 L290,630 M260,674 L305,674" fill="none" %s opacity="0.7"/>' % st(6, "#ffffff"),
         '<path d="M750,652 L700,652 M760,630 L710,630 M740,674 L695,674" fill="none" %s opacity="0.7"/>' % st(6, "#ffffff"),
         place(character("Boy", "happy"), 425, 690, s),
         place(character("Girl", "happy"), 575, 690, s, mirror=True),
         bump_star(500, 505, 0.8),
         heart(500, 400, 34), heart(430, 345, 22, "#ff8fab"), heart(575, 330, 26, "#ff5c8a"), heart(520, 280, 16, "#ff8fab")]
    # a dropped book and a flower by their feet
    o.append('<path d="M455,715 L510,702 L520,724 L465,738 Z" fill="#3d8bff" %s/>' % st(5))
    o.append('<path d="M468,732 L515,720" %s/>' % st(3, "#ffffff"))
    write("level1/parkGateMatched.svg", panel_frame("\n".join(o)))
    # finish: sharing an ice cream on the bench
    write("level1/finish.svg", panel_frame(finish_scene()))
    write("level1/finish512.svg", finish512())


def finish_scene():
    s = 0.19
    by = 540  # bench seat top
    o = [bench_scene()]
    # seated: canvas hip y ~1160, make that sit on the seat
    fy = by + (1400 - 1160) * s
    o.append(place(person("Boy", "happy", "sit", "up"), 420, fy, s))
    o.append(place(person("Girl", "happy", "sit", "up"), 580, fy, s, mirror=True))
    o.append(cone(500, fy - (1400 - 870) * s, 0.95))
    o += [heart(500, 250, 30), heart(440, 205, 18, "#ff8fab"), heart(565, 195, 22, "#ff5c8a")]
    return "\n".join(o)


def finish512():
    o = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd6e8"/><stop offset="1" stop-color="#fff3d6"/></linearGradient></defs>',
         '<rect x="4" y="4" width="504" height="504" rx="48" fill="url(#bg)" %s/>' % st(6)]
    o += card_rays(cy=230, r=236, opacity=0.45)
    o.append('<rect x="4" y="4" width="504" height="504" rx="48" fill="none" %s/>' % st(6))
    o.append('<path d="M10,420 Q256,390 502,420 L502,460 Q502,502 460,502 L52,502 Q10,502 10,460 Z" fill="#8fd45a" %s/>' % st(5, "#5fb040"))
    s = 0.25
    by = 400
    o.append('<g transform="translate(256,0) scale(0.95) translate(-256,0)">' + bench(256, by + 25, 0.95) + '</g>')
    fy = by + (1400 - 1160) * s
    o.append(place(person("Boy", "happy", "sit", "up"), 160, fy, s))
    o.append(place(person("Girl", "happy", "sit", "up"), 352, fy, s, mirror=True))
    o.append(cone(256, fy - (1400 - 870) * s, 1.2))
    o += [heart(256, 80, 40), heart(170, 60, 22, "#ff8fab"), heart(345, 55, 26, "#ff5c8a")]
    return svg(512, 512, "\n".join(o))


# What the level template is built from (tools/make_levels.py): the cast with its object layers,
# the tray from left to right, each story frame's opening picture and drop points (frame-art pixels
# where a placed figure's feet land), the pictures the script swaps in, and the game-over picture.
LEVEL = {
    "characters": {"Boy": 8, "Girl": 9, "Dog": 10, "Grandpa": 11},
    "props": {},
    "tray": ["Boy", "Girl", "Dog", "Grandpa"],
    "frames": [
        {"picture": "frame1.svg", "points": {"1": (330, 690), "2": (670, 690)},
         "areas": {"1": (17, 380, 500, 743), "2": (500, 380, 983, 743)}},
        {"picture": "frame2.svg", "points": {"1": (330, 690), "2": (670, 690)},
         "areas": {"1": (17, 380, 500, 743), "2": (500, 380, 983, 743)}},
    ],
    "pictures": {"parkGateMatched": "parkGateMatched.svg", "finish": "finish.svg"},
    "finish512": "finish512.svg",
}
