"""The looks of the object workshop's buttons and panes beside each button's plain picture.

A button's looks are numbered from its id b: b + 900 sunk (the current tool, a chosen mode or page),
b + 13000 the short flash of a hovered button, b + 10 the grid plane in use (sunk) or the grid snap
turned off (faded), b + 1 a toggle that is off (faded), and for the drawing tools and the 2D/3D
switch the 3D tools' variant b + 1000 with its sunk b + 1900 and flash b + 14900. The snap buttons
use 2000 + b (current), 3000 + b (held by a double click) and 13000 + b (hot). Beside them: the
side pane's tab strip and page headers, the readout bar's labels and the elevation slider's
pictures. `looks()` returns every picture by resource id; `named()` by resource name."""
import workshop_button_pictures as buttons
from picture_pen import BLUE, INK, RED, STEEL, WHITE, Pen
from picture_raster import Picture

FACE = (236, 236, 236)
FACE_SUNK = (206, 214, 226)
FACE_FLASH = (250, 251, 253)
LIGHT = (255, 255, 255)
SHADE = (128, 132, 140)
DARK = (84, 88, 96)
FLASH_EDGE = (98, 146, 222)

SIDE = (214, 218, 225)
PANE_GREY = (203, 203, 203)

# The drawing tools and the 2D/3D switch have a 3D tools' variant.
THREE_D = list(range(300, 312)) + [7200]
# Buttons that are toggles of a setting and their "off" picture.
OFF_BY_TEN = [1800]
OFF_BY_ONE = [11052, 7000]
PLANES = [700, 701, 702]
SNAPS = list(range(500, 509))


def bevel(pic, sunk):
    """A one-pixel frame: light above and left, dark below and right (the other way when sunk)."""
    d = Pen(pic)
    w, h = pic.width, pic.height
    top, bottom = (SHADE, LIGHT) if sunk else (LIGHT, SHADE)
    d.line([(0.5, h - 0.5), (0.5, 0.5), (w - 0.5, 0.5)], top, 1.0, cap="butt", join="miter")
    d.line([(0.5, h - 0.5), (w - 0.5, h - 0.5), (w - 0.5, 0.5)], bottom, 1.0, cap="butt", join="miter")
    if sunk:
        d.line([(1.5, h - 1.5), (1.5, 1.5), (w - 1.5, 1.5)], DARK, 1.0, cap="butt", join="miter")


def on_face(art, face, edge=None, shift=0):
    pic = Picture(art.width, art.height, face)
    pic.blit(art, shift, shift)
    if edge == "sunk":
        bevel(pic, True)
    elif edge == "raised":
        bevel(pic, False)
    elif edge == "flash":
        bevel(pic, False)
        Pen(pic).rect(1.5, 1.5, art.width - 3, art.height - 3, None, FLASH_EDGE, 1.0)
    return pic


def faded(art):
    """The picture washed into the face, with a thin stroke across: a setting that is off."""
    pic = Picture(art.width, art.height, FACE)
    pic.blit(art, 0, 0)
    veil = Picture(art.width, art.height)
    Pen(veil).rect(0, 0, art.width, art.height, FACE, None, alpha=0.6)
    pic.blit(veil, 0, 0)
    size = min(art.width, art.height)
    x0 = (art.width - size) / 2.0
    y0 = (art.height - size) / 2.0
    Pen(pic).line([(x0 + size * 0.22, y0 + size * 0.78), (x0 + size * 0.78, y0 + size * 0.22)], RED, 1.6)
    return pic


def three_d(art):
    """The 3D tools' variant: the same figure with a small "3D" mark in its lower right corner."""
    pic = Picture(art.width, art.height)
    pic.blit(art, 0, 0)
    d = Pen(pic)
    w, h = art.width, art.height
    d.rect(w - 17, h - 12, 14, 10, BLUE, None, r=2)
    d.text("3D", w - 10, h - 4, 8, WHITE)
    return pic


def button_looks(b):
    art = buttons.render_button(b)
    out = {b + 900: on_face(art, FACE_SUNK, "sunk", 1), b + 13000: on_face(art, FACE_FLASH, "flash")}
    if b in THREE_D:
        art3 = three_d(art)
        out[b + 1000] = on_face(art3, FACE)
        out[b + 1900] = on_face(art3, FACE_SUNK, "sunk", 1)
        out[b + 14900] = on_face(art3, FACE_FLASH, "flash")
    if b in PLANES:
        out[b + 10] = on_face(art, FACE_SUNK, "sunk", 1)
    if b in OFF_BY_TEN:
        out[b + 10] = faded(art)
    if b in OFF_BY_ONE:
        out[b + 1] = faded(art)
    return out


def snap_looks(b):
    art = buttons.render_button(b)
    return {2000 + b: on_face(art, FACE_SUNK, "sunk", 1), 3000 + b: held_look(art),
            13000 + b: on_face(art, FACE_FLASH, "flash")}


