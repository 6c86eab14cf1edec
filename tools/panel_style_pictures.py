"""The style pictures of the property panels, on the button's grey: the Bay Wall tool's 680 (an
angled bay) and 681 (a box bay), each seen from above as a wall with the bay pushed out of it, the
eleven light styles of the Fixture Light tool (550 to 560), the Deck tools' and the topography
tools' drawing-method pictures and the automatic roof options' pictures of the pitch and the
soffit."""
import math

from picture_pen import (GLASS, GRASS, GREEN, INK, ORANGE, RED, SOIL, STEEL, STEEL_LIGHT, WALL, WHITE, WOOD,
                         WOOD_DARK, Pen, ellipse_points)
from picture_raster import Picture

SIZE = 40          # the style button's pictures, in pixels
BUTTON_GREY = (212, 208, 200)

# In a 32-unit box: the wall runs across at y 20 to 24, the bay rises to y 8.
WALL_TOP, WALL_BOTTOM, FRONT = 20.0, 24.0, 8.0
BAY_LEFT, BAY_RIGHT = 6.0, 26.0


def bay_outline(box):
    """The wall band with the bay: the front a third of the opening wide for an angled bay."""
    if box:
        front = [(BAY_LEFT, FRONT), (BAY_RIGHT, FRONT)]
    else:
        third = (BAY_RIGHT - BAY_LEFT) / 3.0
        front = [(BAY_LEFT + third, FRONT), (BAY_RIGHT - third, FRONT)]
    return [(1, WALL_TOP), (BAY_LEFT, WALL_TOP)] + front + [(BAY_RIGHT, WALL_TOP), (31, WALL_TOP),
                                                            (31, WALL_BOTTOM), (1, WALL_BOTTOM)]


def bay_picture(box):
    p = Picture(SIZE, SIZE, BUTTON_GREY)
    p.set_transform(SIZE / 32.0, 0, 2)
    d = Pen(p)
    d.shape(bay_outline(box), WALL, INK, 1.4)
    # The bay's windows: glass along its front.
    (x0, y0), (x1, y1) = bay_outline(box)[2:4]
    d.line([(x0 + 1, y0 + 1.5), (x1 - 1, y1 + 1.5)], GLASS, 2.0)
    return p


def bitmaps():
    """(resource number, picture) of the bitmaps."""
    return [(680, bay_picture(False)), (681, bay_picture(True))] + [
        (number, light_picture(draw)) for number, draw in LIGHT_STYLES]


# The light styles of the Fixture Light tool (550 to 560), each seen from the side in the same
# 32-unit box: a ceiling band at the top or the ground at the bottom, the fixture, and its light
# as a pale yellow beam.
CEILING_Y, GROUND_Y = 5.0, 27.0
BEAM = (252, 226, 120)
LAMP = (255, 244, 170)


def beam(d, x, y, to_y, spread):
    d.fill([(x - 2, y), (x + 2, y), (x + spread, to_y), (x - spread, to_y)], BEAM, alpha=0.75)


def ceiling(d):
    d.shape([(0, 1), (32, 1), (32, CEILING_Y), (0, CEILING_Y)], WALL, None)
    d.line([(0, CEILING_Y), (32, CEILING_Y)], INK, 1.0)


def ground(d):
    d.shape([(0, GROUND_Y), (32, GROUND_Y), (32, 31), (0, 31)], GRASS, None)
    d.line([(0, GROUND_Y), (32, GROUND_Y)], INK, 1.0)


def standard_fixture(d):
    ceiling(d)
    beam(d, 16, 14, 31, 13)
    d.line([(16, CEILING_Y), (16, 9)], INK, 1.2)
    d.shape(ellipse_points(16, 9, 8, 6)[:25] + [(8, 9)], STEEL_LIGHT, INK, 1.2)
    d.circle(16, 14.5, 2.2, LAMP, INK, 0.8)


