"""The registry of the tool pictures and the motifs they share: walls as the plan shows them,
handles, plates, badges, small houses, cubes, gears, boards, hatching, dimensions and the plan
symbols of outlets, stairs and railings, each on the 32 x 32 design grid of the pictures."""
import math

from picture_pen import (INK, LW, ORANGE, PAPER, ROOF, STEEL, STEEL_LIGHT, WALL, WHITE, WOOD, WOOD_DARK, YELLOW,
                         rotate_points)

PICTURES = {}


def picture(*ids):
    """Registers a description as the picture of the tool ids."""
    def register(fn):
        for i in ids:
            PICTURES[i] = fn
        return fn
    return register


# --- Shared motifs -----------------------------------------------------------------------------

def wall(d, points, thickness=5.0, fill=WALL, closed=False):
    """A wall as the plan shows it: a band with a dark outline."""
    d.line(points, INK, thickness + 2 * 0.9, cap="square", join="miter", closed=closed)
    d.line(points, fill, thickness - 0.9, cap="square", join="miter", closed=closed)


def node(d, x, y, colour=WHITE, size=2.2):
    d.rect(x - size, y - size, 2 * size, 2 * size, colour, INK, 1.1)


def dot(d, x, y, r=1.6, colour=INK):
    d.circle(x, y, r, colour, None)


def plate(d, x, y, w, h, fill=PAPER):
    d.rect(x, y, w, h, fill, INK, LW, r=2)


def badge(d, text, x=24, y=8, fill=ORANGE, size=7.5):
    d.circle(x, y, 5.4, fill, WHITE, 1.2)
    d.text(text, x, y + size * 0.36, size, WHITE)


def house_front(d, x, y, w, h, wall_fill=PAPER, roof=ROOF):
    """A small house seen from the front; (x, y) is its bottom-left corner."""
    d.rect(x, y - h, w, h, wall_fill, INK, LW)
    d.shape([(x - 2, y - h), (x + w / 2, y - h - h * 0.75), (x + w + 2, y - h)], roof, INK, LW)
    d.rect(x + w / 2 - 2, y - h * 0.55, 4, h * 0.55, WOOD, INK, 1.1)


def cube(d, x, y, s, top=WHITE, left=STEEL_LIGHT, right=STEEL, line=INK):
    """An isometric cube whose front-bottom corner is at (x, y)."""
    a, b = s * 0.87, s * 0.5
    d.shape([(x, y), (x - a, y - b), (x - a, y - b - s), (x, y - s)], left, line, LW)
    d.shape([(x, y), (x + a, y - b), (x + a, y - b - s), (x, y - s)], right, line, LW)
    d.shape([(x, y - s), (x - a, y - b - s), (x, y - 2 * b - s), (x + a, y - b - s)], top, line, LW)


def gear(d, cx, cy, r, teeth=8, fill=STEEL_LIGHT):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if i % 4 in (0, 1) else r * 0.74
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.shape(pts, fill, INK, 1.3)
    d.circle(cx, cy, r * 0.32, WHITE, INK, 1.2)


def star(d, cx, cy, r, colour=YELLOW):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.shape(pts, colour, INK, 1.0)


def sun(d, cx, cy, r, rays=8):
    for i in range(rays):
        a = 2 * math.pi * i / rays
        d.line([(cx + (r + 2) * math.cos(a), cy + (r + 2) * math.sin(a)),
                (cx + (r + 5) * math.cos(a), cy + (r + 5) * math.sin(a))], ORANGE, 1.6)
    d.circle(cx, cy, r, YELLOW, ORANGE, 1.3)


def planks(d, outline, direction=0, spacing=3.2, colour=WOOD_DARK, fill=WOOD):
    """A floor or deck of boards clipped to a convex outline."""
    d.shape(outline, fill, None)
    xs = [p[0] for p in outline]
    ys = [p[1] for p in outline]
    if direction == 0:
        y = min(ys) + spacing
        while y < max(ys) - 0.5:
            span = _clip_horizontal(outline, y)
            if span:
                d.line([(span[0] + 0.6, y), (span[1] - 0.6, y)], colour, 0.8, cap="butt")
            y += spacing
    else:
        x = min(xs) + spacing
        while x < max(xs) - 0.5:
            span = _clip_horizontal([(py, px) for px, py in outline], x)
            if span:
                d.line([(x, span[0] + 0.6), (x, span[1] - 0.6)], colour, 0.8, cap="butt")
            x += spacing
    d.shape(outline, None, INK, LW)


