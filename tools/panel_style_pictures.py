"""The style pictures of the property panels, on the button's grey: the Bay Wall tool's 680 (an
angled bay) and 681 (a box bay), each seen from above as a wall with the bay pushed out of it, and
the eleven light styles of the Fixture Light tool (550 to 560)."""
import math

from picture_pen import (GLASS, GRASS, INK, ORANGE, RED, STEEL, STEEL_LIGHT, WALL, WOOD, Pen,
                         ellipse_points)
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
