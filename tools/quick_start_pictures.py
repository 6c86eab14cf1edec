"""Pictures the frame paints on its own background: the quick-start screen's banner (738 wide, centred
at the top of the frame), its start button released and pressed (drawn at (907, 81) beside the row
of rooms, the button itself at (20, 40), 79 x 18 inside the picture), and the Landscape plan's
plant-growth control (89 x 43 in the tool row: minus, the growth bar, plus) plain and hovered.
Everything is drawn on a clear background so that the theme's gradient shows through."""
from picture_pen import (GRASS, GRASS_LIGHT, GREEN, INK, LW, ORANGE, PAPER, ROOF, WHITE, WOOD_DARK, Linear, Pen,
                         shade)
from picture_raster import Picture

BANNER_WIDTH, BANNER_HEIGHT = 738, 81
START_PICTURE_WIDTH, START_PICTURE_HEIGHT = 126, 66
START_BUTTON = (20, 40, 79, 18)            # x, y, width, height inside the start picture
GROWTH_WIDTH, GROWTH_HEIGHT = 89, 43
GROWTH_PARTS_TOP, GROWTH_PARTS_BOTTOM = 12, 32   # the hot parts' rows inside the control's picture


def new(width, height):
    pic = Picture(width, height, None)
    return pic, Pen(pic)


def house_mark(d, x, y, s):
    """A small house drawn in a square of side 40 * s at (x, y)."""
    def p(px, py):
        return (x + px * s, y + py * s)
    d.shape([p(6, 38), p(6, 18), p(34, 18), p(34, 38)], PAPER, INK, LW)
    d.shape([p(2, 19), p(20, 4), p(38, 19)], ROOF, INK, LW)
    d.rect(x + 16 * s, y + 26 * s, 8 * s, 12 * s, WOOD_DARK, INK, 1.0)
    d.rect(x + 9 * s, y + 23 * s, 5 * s, 5 * s, (160, 212, 244), INK, 0.9)
    d.rect(x + 26 * s, y + 23 * s, 5 * s, 5 * s, (160, 212, 244), INK, 0.9)


def quick_start_banner():
    pic, d = new(BANNER_WIDTH, BANNER_HEIGHT)
    d.rect(2, 6, BANNER_WIDTH - 4, 68, Linear(0, 6, (255, 255, 255, 170), 0, 74, (255, 255, 255, 60)),
           (120, 130, 140), 1.0, r=10)
    house_mark(d, 24, 14, 1.3)
    d.text("Quick Start", 90, 38, 26, INK, anchor="start")
    d.text("Pick a room below, or press Start for an empty plan.", 92, 60, 13,
           shade(INK, 1.3), bold=False, anchor="start")
    # Three steps along the right: choose, draw, see it in 3D.
    steps = (("1", "Choose a room"), ("2", "Draw your plan"), ("3", "See it in 3D"))
    for i, (number, label) in enumerate(steps):
        cx = 486 + i * 88
        d.circle(cx, 30, 13, ORANGE if i == 0 else WHITE, INK, 1.2)
        d.text(number, cx, 35.5, 14, WHITE if i == 0 else INK)
        d.text(label, cx, 60, 10.5, INK, bold=False)
        if i < 2:
            d.arrow(cx + 18, 30, cx + 70, 30, shade(INK, 1.6), 1.2, head=4)
    return pic


def start_button(pressed):
    pic, d = new(START_PICTURE_WIDTH, START_PICTURE_HEIGHT)
    d.text("Empty plan", START_PICTURE_WIDTH / 2 - 3, 16, 12, INK)
    d.text("draw every room yourself", START_PICTURE_WIDTH / 2 - 3, 31, 10, shade(INK, 1.4), bold=False)
    x, y, w, h = START_BUTTON
    if pressed:
        face = Linear(0, y, shade(GREEN, 0.75), 0, y + h, shade(GREEN, 0.95))
        d.rect(x + 0.5, y + 0.5, w - 1, h - 1, face, shade(GREEN, 0.5), 1.0, r=4)
        d.text("Start", x + w / 2 + 1, y + 14, 12, WHITE)
    else:
        face = Linear(0, y, shade(GREEN, 1.25), 0, y + h, shade(GREEN, 0.9))
        d.rect(x + 0.5, y + 0.5, w - 1, h - 1, face, shade(GREEN, 0.6), 1.0, r=4)
        d.line([(x + 4, y + 2), (x + w - 4, y + 2)], (255, 255, 255, 150), 1.0)
        d.text("Start", x + w / 2, y + 13, 12, WHITE)
    return pic


def growth_button(d, x, sign, hovered):
    top, bottom = GROWTH_PARTS_TOP, GROWTH_PARTS_BOTTOM
    face = Linear(0, top, WHITE, 0, bottom, (214, 222, 230) if not hovered else (255, 226, 150))
    d.rect(x + 1, top + 1, 18, bottom - top - 2, face, INK if hovered else (110, 120, 130), 1.0, r=3)
    cy = (top + bottom) / 2
    d.line([(x + 6, cy), (x + 14, cy)], INK, 1.8, cap="butt")
    if sign == "+":
        d.line([(x + 10, cy - 4), (x + 10, cy + 4)], INK, 1.8, cap="butt")


def plant_growth_control(hovered):
    pic, d = new(GROWTH_WIDTH, GROWTH_HEIGHT)
    d.text("Plant Growth", GROWTH_WIDTH / 2, 9, 9, INK if hovered else shade(INK, 1.3), bold=hovered)
    growth_button(d, 0, "-", hovered)
    growth_button(d, 69, "+", hovered)
    # The track the growth bar fills, with a seedling at the young end and a tree at the old one.
    top, bottom = GROWTH_PARTS_TOP, GROWTH_PARTS_BOTTOM
    d.rect(21, top + 1, 47, bottom - top - 2, (250, 250, 246) if not hovered else WHITE, (110, 120, 130), 1.0, r=2)
    d.line([(24, bottom - 4), (65, bottom - 4)], shade(GRASS_LIGHT, 0.9), 1.2)
    d.line([(27, bottom - 4), (27, bottom - 9)], GRASS, 1.0)
    d.circle(27, bottom - 10, 2.0, GRASS_LIGHT, GRASS, 0.8)
    d.line([(60, bottom - 4), (60, bottom - 10)], WOOD_DARK, 1.4)
    d.circle(60, bottom - 13, 5.0, GREEN, shade(GREEN, 0.7), 0.9)
    d.arrow(33, bottom - 8, 52, bottom - 8, shade(INK, 1.8), 1.0, head=3)
    return pic
