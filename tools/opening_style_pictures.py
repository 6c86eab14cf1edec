"""The style pictures of the window, skylight and door panels (bitmaps 350 to 369 for the window
styles, 371 and 372 for the rectangular and the custom skylight, 450 to 463 for the door styles),
the elevation icons of the freehand roof panel (200 base, 201 peak), the "Windows" and "Doors"
catalog buttons (6002, 6001) and the window panel's flip buttons (17004 left-right, 17005
top-bottom). The door hardware's category button shows bitmap 1000, the
navigation menus' category arrow (tools/frame_pictures.py)."""
import math

from picture_pen import GLASS, INK, PAPER, Pen, ROOF, ROOF_LIGHT, WALL, WOOD, WOOD_DARK, YELLOW, circle_points
from picture_raster import Picture

SIZE = 40          # the style buttons' pictures, in pixels
BUTTON_GREY = (212, 208, 200)
FRAME = (250, 250, 250)


def arc(cx, cy, r, a0, a1, steps=24):
    """Points on the circle from a0 to a1 degrees (y down on the screen, angles counter-clockwise)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy - r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


# Every style's outline in a 32-unit box, the glass inside 4 to 28.
def rect():
    return [(8, 6), (24, 6), (24, 28), (8, 28)]


OUTLINES = {
    350: rect,
    351: rect,
    352: lambda: arc(16, 24, 12, 0, 180) + [(4, 28), (28, 28)],
    353: lambda: [(6, 28)] + arc(6, 28, 22, 0, 90),
    354: lambda: arc(16, 14, 8, 0, 180) + [(8, 28), (24, 28)],
    355: lambda: arc(10, 16, 12, 0, 90) + [(10, 4), (10, 28), (22, 28)],
    356: lambda: arc(16, 20, 11.31, 45, 135) + [(8, 28), (24, 28)],
    357: lambda: arc(8, 40, 32, 60, 90) + [(8, 28), (24, 28)],
    358: lambda: arc(16, 12, 8, 0, 180) + [(8, 29), (24, 29)],
    359: lambda: arc(9, 14, 12, 0, 90) + [(9, 2), (9, 29), (21, 29)],
    360: lambda: [(12, 5), (20, 5), (25, 10), (25, 28), (7, 28), (7, 10)],
    361: lambda: [(7, 5), (19, 5), (25, 11), (25, 28), (7, 28)],
    362: lambda: [(7, 12), (25, 5), (25, 28), (7, 28)],
    363: lambda: [(16, 5), (28, 27), (4, 27)],
    364: lambda: [(6, 5), (27, 27), (6, 27)],
    365: lambda: [(16, 4), (25, 12), (25, 28), (7, 28), (7, 12)],
    366: lambda: [(12, 6), (27, 6), (20, 27), (5, 27)],
    367: lambda: [(16 + 12 * math.cos(math.radians(a)), 16 - 12 * math.sin(math.radians(a)))
                 for a in range(45, 405, 45)],
    368: lambda: circle_points(16, 16, 12, steps=48),
    369: rect,
}


def pencil(d, x, y):
    """A small pencil lying from bottom right (its tip at x, y) up to the right."""
    body = [(x, y), (x + 3, y - 1.2), (x + 12, y - 10.2), (x + 10.2, y - 12), (x + 1.2, y - 3)]
    d.shape(body, YELLOW, INK, 1.0)
    d.shape([(x, y), (x + 3, y - 1.2), (x + 1.2, y - 3)], WOOD, INK, 0.8)
    d.shape([(x + 12, y - 10.2), (x + 13.6, y - 11.8), (x + 11.8, y - 13.6), (x + 10.2, y - 12)], ROOF_LIGHT,
            INK, 0.8)


def style_picture(number):
    p = Picture(SIZE, SIZE, BUTTON_GREY)
    p.set_transform(SIZE / 32.0, 0, 0)
    d = Pen(p)
    outline = OUTLINES[number]()
    d.shape(outline, GLASS, INK, 1.6)
    xs = [x for x, _ in outline]
    ys = [y for _, y in outline]
    if number == 350:
        d.line([(8, 17), (24, 17)], INK, 1.2)
    elif number in (351, 369):
        for x in (13.3, 18.7):
            d.line([(x, 6), (x, 28)], INK, 1.0)
        for y in (13.3, 20.7):
            d.line([(8, y), (24, y)], INK, 1.0)
    else:
        d.line([(min(xs) + 1, max(ys) - 0.6), (max(xs) - 1, max(ys) - 0.6)], WOOD_DARK, 1.2)
    if number == 369:
        pencil(d, 17, 30)
    return p


def skylight_picture(custom):
    """371: a rectangular skylight seen from above, its frame and glass on a sloped roof; 372 the
    same drawn with a pencil, for the custom skylights of the windows library."""
    p = Picture(SIZE, SIZE, BUTTON_GREY)
    p.set_transform(SIZE / 32.0, 0, 0)
    d = Pen(p)
    d.shape([(2, 26), (10, 6), (30, 6), (22, 26)], ROOF, INK, 1.2)
    for i in range(1, 5):
        y = 6 + 4 * i
        d.line([(10 - 0.4 * 4 * i, y), (30 - 0.4 * 4 * i, y)], ROOF_LIGHT, 0.8)
    d.shape([(10, 21), (14, 10), (23, 10), (19, 21)], FRAME, INK, 1.2)
    d.shape([(12, 19.5), (15.2, 11.5), (21, 11.5), (17.8, 19.5)], GLASS, INK, 0.8)
    if custom:
        pencil(d, 17, 30)
    return p


def elevation_icon(peak):
    """200: a roof with its base edge marked; 201: the same with its peak marked."""
    p = Picture(32, 32)
    d = Pen(p)
    d.shape([(3, 24), (16, 8), (29, 24)], ROOF, INK, 1.4)
    d.rect(7, 24, 18, 6, WALL, INK, 1.2)
    if peak:
        d.circle(16, 8, 3.2, YELLOW, INK, 1.2)
    else:
        d.line([(2, 24), (30, 24)], YELLOW, 3.0)
        d.line([(2, 24), (30, 24)], INK, 0.8)
    return p


def windows_button():
    """6002: the word Windows with a drop-down arrow, on the button's grey."""
    p = Picture(104, 20, BUTTON_GREY)
    d = Pen(p)
    d.text("Windows", 44, 14.5, 12, INK, bold=True)
    d.fill([(84, 8), (94, 8), (89, 13)], INK)
    return p