def recessed(d, up):
    if up:
        ground(d)
        beam(d, 16, GROUND_Y - 1, 0, 12)
        d.rect(11, GROUND_Y - 2, 10, 4, STEEL, INK, 1.0)
        d.line([(12.5, GROUND_Y - 2), (19.5, GROUND_Y - 2)], LAMP, 1.4)
    else:
        ceiling(d)
        beam(d, 16, CEILING_Y + 1, 31, 12)
        d.rect(11, CEILING_Y - 3, 10, 4, STEEL, INK, 1.0)
        d.line([(12.5, CEILING_Y + 1), (19.5, CEILING_Y + 1)], LAMP, 1.4)


def vent_grille(d, with_heat):
    """A square grille in the ceiling, seen from below, with its slats; the heat lamp's red ring."""
    ceiling(d)
    beam(d, 16, 12, 31, 12)
    d.rect(8, 6, 16, 10, STEEL_LIGHT, INK, 1.0)
    for y in (8.0, 10.0, 12.0, 14.0):
        d.line([(10, y), (22, y)], STEEL, 0.8)
    d.circle(16, 11, 2.6, LAMP, RED if with_heat else INK, 1.2 if with_heat else 0.8)


def path_light(d):
    ground(d)
    beam(d, 16, 12, GROUND_Y, 10)
    d.rect(15, 12, 2, GROUND_Y - 12, STEEL, INK, 0.8)
    d.shape([(10, 12), (16, 7), (22, 12)], STEEL_LIGHT, INK, 1.2)
    d.circle(16, 12.5, 1.6, LAMP, INK, 0.6)


def landscape(d, up):
    ground(d)
    if up:
        d.fill([(15, GROUND_Y - 4), (19, GROUND_Y - 6), (30, 2), (10, 2)], BEAM, alpha=0.75)
        d.shape([(12, GROUND_Y - 2), (16, GROUND_Y - 7), (20, GROUND_Y - 5), (16, GROUND_Y)], STEEL, INK, 1.0)
        d.line([(16, GROUND_Y), (16, GROUND_Y + 2)], INK, 1.2)
    else:
        # A spot high on a post, shining down on the ground.
        d.rect(5, 6, 2.5, GROUND_Y - 6, WOOD, INK, 0.8)
        d.fill([(10, 8), (12, 11), (30, GROUND_Y), (12, GROUND_Y)], BEAM, alpha=0.75)
        d.shape([(7, 6), (12, 6), (13, 11), (9, 11)], STEEL, INK, 1.0)


def point_light(d, up, down):
    if down:
        beam(d, 16, 16, 31, 11)
    if up:
        beam(d, 16, 16, 1, 11)
    d.circle(16, 16, 3.4, LAMP, INK, 1.0)
    for a in range(0, 360, 45):
        x, y = math.cos(math.radians(a)), math.sin(math.radians(a))
        d.line([(16 + 4.5 * x, 16 + 4.5 * y), (16 + 6.5 * x, 16 + 6.5 * y)], ORANGE, 1.0)


LIGHT_STYLES = [
    (550, standard_fixture),
    (551, lambda d: recessed(d, False)),
    (552, lambda d: recessed(d, True)),
    (553, lambda d: vent_grille(d, True)),
    (554, lambda d: vent_grille(d, False)),
    (555, path_light),
    (556, lambda d: landscape(d, True)),
    (557, lambda d: landscape(d, False)),
    (558, lambda d: point_light(d, True, True)),
    (559, lambda d: point_light(d, True, False)),
    (560, lambda d: point_light(d, False, True)),
]


def light_picture(draw):
    p = Picture(SIZE, SIZE, BUTTON_GREY)
    p.set_transform(SIZE / 32.0, 0, 0)
    draw(Pen(p))
    return p
    return [(680, bay_picture(False)), (681, bay_picture(True))]


# --- The Deck tools' drawing methods ------------------------------------------------------------
# Each picture is a deck seen from above in board colour, in a 32-unit box: the five methods show
# the outline each draws, the eight ways of a rectangle or oval show where the drag starts (a dot)
# and where it pulls to (an arrow).
DECK_FILL = (226, 190, 140)
BOARD = (186, 140, 88)


