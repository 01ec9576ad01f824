"""The first-run hint's hand: a pointing hand in the game's outline style, drawn on a 260 x 300
canvas with the index fingertip at TIP, where the gameplay page pins it to the piece it shows."""
from .base import INK, st, svg, write

SIZE = (260, 300)
TIP = (54, 12)  # the fingertip, in canvas pixels from the top left
SKIN = "#ffd9b8"
SHADE = "#f2b98f"
CUFF = "#36b3ff"
CUFF_DARK = "#1f86cc"


def hand():
    x, y = TIP
    parts = [
        # The curled fingers behind the palm, knuckles up.
        '<rect x="%d" y="%d" width="40" height="66" rx="20" fill="%s" %s/>' % (x + 20, y + 104, SKIN, st(10)),
        '<rect x="%d" y="%d" width="38" height="62" rx="19" fill="%s" %s/>' % (x + 56, y + 112, SKIN, st(10)),
        '<rect x="%d" y="%d" width="36" height="56" rx="18" fill="%s" %s/>' % (x + 90, y + 124, SKIN, st(10)),
        # The palm.
        '<rect x="%d" y="%d" width="150" height="118" rx="42" fill="%s" %s/>' % (x - 24, y + 132, SKIN, st(10)),
        # The pointing finger, over the palm, its tip at TIP.
        '<rect x="%d" y="%d" width="46" height="170" rx="23" fill="%s" %s/>' % (x - 23, y, SKIN, st(10)),
        '<path d="M%d,%d L%d,%d" fill="none" %s opacity="0.8"/>' % (x - 8, y + 26, x - 8, y + 70, st(8, "#fff2e6")),
        # The knuckle creases and the thumb across the palm.
        '<path d="M%d,%d L%d,%d M%d,%d L%d,%d" fill="none" %s/>' % (x + 40, y + 150, x + 40, y + 166, x + 74, y + 154,
                                                                  x + 74, y + 168, st(6, SHADE)),
        '<rect x="%d" y="%d" width="86" height="42" rx="21" fill="%s" %s transform="rotate(-28,%d,%d)"/>'
        % (x - 46, y + 178, SKIN, st(10), x - 3, y + 199),
        # The sleeve's cuff.
        '<rect x="%d" y="%d" width="134" height="52" rx="18" fill="%s" %s/>' % (x - 10, y + 232, CUFF, st(10)),
        '<path d="M%d,%d L%d,%d" fill="none" %s/>' % (x + 4, y + 270, x + 110, y + 270, st(6, CUFF_DARK)),
    ]
    # Tilted a little to the left about the fingertip, the way a hand reaches up to a screen.
    body = '<g transform="rotate(-14,%d,%d)">%s</g>' % (x, y, "\n".join(parts))
    return svg(SIZE[0], SIZE[1], body)


def build():
    write("ui/tutorial_hand.svg", hand())