def held_look(art):
    """A snap mode held by a double click: sunk, with a dot that says it stays."""
    pic = on_face(art, FACE_SUNK, "sunk", 1)
    Pen(pic).circle(art.width - 5, art.height - 5, 2.2, RED, INK, 0.8)
    return pic


# --- The side pane: its tab strip (17 x 366, a tab per 61 pixels) and page headers (19 x 66) ---

PAGES = ["Object", "Layers", "Objects", "Colors", "Materials", "Backdrops", "Effects"]


def tab_strip():
    pic = Picture(17, 366, SIDE)
    d = Pen(pic)
    for page, word in enumerate(PAGES):
        y = page * 61
        d.rect(0.5, y + 1.5, 15.5, 58, FACE, SHADE, 1.0, r=2)
        d.text(word, 9, y + 30, 8.5, INK, angle=-90)
    return pic


def page_header(page, hovered=False):
    pic = Picture(19, 66, FACE_FLASH if hovered else FACE_SUNK)
    d = Pen(pic)
    d.line([(0.5, 65.5), (0.5, 0.5), (18.5, 0.5)], SHADE, 1.0, cap="butt", join="miter")
    d.text(PAGES[page], 10, 33, 8.5, BLUE if hovered else INK, angle=-90)
    if page == 0:
        # Page 0 carries the activation menu: a small arrow under its word.
        d.shape([(6, 58), (13, 58), (9.5, 62)], INK, None)
    return pic


# --- The readout bar's labels (drawn at the bar's origin; fields at 25, 120, 215, 311, 430) ----

READOUT_LABELS = [(25, "W"), (120, "H"), (215, "D"), (311, "Elev"), (430, "Angle")]


def readout_labels():
    pic = Picture(500, 17, PANE_GREY)
    d = Pen(pic)
    for x, word in READOUT_LABELS:
        d.text(word, x - 4, 12.5, 9.5, INK, anchor="end")
    for left in (25, 120, 215, 311, 430):
        d.line([(left - 1.5, 14.5), (left - 1.5, 2.5), (left + 69.5, 2.5)], SHADE, 1.0, cap="butt", join="miter")
        d.line([(left - 1.5, 14.5), (left + 69.5, 14.5), (left + 69.5, 2.5)], LIGHT, 1.0, cap="butt", join="miter")
    return pic


# --- The elevation slider: its scale background, its arrow, and the out-of-range ends ---------

def slider_back():
    pic = Picture(27, 64, FACE)
    d = Pen(pic)
    d.line([(4.5, 0), (4.5, 64)], SHADE, 1.0, cap="butt")
    d.line([(0.5, 0), (0.5, 64)], DARK, 1.0, cap="butt")
    return pic


def slider_arrow():
    pic = Picture(24, 13, FACE)
    d = Pen(pic)
    d.shape([(0.5, 6.5), (6, 0.5), (23.5, 0.5), (23.5, 12.5), (6, 12.5)], (255, 247, 214), INK, 1.0)
    return pic


def range_end(up, light):
    pic = Picture(27, 17, FACE)
    d = Pen(pic)
    tip, base = (1.5, 7.5) if up else (15.5, 9.5)
    d.shape([(4, base), (9, tip), (14, base)], WHITE if light else INK, INK, 1.0)
    return pic


def grid_patch():
    """The Grid Patch dialog's picture: a patch of 5 x 5 cells bent like a sheet, with its points."""
    import math
    pic = Picture(64, 64, FACE)
    d = Pen(pic)

    def at(u, v):
        x = 8 + 40 * u + 10 * v
        y = 50 - 30 * v - 8 * math.sin(math.pi * u) + 4 * math.sin(math.pi * v)
        return (x, y)
    steps = [i / 5.0 for i in range(6)]
    fine = [i / 20.0 for i in range(21)]
    for v in steps:
        d.line([at(u, v) for u in fine], BLUE, 1.0)
    for u in steps:
        d.line([at(u, v) for v in fine], BLUE, 1.0)
    for u in steps:
        for v in steps:
            x, y = at(u, v)
            d.rect(x - 1.2, y - 1.2, 2.4, 2.4, INK, None)
    return pic


def looks():
    out = {}
    for b in sorted(buttons.PICTURES):
        if b in SNAPS:
            out.update(snap_looks(b))
        else:
            out.update(button_looks(b))
    out[11100] = tab_strip()
    for page in range(len(PAGES)):
        out[11101 + page] = page_header(page)
    out[11201] = page_header(0, hovered=True)
    return out


def named():
    return {
        "READOUTPANE": readout_labels(),
        "SLIDER_BACK": slider_back(),
        "SLIDER": slider_arrow(),
        "ELEV_UP_RANGE": range_end(True, True),
        "ELEV_UP_RANGE_B": range_end(True, False),
        "ELEV_DOWN_RANGE": range_end(False, False),
        "NURBGRID": grid_patch(),
    }
