"""Turns dashed strokes into plain strokes of the dashes themselves.

SDL_image's SVG reader (nanosvg) reads past its buffers when it dashes a path made of several
curves (a rounded rectangle, a wavy line), which shows as stray lines across the picture. So no
picture keeps a `stroke-dasharray`: each dashed shape becomes its fill (if any) plus a path of
straight dash segments along its outline, sampled finely enough to follow the curves.
"""
import math
import re

TAG = re.compile(r"<(path|rect|circle|ellipse|line|polyline|polygon)\b([^>]*?)(/?)>", re.S)
ATTR = re.compile(r'([\w:-]+)\s*=\s*"([^"]*)"')
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
CURVE_STEPS = 24


def _num(attrs, key, default=0.0):
    try:
        return float(attrs.get(key, default))
    except ValueError:
        return default


def _arc_points(x1, y1, rx, ry, phi, large, sweep, x2, y2):
    """Points of an SVG elliptical arc after (x1, y1), ending at (x2, y2)."""
    if rx == 0 or ry == 0:
        return [(x2, y2)]
    rx, ry = abs(rx), abs(ry)
    cp, sp = math.cos(phi), math.sin(phi)
    dx, dy = (x1 - x2) / 2.0, (y1 - y2) / 2.0
    x1p, y1p = cp * dx + sp * dy, -sp * dx + cp * dy
    scale = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry)
    if scale > 1:
        rx, ry = rx * math.sqrt(scale), ry * math.sqrt(scale)
    num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p
    den = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    k = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        k = -k
    cxp, cyp = k * rx * y1p / ry, -k * ry * x1p / rx
    cx = cp * cxp - sp * cyp + (x1 + x2) / 2.0
    cy = sp * cxp + cp * cyp + (y1 + y2) / 2.0

    def angle(ux, uy, vx, vy):
        return math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)

    t1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry)
    dt = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    pts = []
    for i in range(1, CURVE_STEPS + 1):
        t = t1 + dt * i / CURVE_STEPS
        pts.append((cx + rx * math.cos(t) * cp - ry * math.sin(t) * sp, cy + rx * math.cos(t) * sp + ry * math.sin(t) * cp))
    return pts


def _path_subpaths(d):
    """The outline of path data as lists of points, one list a subpath."""
    tokens = re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|" + NUMBER.pattern, d)
    subpaths, cur = [], []
    x = y = sx = sy = 0.0
    last_ctrl = None
    cmd = None
    i = 0

    def nums(n):
        nonlocal i
        out = [float(t) for t in tokens[i:i + n]]
        i += n
        return out

    while i < len(tokens):
        if re.match(r"[A-Za-z]", tokens[i]):
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                if cur:
                    cur.append((sx, sy))
                    subpaths.append(cur)
                cur = [(sx, sy)]
                x, y = sx, sy
                last_ctrl = None
                continue
        if cmd is None:
            break
        rel = cmd.islower()
        c = cmd.upper()
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if c == "M":
            px, py = nums(2)
            if cur and len(cur) > 1:
                subpaths.append(cur)
            x, y = ox + px, oy + py
            sx, sy = x, y
            cur = [(x, y)]
            cmd = "l" if rel else "L"
            last_ctrl = None
        elif c == "L":
            px, py = nums(2)
            x, y = ox + px, oy + py
            cur.append((x, y))
            last_ctrl = None
        elif c == "H":
            (px,) = nums(1)
            x = ox + px
            cur.append((x, y))
            last_ctrl = None
        elif c == "V":
            (py,) = nums(1)
            y = oy + py
            cur.append((x, y))
            last_ctrl = None
        elif c in "QT":
            if c == "Q":
                qx, qy, px, py = nums(4)
                qx, qy = ox + qx, oy + qy
            else:
                px, py = nums(2)
                qx, qy = (2 * x - last_ctrl[0], 2 * y - last_ctrl[1]) if last_ctrl else (x, y)
            ex, ey = ox + px, oy + py
            for s in range(1, CURVE_STEPS + 1):
                t = s / CURVE_STEPS
                cur.append(((1 - t) ** 2 * x + 2 * (1 - t) * t * qx + t * t * ex,
                            (1 - t) ** 2 * y + 2 * (1 - t) * t * qy + t * t * ey))
            last_ctrl = (qx, qy)
            x, y = ex, ey
        elif c in "CS":
            if c == "C":
                ax, ay, bx, by, px, py = nums(6)
                ax, ay = ox + ax, oy + ay
            else:
                bx, by, px, py = nums(4)
                ax, ay = (2 * x - last_ctrl[0], 2 * y - last_ctrl[1]) if last_ctrl else (x, y)
            bx, by = ox + bx, oy + by
            ex, ey = ox + px, oy + py
            for s in range(1, CURVE_STEPS + 1):
                t = s / CURVE_STEPS
                u = 1 - t
                cur.append((u ** 3 * x + 3 * u * u * t * ax + 3 * u * t * t * bx + t ** 3 * ex,
                            u ** 3 * y + 3 * u * u * t * ay + 3 * u * t * t * by + t ** 3 * ey))
            last_ctrl = (bx, by)
            x, y = ex, ey
        elif c == "A":
            rx, ry, rot, large, sweep, px, py = nums(7)
            ex, ey = ox + px, oy + py
            cur += _arc_points(x, y, rx, ry, math.radians(rot), int(large), int(sweep), ex, ey)
            x, y = ex, ey
            last_ctrl = None
        else:
            break
    if len(cur) > 1:
        subpaths.append(cur)
    return subpaths