def _clip_horizontal(outline, y):
    xs = []
    for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
        if (y0 <= y < y1) or (y1 <= y < y0):
            xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
    return (min(xs), max(xs)) if len(xs) >= 2 else None


def hatch(d, outline, spacing=3.0, angle=45, colour=INK, width=0.8):
    """Parallel lines clipped to a convex outline."""
    pts = rotate_points(outline, 16, 16, -angle)
    ys = [p[1] for p in pts]
    y = min(ys) + spacing / 2
    while y < max(ys):
        span = _clip_horizontal(pts, y)
        if span and span[1] - span[0] > 0.5:
            seg = rotate_points([(span[0], y), (span[1], y)], 16, 16, angle)
            d.line(seg, colour, width, cap="butt")
        y += spacing


def dimension(d, x0, x1, y, colour=INK, ticks=False, text=None):
    if ticks:
        d.line([(x0, y), (x1, y)], colour, 1.2)
        for x in (x0, x1):
            d.line([(x - 1.8, y + 1.8), (x + 1.8, y - 1.8)], colour, 1.3)
    else:
        d.arrow(x0, y, x1, y, colour, 1.2, head=3.4, both=True)
    if text:
        d.text(text, (x0 + x1) / 2, y - 2.2, 7.5, colour)


def receptacle(d, cx=16, cy=16, r=7.0, lines=2, fill=WHITE):
    d.circle(cx, cy, r, fill, INK, LW)
    offsets = [-2.2, 2.2] if lines == 2 else [-2.8, 0, 2.8]
    for o in offsets:
        d.line([(cx - r - 4, cy + o), (cx - r + 2.5, cy + o)], INK, 1.3)
        d.line([(cx + r - 2.5, cy + o), (cx + r + 4, cy + o)], INK, 1.3)


def letters(d, text, cx=16, cy=16, r=9.0, fill=WHITE, colour=INK, size=None):
    d.circle(cx, cy, r, fill, INK, LW)
    size = size or (11 if len(text) == 1 else 8.5 if len(text) == 2 else 6.5)
    d.text(text, cx, cy + size * 0.36, size, colour)


def toggle_plate(d, x, y, w=10, h=16):
    plate(d, x, y, w, h)
    d.rect(x + w / 2 - 2, y + h / 2 - 4, 4, 8, STEEL_LIGHT, INK, 1.0, r=1)
    d.line([(x + w / 2, y + h / 2), (x + w / 2, y + h / 2 - 5)], INK, 2.0)


def box_device(d, x, y, w, h, fill=STEEL_LIGHT):
    d.rect(x, y, w, h, fill, INK, LW, r=2)


def waves(d, cx, cy, r0, count, a0, a1, colour=INK, w=1.2, step=3.2):
    for i in range(count):
        d.arc(cx, cy, r0 + i * step, a0, a1, colour, w)


def roof_plan(d, facets, ridges):
    for pts, colour in facets:
        d.shape(pts, colour, None)
    for pts, colour in facets:
        d.shape(pts, None, INK, 1.0)
    for line in ridges:
        d.line(line, INK, 1.6)


def stair_run(d, x, y, w, h, treads, fill=PAPER, line=INK):
    d.rect(x, y, w, h, fill, line, LW)
    for i in range(1, treads):
        ty = y + h * i / treads
        d.line([(x, ty), (x + w, ty)], line, 1.0, cap="butt")
    d.arrow(x + w / 2, y + h - 2, x + w / 2, y + 3, ORANGE, 1.4, head=3.6)


def rail(d, points, post=WOOD_DARK, rail_colour=WOOD):
    d.line(points, INK, 3.4)
    d.line(points, rail_colour, 1.6)
    for x, y in points:
        d.rect(x - 1.9, y - 1.9, 3.8, 3.8, post, INK, 1.0)


def curved_points(cx, cy, r, a0, a1, steps):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
