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
    """The control's label and its two buttons; the growth bar between the buttons is drawn over
    it by the program (growth_bar pictures)."""
    pic, d = new(GROWTH_WIDTH, GROWTH_HEIGHT)
    d.text("Plant Growth", GROWTH_WIDTH / 2, 9, 9, INK if hovered else shade(INK, 1.3), bold=hovered)
    growth_button(d, 0, "-", hovered)
    growth_button(d, 69, "+", hovered)
    return pic


# The growth bar lies between the control's buttons (44 pixels) and is drawn 26 high, its top 5
# below the buttons' top; its track shows in the upper 15 rows, level with the buttons.
GROWTH_BAR_WIDTH, GROWTH_BAR_HEIGHT, GROWTH_TRACK_HEIGHT = 44, 26, 15


def growth_bar(filled):
    """The empty growth bar (a track with a seedling at the young end and a tree at the old one),
    or its filled part, a translucent green that the program stretches to the plants' age: it has
    no detail across, so any width looks the same."""
    pic, d = new(GROWTH_BAR_WIDTH, GROWTH_BAR_HEIGHT)
    h = GROWTH_TRACK_HEIGHT
    if filled:
        face = Linear(0, 1, (150, 214, 120, 190), 0, h - 1, (60, 150, 70, 190))
        d.rect(0, 1, GROWTH_BAR_WIDTH, h - 2, face, None, 0)
        d.line([(0, 1.5), (GROWTH_BAR_WIDTH, 1.5)], (255, 255, 255, 120), 1.0, cap="butt")
        return pic
    d.rect(0.5, 0.5, GROWTH_BAR_WIDTH - 1, h - 1, (250, 250, 246), (110, 120, 130), 1.0, r=2)
    d.line([(3, h - 3.5), (GROWTH_BAR_WIDTH - 3, h - 3.5)], shade(GRASS_LIGHT, 0.9), 1.0)
    d.line([(6, h - 3.5), (6, h - 7)], GRASS, 1.0)
    d.circle(6, h - 8, 1.6, GRASS_LIGHT, GRASS, 0.7)
    d.line([(38, h - 3.5), (38, h - 7)], WOOD_DARK, 1.2)
    d.circle(38, h - 9, 3.6, GREEN, shade(GREEN, 0.7), 0.8)
    d.arrow(12, h - 7, 30, h - 7, shade(INK, 2.2), 0.9, head=2.5)
    return pic
