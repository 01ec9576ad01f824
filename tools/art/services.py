"""The games-service and sharing pictograms, under assets/art/ui/, in the style of the round buttons'
icons (200 x 200, white with a dark outline): the trophy of the leaderboard, the medal of the
achievements (also the badge of each achievement in its view) and the share arrow.
"""
from .base import st, star_points, svg, write

WHITE = "#ffffff"
GOLD = "#ffd23f"
RIBBON = "#ff6f91"


def trophy():
    cup = '<path d="M58,36 L142,36 L138,96 Q132,128 100,132 Q68,128 62,96 Z" fill="%s" %s/>' % (GOLD, st(10))
    handles = ('<path d="M60,50 Q28,50 32,78 Q36,100 64,102" fill="none" %s/>' % st(10) +
               '<path d="M140,50 Q172,50 168,78 Q164,100 136,102" fill="none" %s/>' % st(10))
    stem = '<rect x="88" y="130" width="24" height="24" fill="%s" %s/>' % (GOLD, st(8))
    base = '<rect x="60" y="152" width="80" height="24" rx="6" fill="%s" %s/>' % (WHITE, st(10))
    shine = '<path d="M80,52 L78,94" %s/>' % st(8, WHITE)
    return svg(200, 200, handles + cup + stem + base + shine)


def medal():
    ribbons = ('<polygon points="62,20 96,20 112,92 82,100" fill="%s" %s/>' % (RIBBON, st(8)) +
               '<polygon points="138,20 104,20 88,92 118,100" fill="#5bc8ff" %s/>' % st(8))
    disc = '<circle cx="100" cy="128" r="50" fill="%s" %s/>' % (GOLD, st(10))
    star = '<polygon points="%s" fill="%s" %s/>' % (star_points(100, 128, 28, 12), WHITE, st(6))
    return svg(200, 200, ribbons + disc + star)


def share():
    dots = "".join('<circle cx="%d" cy="%d" r="24" fill="%s" %s/>' % (x, y, WHITE, st(10))
                   for x, y in ((52, 100), (146, 50), (146, 150)))
    lines = '<path d="M52,100 L146,50 M52,100 L146,150" fill="none" %s/>' % st(26) + \
            '<path d="M52,100 L146,50 M52,100 L146,150" fill="none" %s/>' % st(12, WHITE)
    return svg(200, 200, lines + dots)


def build():
    write("ui/icon_trophy.svg", trophy())
    write("ui/icon_medal.svg", medal())
    write("ui/icon_share.svg", share())