# The door styles in a 32-unit box: the frame from 7 to 25 across and 3 to 30 down.
def door_outline(number):
    if number in (451, 454):
        return arc(16, 12, 9, 0, 180) + [(7, 30), (25, 30)]
    if number in (452, 455):
        return arc(16, 19, 12.8, 45, 135) + [(7, 30), (25, 30)]
    if number == 461:
        return [(4, 3), (28, 3), (28, 30), (4, 30)]
    return [(7, 3), (25, 3), (25, 30), (7, 30)]


def panels(d, x0, x1, y0, y1):
    """Two raised panels of a panel door between x0 and x1."""
    mid = (y0 + y1) / 2
    d.rect(x0 + 2.5, y0 + 2.5, x1 - x0 - 5, mid - y0 - 4, None, WOOD_DARK, 0.9)
    d.rect(x0 + 2.5, mid + 1.5, x1 - x0 - 5, y1 - mid - 4, None, WOOD_DARK, 0.9)


def knob(d, x, y):
    d.circle(x, y, 1.3, YELLOW, INK, 0.7)


def door_picture(number):
    p = Picture(SIZE, SIZE, BUTTON_GREY)
    p.set_transform(SIZE / 32.0, 0, 0)
    d = Pen(p)
    outline = door_outline(number)
    if number in (450, 451, 452):
        # An opening: the wall around it, the gap dark.
        d.rect(2, 2, 28, 28.5, WALL, INK, 1.0)
        d.shape(outline, (70, 78, 88), INK, 1.4)
        return p
    fill = WOOD if number != 502 and number != 460 else GLASS
    d.shape(outline, fill, INK, 1.6)
    if number in (453, 462):
        panels(d, 7, 25, 3, 30)
        knob(d, 22, 17)
    elif number in (454, 455):
        d.rect(10, 17, 12, 10, None, WOOD_DARK, 0.9)
        knob(d, 22, 19)
    elif number == 456:
        d.rect(10, 6, 12, 21, GLASS, INK, 1.0)
        knob(d, 23, 17)
    elif number == 457:
        d.rect(10, 6, 12, 9, GLASS, INK, 1.0)
        d.rect(10, 18, 12, 9, None, WOOD_DARK, 0.9)
        knob(d, 22, 17)
    elif number == 458:
        # The leaf slid half into the wall: the frame shows, the leaf drawn over its left half.
        d.shape([(7, 3), (25, 3), (25, 30), (7, 30)], (70, 78, 88), INK, 1.4)
        d.rect(3, 4, 14, 26, WOOD, INK, 1.2)
        d.line([(15, 15), (15, 19)], INK, 1.2)
        d.arrow(19, 17, 24, 17, INK, 1.0, head=2.5)
    elif number == 459:
        for x in (7, 11.5, 16, 20.5):
            d.shape([(x, 3), (x + 4.5, 4.5), (x + 4.5, 28.5), (x, 30)], WOOD, INK, 0.9)
    elif number == 460:
        d.line([(16, 3), (16, 30)], INK, 1.4)
        d.line([(14.5, 14), (14.5, 19)], INK, 1.0)
        d.line([(17.5, 14), (17.5, 19)], INK, 1.0)
    elif number == 461:
        d.line([(16, 3), (16, 30)], INK, 1.2)
        panels(d, 4, 16, 3, 30)
        panels(d, 16, 28, 3, 30)
        knob(d, 14, 17)
        knob(d, 18, 17)
    elif number == 463:
        for y in range(5, 30, 3):
            d.line([(8, y), (24, y + 0.8)], WOOD_DARK, 0.7)
        knob(d, 22, 17)
    if number == 462:
        pencil(d, 15, 30)
    return p


