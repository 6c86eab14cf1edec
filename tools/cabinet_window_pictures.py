"""The cabinet window's pictures: one per cabinet style (bitmaps 4000 to 4042, the style button and
its menu), the small illustrations beside the window's fields (each with a greyed twin whose name
ends in "1", shown while a field does not apply) and the arrows of its step and pull buttons."""
from picture_pen import (BLUE, GRASS, INK, LW, PAPER, RED, STEEL, STEEL_LIGHT, STONE, WHITE, WOOD, WOOD_DARK,
                         Pen, shade)
from picture_raster import Picture

STYLE_SIZE = (40, 36)
ILLUSTRATION_SIZE = (22, 21)
BUTTON_FACE = (240, 240, 240)
GREY_INK = (150, 150, 150)
GREY_FILL = (222, 222, 222)
COUNTER = (120, 128, 140)
APPLIANCE = (226, 230, 234)


# --- Style pictures ------------------------------------------------------------------------------

def doors(d, x, y, w, h, count, colour=WOOD_DARK):
    gap = w / count
    for i in range(count):
        d.rect(x + i * gap + 1, y + 1, gap - 2, h - 2, None, colour, 1.0)
        d.circle(x + i * gap + (gap - 3 if i % 2 == 0 else 3), y + 3.5, 0.7, INK, None)


def base_box(d, x, w, top=16, drawers=True, colour=WOOD):
    d.rect(x, top, w, 32 - top, colour, INK, LW)
    d.rect(x - 1, top - 2.5, w + 2, 2.5, COUNTER, INK, 1.0)
    d.rect(x + 1, 32, w - 2, 2, INK, None)
    if drawers:
        d.line([(x, top + 5), (x + w, top + 5)], WOOD_DARK, 1.0)
        doors(d, x, top + 5, w, 32 - top - 5, 2)
    else:
        doors(d, x, top, w, 32 - top, 2)


def wall_box(d, x, w, top=3, h=12):
    d.rect(x, top, w, h, WOOD, INK, LW)
    doors(d, x, top, w, h, 2)


def tall_box(d, x, w, fill=WOOD):
    d.rect(x, 3, w, 29, fill, INK, LW)
    d.rect(x + 1, 32, w - 2, 2, INK, None)


def oven_door(d, x, y, w, h):
    d.rect(x + 2, y, w - 4, h, shade(STEEL, 0.7), INK, 1.0)
    d.rect(x + 4, y + 2, w - 8, h - 5, (40, 40, 44), None)
    d.line([(x + 4, y + 1.2), (x + w - 4, y + 1.2)], STEEL_LIGHT, 0.8)


def burners(d, x, w, y):
    for i in range(2):
        d.ellipse(x + w * (0.3 + 0.4 * i), y, 3.2, 1.0, None, INK, 0.9)


def style_base(d):
    base_box(d, 9, 22)


def style_top(d):
    wall_box(d, 9, 22, 6, 16)


def style_base_and_top(d):
    wall_box(d, 9, 22, 1, 9)
    base_box(d, 9, 22, 18)


def style_corner(d):
    d.shape([(6, 16), (22, 16), (34, 22), (34, 32), (6, 32)], WOOD, INK, LW)
    d.shape([(5, 13.5), (22, 13.5), (35, 19.5), (35, 22), (22, 16), (5, 16)], COUNTER, INK, 1.0)
    doors(d, 6, 16, 16, 16, 1)


def style_island(d):
    base_box(d, 4, 32)
    d.rect(3, 11, 34, 2.5, COUNTER, INK, 1.0)


def style_refrigerator(d, split=False):
    tall_box(d, 10, 20, APPLIANCE)
    if split:
        d.line([(20, 3), (20, 32)], INK, 1.0)
    else:
        d.line([(10, 13), (30, 13)], INK, 1.0)
    d.line([(13, 6), (13, 10)], STEEL, 1.2)
    d.line([(13, 16), (13, 24)], STEEL, 1.2)


def style_double_oven(d):
    tall_box(d, 10, 20)
    oven_door(d, 10, 7, 20, 8)
    oven_door(d, 10, 16, 20, 8)


def style_single_oven(d):
    tall_box(d, 10, 20)
    oven_door(d, 10, 10, 20, 9)
    doors(d, 10, 21, 20, 11, 2)


def style_range(d):
    d.rect(9, 16, 22, 16, APPLIANCE, INK, LW)
    oven_door(d, 9, 21, 22, 9)
    burners(d, 9, 22, 14.5)
    d.rect(9, 10, 22, 3, APPLIANCE, INK, 1.0)


def style_microwave(d):
    wall_box(d, 9, 22, 2, 9)
    d.rect(9, 12, 22, 7, APPLIANCE, INK, LW)
    d.rect(11, 13.5, 13, 4, (40, 40, 44), None)