def _ellipse(cx, cy, rx, ry):
    n = CURVE_STEPS * 4
    return [[(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]]


def _outline(tag, a):
    if tag == "path":
        return _path_subpaths(a.get("d", ""))
    if tag == "rect":
        x, y, w, h = _num(a, "x"), _num(a, "y"), _num(a, "width"), _num(a, "height")
        rx = _num(a, "rx", a.get("ry", 0))
        ry = _num(a, "ry", a.get("rx", 0))
        rx, ry = min(rx, w / 2), min(ry, h / 2)
        if rx <= 0 or ry <= 0:
            return [[(x, y), (x + w, y), (x + w, y + h), (x, y + h), (x, y)]]
        d = ("M%g,%g L%g,%g A%g,%g 0 0 1 %g,%g L%g,%g A%g,%g 0 0 1 %g,%g L%g,%g A%g,%g 0 0 1 %g,%g "
             "L%g,%g A%g,%g 0 0 1 %g,%g Z" % (x + rx, y, x + w - rx, y, rx, ry, x + w, y + ry, x + w, y + h - ry, rx, ry,
                                               x + w - rx, y + h, x + rx, y + h, rx, ry, x, y + h - ry, x, y + ry, rx, ry,
                                               x + rx, y))
        return _path_subpaths(d)
    if tag == "circle":
        r = _num(a, "r")
        return _ellipse(_num(a, "cx"), _num(a, "cy"), r, r)
    if tag == "ellipse":
        return _ellipse(_num(a, "cx"), _num(a, "cy"), _num(a, "rx"), _num(a, "ry"))
    if tag == "line":
        return [[(_num(a, "x1"), _num(a, "y1")), (_num(a, "x2"), _num(a, "y2"))]]
    pts = [float(v) for v in NUMBER.findall(a.get("points", ""))]
    pts = list(zip(pts[0::2], pts[1::2]))
    if tag == "polygon" and pts:
        pts.append(pts[0])
    return [pts]


def _dashes(points, pattern, offset):
    """Dash segments along a polyline, the pattern starting `offset` into it."""
    total = sum(pattern)
    if total <= 0:
        return [points]
    pos = offset % total
    index = 0
    while pos >= pattern[index]:
        pos -= pattern[index]
        index = (index + 1) % len(pattern)
    left = pattern[index] - pos
    on = index % 2 == 0
    out = []
    dash = [points[0]] if on else []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        done = 0.0
        while seg - done > left:
            done += left
            t = done / seg
            p = (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
            if on:
                dash.append(p)
                out.append(dash)
                dash = []
            else:
                dash = [p]
            on = not on
            index = (index + 1) % len(pattern)
            left = pattern[index]
        left -= seg - done
        if on:
            dash.append((x1, y1))
    if on and len(dash) > 1:
        out.append(dash)
    return out


def solid_dashes(text):
    """The SVG text with every dashed stroke drawn as plain dash segments."""

    def replace(m):
        tag, body, close = m.group(1), m.group(2), m.group(3)
        attrs = dict(ATTR.findall(body))
        if "stroke-dasharray" not in attrs:
            return m.group(0)
        pattern = [float(v) for v in NUMBER.findall(attrs["stroke-dasharray"])]
        if len(pattern) % 2:
            pattern *= 2
        offset = _num(attrs, "stroke-dashoffset")
        segments = []
        for sub in _outline(tag, attrs):
            if len(sub) > 1:
                segments += _dashes(sub, pattern, offset)
        d = " ".join("M" + " L".join("%.2f,%.2f" % p for p in seg) for seg in segments if len(seg) > 1)
        keep = {k: v for k, v in attrs.items() if k not in ("stroke-dasharray", "stroke-dashoffset")}
        parts = []
        fill = keep.get("fill", "#000000")
        if fill != "none":
            # The shape's own fill, without its outline.
            body_attrs = dict(keep)
            body_attrs["stroke"] = "none"
            parts.append("<%s %s/>" % (tag, " ".join('%s="%s"' % kv for kv in body_attrs.items())))
        geometry = ("d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2", "points", "fill")
        stroke_attrs = {k: v for k, v in keep.items() if k not in geometry}
        if d:
            parts.append('<path d="%s" fill="none" %s/>' % (d, " ".join('%s="%s"' % kv for kv in stroke_attrs.items())))
        if close != "/":
            raise ValueError("a dashed <%s> with children cannot be redrawn: write it self-closing" % tag)
        return "".join(parts)

    return TAG.sub(replace, text)
