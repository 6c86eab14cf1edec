"""Pictures of the first-steps dialogs: the tips dialog's light bulb (bitmap 103, on the dialog's
grey) and the three pictures beside the links of the quick-start welcome (a stopwatch for the
introduction, a teacher's board for the Training Center, a stack of plans for the sample plans,
on the welcome's white)."""
import math

from picture_pen import (BLUE, GLASS, GRASS, INK, ORANGE, PAPER, RED, ROOF, STEEL, STEEL_LIGHT, WHITE, WOOD,
                         WOOD_DARK, YELLOW, Linear, Pen, Radial, shade)
from picture_raster import Picture

DIALOG_GREY = (192, 192, 192)
LINK_PICTURE = 56


def new(width, height):
    pic = Picture(width, height, None)
    return pic, Pen(pic)


def light_bulb():
    """A lit bulb with its rays: the "Did you know..." of the tips."""
    pic, d = new(40, 40)
    for angle_x, angle_y in ((-15, -9), (15, -9), (0, -17), (-13, 5), (13, 5)):
        d.line([(20 + angle_x * 0.75, 16 + angle_y * 0.75), (20 + angle_x, 16 + angle_y)], ORANGE, 1.6)
    d.circle(20, 15, 9.5, Radial(17, 12, 11, (255, 250, 200), YELLOW), shade(ORANGE, 0.8), 1.3)
    d.shape([(15, 22), (25, 22), (24, 27), (16, 27)], YELLOW, shade(ORANGE, 0.8), 1.2)
    d.rect(15.5, 27, 9, 7, Linear(0, 27, STEEL_LIGHT, 0, 34, STEEL), INK, 1.0, r=1.5)
    d.line([(16, 29.5), (24, 29.5)], INK, 0.8)
    d.line([(16, 31.8), (24, 31.8)], INK, 0.8)
    d.line([(18, 35), (22, 35)], INK, 1.6)
    d.line([(17.5, 17), (20, 12), (22.5, 17)], shade(ORANGE, 0.7), 1.0)
    return pic


def stopwatch():
    pic, d = new(LINK_PICTURE, LINK_PICTURE)
    d.rect(24, 3, 8, 6, STEEL, INK, 1.2, r=1.5)
    d.line([(40, 11), (44, 7)], INK, 2.4)
    d.circle(28, 32, 20, Linear(0, 12, STEEL_LIGHT, 0, 52, STEEL), INK, 1.5)
    d.circle(28, 32, 16, WHITE, shade(STEEL, 0.8), 1.0)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 13 if i % 3 else 11.5
        d.line([(28 + r0 * math.sin(a), 32 - r0 * math.cos(a)), (28 + 15 * math.sin(a), 32 - 15 * math.cos(a))],
               INK, 1.0)
    # The hand stands one second short of the minute.
    d.fill([(28, 32), (28, 17), (33, 32)], (255, 220, 200), alpha=0.6)
    d.line([(28, 32), (26.5, 17.5)], RED, 1.6)
    d.circle(28, 32, 2.2, INK, INK, 1.0)
    return pic


def training_board():
    pic, d = new(LINK_PICTURE, LINK_PICTURE)
    d.line([(14, 42), (9, 53)], WOOD_DARK, 2.2)
    d.line([(42, 42), (47, 53)], WOOD_DARK, 2.2)
    d.rect(5, 6, 46, 36, Linear(0, 6, (52, 96, 70), 0, 42, (34, 70, 50)), WOOD_DARK, 2.4, r=2)
    # A wall plan chalked on the board, and a play mark for the videos.
    d.line([(11, 14), (29, 14), (29, 34), (11, 34), (11, 14)], WHITE, 1.4)
    d.line([(20, 14), (20, 25), (29, 25)], WHITE, 1.0)
    d.circle(40, 24, 7.5, RED, WHITE, 1.2)
    d.fill([(37.5, 20), (44, 24), (37.5, 28)], WHITE)
    d.rect(8, 40, 10, 2.4, WHITE, None, 0)
    return pic


def sample_plans_stack():
    pic, d = new(LINK_PICTURE, LINK_PICTURE)
    for i, tint in enumerate(((222, 230, 240), (236, 240, 246), PAPER)):
        x, y = 6 + i * 4, 4 + i * 5
        d.rect(x, y, 34, 40, tint, shade(STEEL, 0.7), 1.0, r=1)
    x, y = 14, 14
    # The top sheet: a small house plan with its roof line above.
    d.shape([(x + 3, y + 12), (x + 15, y + 3), (x + 27, y + 12)], None, ROOF, 1.4, closed=False)
    d.rect(x + 5, y + 13, 21, 16, WHITE, INK, 1.6)
    d.line([(x + 15, y + 13), (x + 15, y + 22)], INK, 1.2)
    d.line([(x + 15, y + 22), (x + 26, y + 22)], INK, 1.2)
    d.rect(x + 8, y + 28, 5, 2, GLASS, BLUE, 0.6)
    d.circle(x + 29, y + 32, 7, GRASS, shade(GRASS, 0.6), 1.0)
    d.text("3D", x + 29, y + 34.5, 7, WHITE)
    return pic


def bitmaps():
    """(resource name or number, picture, background) of the bitmap resources."""
    return [(103, light_bulb(), DIALOG_GREY), ("QS_STOPWATCH", stopwatch(), WHITE),
            ("QS_TRAIN_CENTER", training_board(), WHITE), ("QS_SAMPLEPLANS", sample_plans_stack(), WHITE)]