DOOR_PICTURES = list(range(450, 464))


def doors_button():
    """6001: the word Doors with a drop-down arrow, on the button's grey."""
    p = Picture(104, 20, BUTTON_GREY)
    d = Pen(p)
    d.text("Doors", 44, 14.5, 12, INK, bold=True)
    d.fill([(80, 8), (90, 8), (85, 13)], INK)
    return p


def flip_button(upright):
    """17004: " Flip" with a window and its mirror image across a dashed line; 17005 the same
    turned upside down across a level line."""
    p = Picture(72, 24, BUTTON_GREY)
    d = Pen(p)
    d.text("Flip", 17, 16.5, 11, INK, bold=True)
    if upright:
        d.shape([(40, 3), (58, 3), (58, 10)], GLASS, INK, 1.2)
        d.shape([(40, 21), (58, 21), (58, 14)], GLASS, INK, 1.2)
        d.dashed([(36, 12), (62, 12)], INK, 1.0, dash=2.5, gap=1.5)
        d.arrow(66, 5, 66, 19, INK, 1.0, head=2.5, both=True)
    else:
        d.shape([(36, 20), (36, 4), (46, 20)], GLASS, INK, 1.2)
        d.shape([(62, 20), (62, 4), (52, 20)], GLASS, INK, 1.2)
        d.dashed([(49, 2), (49, 22)], INK, 1.0, dash=2.5, gap=1.5)
        d.arrow(40, 22.5, 58, 22.5, INK, 0.9, head=2.0, both=True)
    return p


def bitmaps():
    """(resource number, picture) of the bitmaps."""
    out = [(n, style_picture(n)) for n in sorted(OUTLINES)]
    out.append((371, skylight_picture(False)))
    out.append((372, skylight_picture(True)))
    out.append((6002, windows_button()))
    out += [(n, door_picture(n)) for n in DOOR_PICTURES]
    out.append((6001, doors_button()))
    out.append((17004, flip_button(False)))
    out.append((17005, flip_button(True)))
    return out


def icons():
    """(resource number, picture) of the icons."""
    return [(200, elevation_icon(False)), (201, elevation_icon(True))]