def style_oven(d):
    base_box(d, 9, 22, 16, drawers=False)
    d.rect(9, 16, 22, 16, APPLIANCE, INK, LW)
    oven_door(d, 9, 19, 22, 11)


def style_cooktop(d):
    base_box(d, 9, 22)
    burners(d, 9, 22, 12.5)


def style_island_range(d):
    style_island(d)
    burners(d, 4, 32, 10)


def style_dishwasher(d):
    base_box(d, 9, 22, 16, drawers=False)
    d.rect(9, 16, 22, 16, APPLIANCE, INK, LW)
    d.line([(11, 18.5), (29, 18.5)], STEEL, 1.2)


def style_island_sink(d):
    style_island(d)
    d.rect(14, 11.5, 12, 1.5, shade(BLUE, 1.4), INK, 0.8)
    d.line([(20, 11), (20, 7), (23, 7)], STEEL, 1.2)


def style_bookshelf(d):
    tall_box(d, 10, 20)
    for y in (10, 17, 24):
        d.line([(10, y), (30, y)], WOOD_DARK, 1.0)
    for x, y in ((12, 5), (15, 12), (22, 19)):
        d.rect(x, y, 2, 5, BLUE, None)
        d.rect(x + 2.5, y + 0.5, 2, 4.5, RED, None)


def outdoor_ground(d):
    d.rect(0, 34, 40, 2, GRASS, None)


def style_grill(d, lids=1):
    base_box(d, 6, 28, 18, drawers=False, colour=STONE)
    for i in range(lids):
        w = 24 / lids
        d.shape([(8 + i * w, 15.5), (8 + i * w + 1, 11), (8 + (i + 1) * w - 1, 11), (8 + (i + 1) * w, 15.5)],
                STEEL_LIGHT, INK, 1.0)
    outdoor_ground(d)


def style_outdoor_sink(d):
    base_box(d, 6, 28, 18, colour=STONE)
    d.line([(20, 15.5), (20, 11), (24, 11)], STEEL, 1.2)
    outdoor_ground(d)


def style_outdoor_fridge(d):
    base_box(d, 6, 28, 18, drawers=False, colour=STONE)
    d.rect(9, 19, 13, 12, APPLIANCE, INK, 1.0)
    outdoor_ground(d)


def style_side_burner(d):
    base_box(d, 10, 20, 18, colour=STONE)
    burners(d, 10, 20, 15)
    outdoor_ground(d)


def style_outdoor_base(d):
    base_box(d, 9, 22, 16, colour=STONE)
    outdoor_ground(d)


def style_outdoor_corner(d):
    d.shape([(6, 16), (22, 16), (34, 22), (34, 32), (6, 32)], STONE, INK, LW)
    d.shape([(5, 13.5), (22, 13.5), (35, 19.5), (35, 22), (22, 16), (5, 16)], COUNTER, INK, 1.0)
    outdoor_ground(d)


def style_buffet(d):
    base_box(d, 6, 28, 18, colour=STONE)
    d.rect(9, 14, 22, 2, STEEL_LIGHT, INK, 0.8)
    outdoor_ground(d)


STYLES = {
    4000: style_base, 4001: style_top, 4002: style_base_and_top, 4003: style_corner, 4004: style_island,
    4005: style_refrigerator, 4006: style_double_oven, 4007: style_single_oven, 4008: style_range,
    4009: style_microwave, 4010: style_oven, 4011: style_cooktop, 4012: style_island_range,
    4015: lambda d: style_refrigerator(d, True), 4016: style_refrigerator, 4017: style_dishwasher,
    4018: style_island_sink, 4019: style_bookshelf,
    4031: style_grill, 4032: lambda d: style_grill(d, 2), 4033: style_outdoor_sink, 4034: style_outdoor_fridge,
    4035: style_buffet, 4036: style_side_burner, 4037: style_outdoor_sink, 4038: lambda d: style_grill(d, 3),
    4039: style_buffet, 4040: style_outdoor_corner, 4041: style_outdoor_base, 4042: style_outdoor_corner,
}


def style_picture(style):
    pic = Picture(*STYLE_SIZE, None)
    d = Pen(pic)
    d.rect(0, 0, STYLE_SIZE[0], STYLE_SIZE[1], PAPER, None)
    STYLES.get(style, style_base)(d)
    return pic


# --- Field illustrations -------------------------------------------------------------------------

def measure(d, a, b, colour):
    """The measured length: a line between two ends with short ticks across them."""
    d.line([a, b], colour, 1.3)
    horizontal = abs(b[0] - a[0]) > abs(b[1] - a[1])
    for x, y in (a, b):
        if horizontal:
            d.line([(x, y - 2), (x, y + 2)], colour, 1.0)
        else:
            d.line([(x - 2, y), (x + 2, y)], colour, 1.0)


