"""The palette bar's pictures: the arrows of the section dividers (bitmaps 113 collapsed, pointing
right, and 115 expanded, pointing down, 9 x 9 on the pane colour) and the left end of the palette
menu button, up and pressed (PaletteMenuBackUp.PNG, PaletteMenuBackDown.PNG, 16 x 16, drawn over
the button's gradient: a small swatch fan beside a drop-down arrow)."""
from picture_pen import INK, Pen
from picture_raster import Picture

PANE = (245, 245, 245)
ARROW = (64, 64, 64)
SWATCHES = [(200, 30, 30), (230, 170, 40), (60, 140, 70), (40, 90, 190)]


def divider_arrow(picture_class, collapsed):
    """A 9 x 9 bitmap (make_shell_art's 24-bit Picture) with a solid triangle."""
    p = picture_class(9, 9, PANE)
    if collapsed:
        p.polygon([(2, 0), (7, 4.5), (2, 9)], ARROW)
    else:
        p.polygon([(0, 2), (9, 2), (4.5, 7)], ARROW)
    return p


def menu_button_end(pressed):
    """The button's left end: four overlapping swatches and the arrow of a menu."""
    pic = Picture(16, 16)
    d = Pen(pic)
    shift = 1 if pressed else 0
    for i, colour in enumerate(SWATCHES):
        x = 2 + i * 1.6 + shift
        y = 3 + i * 1.2 + shift
        d.shape([(x, y), (x + 5, y), (x + 5, y + 5), (x, y + 5)], colour, INK, 0.6)
    ax, ay = 10.5 + shift, 7 + shift
    d.fill([(ax, ay), (ax + 5, ay), (ax + 2.5, ay + 3)], INK)
    return pic


def pictures():
    """The QuarnSys pictures: (file name, picture)."""
    return [("PaletteMenuBackUp.PNG", menu_button_end(False)), ("PaletteMenuBackDown.PNG", menu_button_end(True))]