def deck_picture():
    p = Picture(SIZE, SIZE, BUTTON_GREY)
    p.set_transform(SIZE / 32.0, 0, 0)
    return p, Pen(p)


def boards(d, outline, x0, x1, y0, y1):
    """The deck's outline filled in board colour, with its boards as thin lines across it."""
    d.shape(outline, DECK_FILL, None)
    y = y0 + 3.0
    while y < y1 - 1:
        inside = [x for x in crossings(outline, y)]
        for a, b in zip(inside[0::2], inside[1::2]):
            d.line([(a + 0.8, y), (b - 0.8, y)], BOARD, 0.7, cap="butt")
        y += 3.0
    d.shape(outline, None, WOOD_DARK, 1.4)


def crossings(outline, y):
    """The x of every crossing of the horizontal line at y with the closed outline, sorted."""
    xs = []
    n = len(outline)
    for i in range(n):
        (ax, ay), (bx, by) = outline[i], outline[(i + 1) % n]
        if (ay <= y < by) or (by <= y < ay):
            xs.append(ax + (y - ay) * (bx - ax) / (by - ay))
    return sorted(xs)


def ellipse(cx, cy, rx, ry, steps=48):
    return [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def method_outline(method):
    if method == 'RECT':
        return rect(4, 8, 28, 24)
    if method == 'OVAL':
        return ellipse(16, 16, 13, 9)
    if method == 'CIRC_ARC':
        # A quarter-and-more sector: the arc's centre at the bottom left.
        cx, cy, r = 6.0, 27.0, 22.0
        return [(cx, cy)] + [(cx + r * math.cos(math.radians(-a)), cy + r * math.sin(math.radians(-a)))
                             for a in range(0, 91, 6)]
    if method == 'POLY':
        return [(4, 26), (4, 12), (12, 5), (28, 5), (28, 18), (18, 18), (18, 26)]
    # MULTI: a regular hexagon.
    return [(16 + 12 * math.cos(math.radians(30 + 60 * i)), 16 + 12 * math.sin(math.radians(30 + 60 * i)))
            for i in range(6)]


def method_picture(method):
    p, d = deck_picture()
    outline = method_outline(method)
    ys = [y for _, y in outline]
    boards(d, outline, 0, 32, min(ys), max(ys))
    if method in ('POLY', 'MULTI', 'CIRC_ARC'):
        # The clicked points.
        marks = outline if method != 'CIRC_ARC' else [outline[0], outline[1], outline[-1]]
        for x, y in marks:
            d.rect(x - 1.3, y - 1.3, 2.6, 2.6, INK, None)
    return p


def arrow(d, a, b):
    """A drag from a to b: a line with an arrow head at b."""
    d.line([a, b], INK, 1.2)
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    head = [(b[0] - 4 * math.cos(ang - 0.45), b[1] - 4 * math.sin(ang - 0.45)), b,
            (b[0] - 4 * math.cos(ang + 0.45), b[1] - 4 * math.sin(ang + 0.45))]
    d.shape(head, INK, INK, 0.6)


def way_picture(shape, centre):
    """A rectangle, square, oval or circle and the drag that draws it: from a corner of its box
    to the opposite one, or from its centre out to a corner."""
    p, d = deck_picture()
    half_w = 9.0 if shape in ('SQ', 'CIRCLE') else 13.0
    half_h = 9.0
    cx, cy = 16.0, 16.0
    x0, y0, x1, y1 = cx - half_w, cy - half_h, cx + half_w, cy + half_h
    outline = rect(x0, y0, x1, y1) if shape in ('RECT', 'SQ') else ellipse(cx, cy, half_w, half_h)
    boards(d, outline, x0, x1, y0, y1)
    if shape in ('OVAL', 'CIRCLE'):
        # The box the drag spans, dashed round the round shape.
        d.dashed(rect(x0, y0, x1, y1) + [(x0, y0)], WOOD_DARK, 0.7, 2.0, 1.5)
    start = (cx, cy) if centre else (x0, y0)
    arrow(d, start, (x1 - 0.5, y1 - 0.5))
    d.circle(start[0], start[1], 2.0, RED, INK, 0.6)
    return p


DECK_METHODS = ['RECT', 'OVAL', 'CIRC_ARC', 'POLY', 'MULTI']
DECK_WAYS = [('RECT', 'CORNER'), ('RECT', 'CENTER'), ('SQ', 'CORNER'), ('SQ', 'CENTER'),
             ('OVAL', 'CORNER'), ('OVAL', 'CENTER'), ('CIRCLE', 'CORNER'), ('CIRCLE', 'CENTER')]


# Each picture is also stored under a number, which the panel asks for when the lookup by name
# misses (a lookup comparing in lower case over a table sorted in upper case can miss
# "DRAW_DECK_CIRC_ARC" beside "DRAW_DECK_CIRCLE_..."): the ways under their menu items, the methods
# from 11360 in this order (11320 to 11351 are the shape tools' own methods).
FIRST_METHOD_NUMBER = 11360
WAY_NUMBERS = [11300, 11301, 11302, 11303, 11310, 11311, 11312, 11313]


def deck_bitmaps():
    """(resource name, number, picture) of the Deck tools' method and way pictures."""
    named = [('DRAW_DECK_' + m, FIRST_METHOD_NUMBER + i, method_picture(m)) for i, m in enumerate(DECK_METHODS)]
    named += [('DRAW_DECK_%s_%s' % (shape, start), number, way_picture(shape, start == 'CENTER'))
              for (shape, start), number in zip(DECK_WAYS, WAY_NUMBERS)]
    return named


# --- The topography tools' drawing methods ------------------------------------------------------
# Drawn as the detail tools' pictures are, on the button's grey, with the outline as a contour
# line: green on a pale ground, the clicked points as white nodes. A variant adds where the drag
# starts (a red dot) and the arrow it pulls along, or shows the outline open or closed.
CONTOUR_GROUND = (222, 234, 206)


def topo_picture():
    p = Picture(SIZE, SIZE, BUTTON_GREY)
    p.set_transform(SIZE / 32.0, 0, 0)
    return p, Pen(p)


def contour_node(d, x, y):
    d.circle(x, y, 1.6, WHITE, INK, 0.8)


def topo_outline(d, points, closed=True):
    if closed:
        d.shape(points, CONTOUR_GROUND, None)
    d.line(points, GREEN, 1.8, closed=closed)


POLY_POINTS = [(6, 9), (17, 4), (28, 13), (23, 27), (8, 24)]


def topo_method_picture(method):
    p, d = topo_picture()
    if method == 'RECT':
        topo_outline(d, rect(5, 8, 27, 24))
        for x, y in ((5, 8), (27, 24)):
            contour_node(d, x, y)
    elif method == 'OVAL':
        topo_outline(d, ellipse(16, 16, 12, 8.5))
        d.dashed(rect(4, 7.5, 28, 24.5) + [(4, 7.5)], STEEL, 0.8, 1.6, 1.4)
    elif method == 'POLY':
        topo_outline(d, POLY_POINTS)
        for x, y in POLY_POINTS:
            contour_node(d, x, y)
    elif method == 'ARC':
        d.arc(16, 26, 13, 200, 340, GREEN, 1.8)
        for a in (200, 270, 340):
            contour_node(d, 16 + 13 * math.cos(math.radians(a)), 26 + 13 * math.sin(math.radians(a)))
    elif method == 'CIRC_ARC':
        d.arc(12, 21, 15, -80, 0, GREEN, 1.8)
        d.dashed([(12, 21), (27, 21)], STEEL, 0.9, 2, 1.4)
        d.dashed([(12, 21), (14.6, 6.2)], STEEL, 0.9, 2, 1.4)
        d.circle(12, 21, 1.6, ORANGE, None)
        contour_node(d, 27, 21)
        contour_node(d, 14.6, 6.2)
    elif method == 'MULTI':
        pts = [(16 + 12 * math.cos(math.radians(a)), 16 + 12 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
        topo_outline(d, pts)
        d.dashed([(16, 16), pts[1]], STEEL, 0.9, 2, 1.4)
        d.circle(16, 16, 1.5, ORANGE, None)
    else:  # SPLINE
        d.curve((4, 24), (9, 2), (22, 30), (28, 8), GREEN, 1.8)
        contour_node(d, 4, 24)
        contour_node(d, 28, 8)
    return p


def topo_drag_picture(shape, centre):
    """A rectangle, square, oval or circle of contour and the drag that draws it."""
    p, d = topo_picture()
    half_w = 9.0 if shape in ('SQ', 'CIRCLE') else 13.0
    half_h = 9.0
    cx, cy = 16.0, 16.0
    x0, y0, x1, y1 = cx - half_w, cy - half_h, cx + half_w, cy + half_h
    if shape in ('RECT', 'SQ'):
        topo_outline(d, rect(x0, y0, x1, y1))
    else:
        topo_outline(d, ellipse(cx, cy, half_w, half_h))
        d.dashed(rect(x0, y0, x1, y1) + [(x0, y0)], STEEL, 0.7, 2.0, 1.5)
    start = (cx, cy) if centre else (x0, y0)
    arrow(d, start, (x1 - 0.5, y1 - 0.5))
    d.circle(start[0], start[1], 2.0, RED, INK, 0.6)
    return p


def topo_open_closed_picture(kind, closed):
    """A polygon or spline outline, closed round or left open with its two free ends marked."""
    p, d = topo_picture()
    if kind == 'POLY':
        pts = POLY_POINTS
        topo_outline(d, pts, closed)
        for x, y in pts:
            contour_node(d, x, y)
    else:
        pts = [(16 + 11 * math.cos(math.radians(a)) + 2.5 * math.sin(math.radians(3 * a)),
                16 + 10 * math.sin(math.radians(a))) for a in range(0, 360 if closed else 300, 10)]
        topo_outline(d, pts, closed)
        for x, y in (pts[0], pts[len(pts) // 2]):
            contour_node(d, x, y)
    if not closed:
        for x, y in (pts[0], pts[-1]):
            d.circle(x, y, 2.0, RED, INK, 0.6)
    return p


def topo_arc_picture(circle):
    """A quarter arc: of an ellipse inside its box, or of a circle."""
    p, d = topo_picture()
    rx, ry = (12.0, 12.0) if circle else (20.0, 12.0)
    cx, cy = 6.0, 26.0
    pts = [(cx + rx * math.cos(math.radians(-a)), cy + ry * math.sin(math.radians(-a))) for a in range(0, 91, 5)]
    d.dashed([(cx, cy - ry), (cx + rx, cy - ry), (cx + rx, cy)], STEEL, 0.8, 1.6, 1.4)
    d.line(pts, GREEN, 1.8)
    contour_node(d, *pts[0])
    contour_node(d, *pts[-1])
    return p


TOPO_METHODS = ['RECT', 'OVAL', 'POLY', 'ARC', 'CIRC_ARC', 'MULTI', 'SPLINE']
TOPO_FIRST_METHOD_NUMBER = 11400
TOPO_FIRST_VARIANT_NUMBER = 11410


def topo_variants():
    drags = [('RECT', 'CORNER'), ('RECT', 'CENTER'), ('SQ', 'CORNER'), ('SQ', 'CENTER'),
             ('OVAL', 'CORNER'), ('OVAL', 'CENTER'), ('CIRCLE', 'CORNER'), ('CIRCLE', 'CENTER')]
    named = [('%s_%s' % drag, topo_drag_picture(drag[0], drag[1] == 'CENTER')) for drag in drags]
    named += [('POLY_CLOSED', topo_open_closed_picture('POLY', True)),
              ('POLY_OPEN', topo_open_closed_picture('POLY', False)),
              ('ARC_ELLIPSE', topo_arc_picture(False)), ('ARC_CIRCLE', topo_arc_picture(True)),
              ('SPLINE_CLOSED', topo_open_closed_picture('SPLINE', True)),
              ('SPLINE_OPEN', topo_open_closed_picture('SPLINE', False))]
    return named


def topo_bitmaps():
    """(resource name, number, picture) of the topography tools' 7 method and 14 variant pictures;
    the numbers answer when a lookup by name misses (see the deck's pictures)."""
    named = [('DRAW_TOPO_' + m, TOPO_FIRST_METHOD_NUMBER + i, topo_method_picture(m))
             for i, m in enumerate(TOPO_METHODS)]
    named += [('DRAW_TOPO_' + name, TOPO_FIRST_VARIANT_NUMBER + i, picture)
              for i, (name, picture) in enumerate(topo_variants())]
    return named


# The pictures of "Automatic Roof Options": the field that has the focus is what the picture
# marks in red on a roof seen from its end. The roof runs at 6 in 12 over a 120 by 90 picture.
ROOF_PICTURE_W, ROOF_PICTURE_H = 120, 90


def roof_end(d, with_wall):
    """The roof plane as a band rising to the right, and the wall it stands on."""
    if with_wall:
        d.shape([(76, 39), (86, 34), (86, 86), (76, 86)], WALL, INK, 1.2)
    d.shape([(6, 66), (112, 13), (112, 21), (6, 74)], (196, 92, 64), INK, 1.2)


def pitch_triangle(d, run_colour, rise_colour):
    """The run and the rise under the roof: B to C across, C to D up, D on a line along the roof."""
    d.line([(20, 80), (92, 80)], run_colour, 1.6)
    d.line([(92, 80), (92, 44)], rise_colour, 1.6)
    d.dashed([(20, 80), (92, 44)], INK, 1.0)


def ratio_picture(base):
    p = Picture(ROOF_PICTURE_W, ROOF_PICTURE_H, BUTTON_GREY)
    d = Pen(p)
    roof_end(d, False)
    pitch_triangle(d, RED, INK)
    d.text(str(base), 56, 89, 9, RED)
    d.arrow(102, 80, 102, 44, INK, 1.0, 3.5, both=True)
    return p


def angle_picture():
    p = Picture(ROOF_PICTURE_W, ROOF_PICTURE_H, BUTTON_GREY)
    d = Pen(p)
    roof_end(d, False)
    pitch_triangle(d, INK, INK)
    # The angle between the run and the roof, round the low corner.
    slope = math.degrees(math.atan2(36, 72))
    d.arc(20, 80, 30, 360 - slope, 360, RED, 1.8)
    return p


def soffit_picture():
    p = Picture(ROOF_PICTURE_W, ROOF_PICTURE_H, BUTTON_GREY)
    d = Pen(p)
    roof_end(d, True)
    # From the wall's face out to the roof's edge.
    d.dashed([(6, 74), (6, 84)], INK, 1.0)
    d.arrow(7, 80, 75, 80, RED, 1.6, 4.0, both=True)
    return p


def roof_option_bitmaps():
    """(resource name, picture) of the automatic roof options' pictures."""
    return [('ROOF_PITCH_RATIO_12', ratio_picture(12)), ('ROOF_PITCH_RATIO_10', ratio_picture(10)),
            ('ROOF_PITCH_ANGLE', angle_picture()), ('ROOF_SOFFIT_DEPTH', soffit_picture())]


# --- The catalog buttons of the fixture, heating and edging panels ------------------------------
# A raised button face 84 by 14 with the family's name at the left and a down arrow at the right,
# which the panel's button shows as a drop-down.
CATALOG_W, CATALOG_H = 84, 14
CATALOG_NAMES = [(6003, 'Toilets'), (6004, 'Sinks'), (6005, 'Tubs'), (6006, 'Showers'), (6007, 'Ceiling Fans'),
                 (6008, 'Water Heaters'), (6009, 'Furnaces'), (6010, 'Air Conditioners'), (6011, 'Heat Pumps'),
                 (6081, 'Edging')]
FACE_LIGHT, FACE_SHADOW = (255, 255, 255), (128, 128, 128)


def catalog_picture(name):
    p = Picture(CATALOG_W, CATALOG_H, BUTTON_GREY)
    d = Pen(p)
    w, h = CATALOG_W, CATALOG_H
    d.line([(0.5, h - 0.5), (0.5, 0.5), (w - 0.5, 0.5)], FACE_LIGHT, 1.0)
    d.line([(0.5, h - 0.5), (w - 0.5, h - 0.5), (w - 0.5, 0.5)], FACE_SHADOW, 1.0)
    size = 9.0
    while d.text_width(name, size) > w - 20 and size > 6.0:
        size -= 0.5
    d.text(name, 4, h - 4, size, INK, bold=True, anchor="start")
    d.line([(w - 15.5, 2.5), (w - 15.5, h - 2.5)], FACE_SHADOW, 1.0)
    d.shape([(w - 11, 5), (w - 4, 5), (w - 7.5, 9.5)], INK, None)
    return p


def catalog_bitmaps():
    """(number, picture) of the drop-down faces of the component catalogs."""
    return [(number, catalog_picture(name)) for number, name in CATALOG_NAMES]


# --- The shape tools' drawing methods -------------------------------------------------------------
# The detail shape in ink on the button's grey with its clicked points as small squares; where the
# drag starts is a red dot, and an open outline shows its two free ends in red.
def shape_picture():
    p = Picture(SIZE, SIZE, BUTTON_GREY)
    p.set_transform(SIZE / 32.0, 0, 0)
    return p, Pen(p)


def shape_node(d, x, y):
    d.rect(x - 1.4, y - 1.4, 2.8, 2.8, WHITE, INK, 0.7)


def shape_line_picture(centre):
    p, d = shape_picture()
    a, b = (4.0, 24.0), (28.0, 8.0)
    d.line([a, b], INK, 1.6)
    start = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) if centre else a
    arrow(d, start, (b[0] - 2, b[1] + 4.5))
    if centre:
        shape_node(d, *a)
    shape_node(d, *b)
    d.circle(start[0], start[1], 2.0, RED, INK, 0.6)
    return p


def shape_outline_picture(kind, closed):
    p, d = shape_picture()
    if kind == 'POLY':
        pts = POLY_POINTS
        d.line(pts, INK, 1.6, closed=closed)
        for x, y in pts:
            shape_node(d, x, y)
    else:
        pts = [(16 + 11 * math.cos(math.radians(a)) + 2.5 * math.sin(math.radians(3 * a)),
                16 + 10 * math.sin(math.radians(a))) for a in range(0, 360 if closed else 300, 10)]
        d.line(pts, INK, 1.6, closed=closed)
        for x, y in (pts[0], pts[len(pts) // 2]):
            shape_node(d, x, y)
    if not closed:
        for x, y in (pts[0], pts[-1]):
            d.circle(x, y, 2.0, RED, INK, 0.6)
    return p


def shape_arc_picture(circle):
    p, d = shape_picture()
    rx, ry = (12.0, 12.0) if circle else (20.0, 12.0)
    cx, cy = 6.0, 26.0
    pts = [(cx + rx * math.cos(math.radians(-a)), cy + ry * math.sin(math.radians(-a))) for a in range(0, 91, 5)]
    d.dashed([(cx, cy - ry), (cx + rx, cy - ry), (cx + rx, cy)], STEEL, 0.8, 1.6, 1.4)
    d.line(pts, INK, 1.6)
    shape_node(d, *pts[0])
    shape_node(d, *pts[-1])
    return p


def shape_method_bitmaps():
    """(resource name, number, picture) of the Line, Polygon, Arc and Curve tools' methods: line from
    its end or its centre, closed or open polygon, elliptical or circular arc, closed or open curve."""
    return [('DRAW_LINE_END', 11320, shape_line_picture(False)), ('DRAW_LINE_CENTER', 11321, shape_line_picture(True)),
            ('DRAW_POLY_CLOSED', 11330, shape_outline_picture('POLY', True)),
            ('DRAW_POLY_OPEN', 11331, shape_outline_picture('POLY', False)),
            ('DRAW_ARC_ELLIPSE', 11340, shape_arc_picture(False)), ('DRAW_ARC_CIRCLE', 11341, shape_arc_picture(True)),
            ('DRAW_CURVE_CLOSED', 11350, shape_outline_picture('SPLINE', True)),
            ('DRAW_CURVE_OPEN', 11351, shape_outline_picture('SPLINE', False))]


# The Convert To button's face: the words with a small arrow at their left, where the menu opens.
CONVERT_W, CONVERT_H = 96, 18


def convert_to_picture():
    p = Picture(CONVERT_W, CONVERT_H, BUTTON_GREY)
    d = Pen(p)
    d.shape([(4, CONVERT_H / 2), (10, CONVERT_H / 2 - 4), (10, CONVERT_H / 2 + 4)], INK, None)
    d.text('Convert To', 14, CONVERT_H - 5, 10, INK, bold=True, anchor="start")
    return p


# --- The electrical symbol styles ---------------------------------------------------------------
# 32 by 32 pictures of the plan symbols the receptacle and switch tools place: a duplex receptacle
# as a circle crossed by two short bars, a switch as an S; the letters tell the style apart.
SYMBOL_SIZE = 32
SYMBOL_BLUE = (24, 64, 160)


def symbol_picture():
    return Picture(SYMBOL_SIZE, SYMBOL_SIZE, BUTTON_GREY)


def receptacle(d, cx, cy, r=7.5):
    d.circle(cx, cy, r, WHITE, INK, 1.3)
    d.line([(cx - r - 4, cy - 2.5), (cx - r + 2, cy - 2.5)], INK, 1.3)
    d.line([(cx - r - 4, cy + 2.5), (cx - r + 2, cy + 2.5)], INK, 1.3)


def receptacle_picture(mark):
    p = symbol_picture()
    d = Pen(p)
    receptacle(d, 13, 12)
    if mark == 'WP':
        # The weather-proof cover over the receptacle.
        d.rect(4, 2.5, 18, 19, None, SYMBOL_BLUE, 1.0, r=2)
    d.text(mark, 22 if len(mark) < 3 else 19, 30, 9 if len(mark) < 3 else 8, SYMBOL_BLUE)
    return p


def floor_ceiling_picture(to_ceiling):
    p = symbol_picture()
    d = Pen(p)
    receptacle(d, 12, 16, 6.5)
    y_line = 3.0 if to_ceiling else 29.0
    d.line([(20, y_line), (31, y_line)], INK, 1.6)
    d.arrow(25.5, 16, 25.5, y_line + (2 if to_ceiling else -2), RED, 1.4, 4.0)
    return p


def switch_picture(mark, sub=None):
    p = symbol_picture()
    d = Pen(p)
    d.text('S', 11, 22, 18, INK)
    if sub:
        d.text(sub, 24, 28, 9, SYMBOL_BLUE)
    else:
        d.text(mark, 24, 13, 8, SYMBOL_BLUE)
    return p


def gang_picture(count):
    p = symbol_picture()
    d = Pen(p)
    d.rect(2, 5, 28, 22, WHITE, INK, 1.2, r=1.5)
    step = 26.0 / count
    for i in range(count):
        x = 3 + step * (i + 0.5)
        d.rect(x - step * 0.22, 10, step * 0.44, 12, (226, 226, 226), INK, 0.8)
        d.line([(x, 12.5), (x, 16)], INK, 1.2)
    d.text(str(count), 16, 31.5, 7, SYMBOL_BLUE)
    return p


def symbol_style_bitmaps():
    """(number, picture) of the receptacle and switch styles: 650 to 659 and the gangs 662 to 665."""
    return [(650, receptacle_picture('GFI')), (651, receptacle_picture('S')), (652, receptacle_picture('WP')),
            (653, floor_ceiling_picture(False)), (654, floor_ceiling_picture(True)),
            (655, switch_picture('', '3')), (656, switch_picture('', '4')), (657, switch_picture('', '5')),
            (658, switch_picture('DM')), (659, switch_picture('WP'))] + [
        (660 + count, gang_picture(count)) for count in (2, 3, 4, 5)]