def front(d, ink, fill, top=True):
    if top:
        d.rect(3, 2, 16, 6, fill, ink, 1.0)
    d.rect(3, 10, 16, 9, fill, ink, 1.0)
    d.line([(11, 10), (11, 19)], ink, 0.8)


# Each illustration: the cabinet face and the measure drawn over it.
ILLUSTRATIONS = {
    "CAB_LENGTH": ((2, 19.5), (20, 19.5), False),
    "CAB_HEIGHT": ((20, 9), (20, 19), False),
    "CAB_DEPTH": ((2, 20), (20, 14), False),
    "TOE_KICK": ((20, 17), (20, 20), False),
    "STYLE_HEIGHT": ((7, 10), (7, 12), False),
    "STYLE_WIDTH": ((3, 14), (5, 14), False),
    "TOPCAB_ELEV": ((1, 8), (1, 19), True),
    "TOPCAB_HEIGHT": ((20, 2), (20, 8), True),
    "TOPCAB_DEPTH": ((2, 8), (20, 3), True),
    "CT_HEIGHT": ((20, 8.5), (20, 10.5), False),
    "CT_OVERHANG": ((16, 9.5), (21, 9.5), False),
    "CT_OVERHANGLEFT": ((0.5, 9.5), (4, 9.5), False),
    "CT_OVERHANGRIGHT": ((18, 9.5), (21.5, 9.5), False),
    "BKSPLASH_HEIGHT": ((20, 5), (20, 9), False),
    "BKSPLASH_THICK": ((17, 6), (20, 6), False),
    "BASEDOORHEIGHT": ((1, 14), (1, 19), False),
    "DOORWIDTH": ((4, 16), (10, 16), False),
    "DOOR_HEIGHT": ((8, 13), (8, 19), False),
    "DOORRIGHTOFFSET": ((19, 16), (21, 16), False),
    "DRAWERELEV": ((1, 11), (1, 19), False),
    "DRAWERWIDTH": ((4, 11.5), (10, 11.5), False),
    "DRAWERHEIGHT": ((8, 10), (8, 13), False),
    "DRAWERRIGHTOFFSET": ((19, 11.5), (21, 11.5), False),
    "TOPDOORELEV": ((1, 3), (1, 19), True),
    "TOPDOORWIDTH": ((4, 5), (10, 5), True),
    "TOPDOORHEIGHT": ((8, 2), (8, 8), True),
    "TOPDOORRIGHTOFFSET": ((19, 5), (21, 5), True),
}


def illustration(name, coloured):
    a, b, top = ILLUSTRATIONS[name]
    pic = Picture(*ILLUSTRATION_SIZE, None)
    d = Pen(pic)
    d.rect(0, 0, ILLUSTRATION_SIZE[0], ILLUSTRATION_SIZE[1], BUTTON_FACE, None)
    ink, fill, mark = (INK, WOOD, RED) if coloured else (GREY_INK, GREY_FILL, GREY_INK)
    if name.startswith("CT_") or name.startswith("BKSPLASH"):
        d.rect(3, 11, 16, 8, fill, ink, 1.0)
        d.rect(2, 9, 18, 2, shade(fill, 0.8) if coloured else GREY_FILL, ink, 0.8)
        d.rect(3, 5, 13.5, 4, WHITE if coloured else GREY_FILL, ink, 0.8)
    else:
        front(d, ink, fill, top)
        if name.startswith("DRAWER"):
            d.rect(3, 10, 16, 3, shade(fill, 0.85) if coloured else GREY_FILL, ink, 0.8)
        if name.startswith("STYLE"):
            d.rect(3, 10, 16, 9, None, mark, 1.6)
    measure(d, a, b, mark)
    return pic


# --- Arrows --------------------------------------------------------------------------------------

ARROWS = {
    "UP_ARROW": ((7, 5), [(0.5, 4.5), (3.5, 0.5), (6.5, 4.5)]),
    "DOWN_ARROW": ((7, 5), [(0.5, 0.5), (3.5, 4.5), (6.5, 0.5)]),
    "LEFT_ARROW": ((5, 7), [(4.5, 0.5), (0.5, 3.5), (4.5, 6.5)]),
    "RIGHT_ARROW": ((5, 7), [(0.5, 0.5), (4.5, 3.5), (0.5, 6.5)]),
}


def arrow(name):
    size, points = ARROWS[name]
    pic = Picture(*size, None)
    Pen(pic).fill(points, (0, 0, 0))
    return pic


def bitmaps():
    """(resource name or number, picture, background) of every picture of the cabinet window."""
    out = []
    for style in range(4000, 4043):
        out.append((style, style_picture(style), PAPER))
    for name in ILLUSTRATIONS:
        out.append((name, illustration(name, True), BUTTON_FACE))
        out.append((name + "1", illustration(name, False), BUTTON_FACE))
    for name in ARROWS:
        # Light grey is one of the colours a 3D-mapped load turns into the button face.
        out.append((name, arrow(name), (192, 192, 192)))
    return out
