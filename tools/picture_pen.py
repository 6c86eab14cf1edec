"""A small drawing vocabulary over picture_raster: shapes with fill and outline, dashed lines,
arrows, rounded rectangles and text, in the design units of a picture's transform, with the
shared colours and line width that keep every picture of the program in one style."""
import math
import os

from picture_raster import Font, Linear, Radial, bezier, circle_points, ellipse_points  # noqa: F401

# The palette.
INK = (44, 54, 66)
PAPER = (251, 251, 247)
WALL = (160, 168, 178)
WALL_DARK = (92, 102, 114)
WOOD = (214, 168, 108)
WOOD_DARK = (146, 100, 54)
GLASS = (160, 212, 244)
ROOF = (196, 92, 64)
ROOF_LIGHT = (230, 140, 108)
GRASS = (92, 164, 70)
GRASS_LIGHT = (168, 214, 126)
WATER = (52, 138, 214)
WATER_LIGHT = (150, 200, 240)
YELLOW = (248, 198, 48)
ORANGE = (236, 132, 36)
RED = (214, 64, 52)
GREEN = (60, 166, 74)
BLUE = (62, 116, 204)
STEEL = (128, 140, 154)
STEEL_LIGHT = (200, 208, 216)
STONE = (184, 174, 160)
CONCRETE = (204, 202, 194)
SOIL = (158, 114, 74)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
SKY = (186, 220, 246)

LW = 1.5   # the outline width of every picture, in design units

FONT_FOLDERS = ["/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2",
                "/usr/share/fonts/liberation"]


def find_font(name):
    for folder in FONT_FOLDERS:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return path
    raise SystemExit("The pictures' labels need the Liberation fonts (%s); install fonts-liberation." % name)


_fonts = {}


def font(bold=True):
    key = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    if key not in _fonts:
        _fonts[key] = Font(find_font(key))
    return _fonts[key]


def shade(colour, factor):
    """The colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    if factor <= 1:
        return tuple(int(c * factor) for c in colour[:3])
    t = factor - 1
    return tuple(int(c + (255 - c) * t) for c in colour[:3])


def rounded_rect_points(x, y, w, h, r):
    if r <= 0:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    r = min(r, w / 2, h / 2)
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        pts += circle_points(cx, cy, r, a0, a0 + 90, 6)
    return pts


def rotate_points(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


class Pen:
    def __init__(self, picture):
        self.pic = picture

    # --- Filled and outlined shapes -------------------------------------------------------------

    def fill(self, points, colour, evenodd=False, alpha=1.0):
        self.pic.fill([points] if points and not isinstance(points[0][0], (list, tuple)) else points, colour,
                      evenodd=evenodd, alpha=alpha)

    def shape(self, points, fill=None, line=INK, w=LW, closed=True, alpha=1.0):
        if fill is not None:
            self.pic.fill([points], fill, alpha=alpha)
        if line is not None:
            self.pic.stroke(points, line, w, closed=closed)

    def line(self, points, colour=INK, w=LW, cap="round", join="round", closed=False, alpha=1.0):
        self.pic.stroke(points, colour, w, closed=closed, cap=cap, join=join, alpha=alpha)

    def dashed(self, points, colour=INK, w=LW, dash=3.0, gap=2.0, cap="butt"):
        on, left, seg = True, dash, [points[0]]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            length = math.hypot(x1 - x0, y1 - y0)
            at = 0.0
            while length - at > 1e-6:
                step = min(left, length - at)
                at += step
                left -= step
                p = (x0 + (x1 - x0) * at / length, y0 + (y1 - y0) * at / length)
                if on:
                    seg.append(p)
                if left <= 1e-6:
                    if on and len(seg) > 1:
                        self.line(seg, colour, w, cap=cap)
                    on = not on
                    left = dash if on else gap
                    seg = [p]
        if on and len(seg) > 1:
            self.line(seg, colour, w, cap=cap)

    def rect(self, x, y, w, h, fill=None, line=INK, lw=LW, r=0, alpha=1.0):
        self.shape(rounded_rect_points(x, y, w, h, r), fill, line, lw, alpha=alpha)

    def circle(self, cx, cy, r, fill=None, line=INK, lw=LW):
        self.shape(circle_points(cx, cy, r)[:-1], fill, line, lw)

    def ellipse(self, cx, cy, rx, ry, fill=None, line=INK, lw=LW):
        self.shape(ellipse_points(cx, cy, rx, ry), fill, line, lw)

    def arc(self, cx, cy, r, a0, a1, colour=INK, w=LW, cap="round"):
        self.line(circle_points(cx, cy, r, a0, a1), colour, w, cap=cap)

    def curve(self, p0, p1, p2, p3, colour=INK, w=LW):
        self.line(bezier(p0, p1, p2, p3), colour, w)

    def arrow_head(self, x0, y0, x1, y1, colour=INK, size=4.0):
        length = math.hypot(x1 - x0, y1 - y0) or 1.0
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        px, py = -uy, ux
        self.fill([(x1 + ux * size * 0.35, y1 + uy * size * 0.35),
                   (x1 - ux * size + px * size * 0.6, y1 - uy * size + py * size * 0.6),
                   (x1 - ux * size - px * size * 0.6, y1 - uy * size - py * size * 0.6)], colour)

    def arrow(self, x0, y0, x1, y1, colour=INK, w=LW, head=4.0, both=False):
        length = math.hypot(x1 - x0, y1 - y0) or 1.0
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        sx, sy = (x0 + ux * head * 0.7, y0 + uy * head * 0.7) if both else (x0, y0)
        self.line([(sx, sy), (x1 - ux * head * 0.7, y1 - uy * head * 0.7)], colour, w)
        self.arrow_head(x0, y0, x1, y1, colour, head)
        if both:
            self.arrow_head(x1, y1, x0, y0, colour, head)

    def arc_arrow(self, cx, cy, r, a0, a1, colour=INK, w=LW, head=4.0):
        pts = circle_points(cx, cy, r, a0, a1)
        self.line(pts[:-1], colour, w)
        self.arrow_head(pts[-3][0], pts[-3][1], pts[-1][0], pts[-1][1], colour, head)

    # --- Text -----------------------------------------------------------------------------------

    def text(self, s, x, y, size, colour=INK, bold=True, anchor="middle", angle=0.0):
        """Text whose baseline passes through (x, y): anchored at its start, middle or end."""
        f = font(bold)
        width = f.text_width(s, size)
        start = x - (width / 2 if anchor == "middle" else width if anchor == "end" else 0)
        polys = f.text_polygons(s, start, y, size)
        if angle:
            polys = [rotate_points(p, x, y, angle) for p in polys]
        self.pic.fill(polys, colour, keep_orientation=True)

    def text_width(self, s, size, bold=True):
        return font(bold).text_width(s, size)
