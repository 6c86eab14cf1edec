"""Draws the estimator's pictures: the category tab strip (one picture per shown sheet, its tab
raised), the gradients around the document window, the backdrop shown while no sheet is, and the
program icon. Writes the BMP and ICO files and estimator_art.rc that names them."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from picture_pen import INK, PAPER, ROOF, WALL_DARK, WHITE, WOOD, GLASS, GREEN, Linear, Pen  # noqa: E402
from picture_icon import write_icon  # noqa: E402
from picture_raster import Picture  # noqa: E402

# The frame's blue-grey, the document window's background at the bottom of the strip.
STRIP_TOP = (112, 138, 162)
STRIP_BOTTOM = (76, 100, 123)
MARGIN_DARK = (58, 78, 98)
TAB_FACE = (188, 202, 216)
TAB_LINE = (42, 58, 76)

TABS = [("TAB_ALL", "Full Estimate"), ("TAB_FOUNDATION", "Foundation"), ("TAB_FLOOR", "Floor"),
        ("TAB_ELECTRICAL", "Electrical"), ("TAB_PLUMBING", "Plumbing"), ("TAB_ROOFING", "Roofing"),
        ("TAB_HVAC", "HVAC"), ("TAB_DECK", "Deck"), ("TAB_LANDSCAPE", "Landscaping"), ("TAB_TOTALS", "Totals")]
TAB_WIDTH = 97
STRIP_HEIGHT = 23


def strip_background(width, height=STRIP_HEIGHT):
    pic = Picture(width, height)
    Pen(pic).rect(0, 0, width, height, Linear(0, 0, STRIP_TOP, 0, height, STRIP_BOTTOM), None)
    return pic


def tab_strip(shown):
    """Ten tabs of 97 pixels; the shown one is white and joins the sheet below, the others sit back."""
    width = len(TABS) * TAB_WIDTH + 1
    pic = strip_background(width)
    d = Pen(pic)
    for index, (_, label) in enumerate(TABS):
        if index == shown:
            continue
        x = index * TAB_WIDTH
        outline = [(x + 1.5, 23), (x + 1.5, 8), (x + 6.5, 4), (x + 91.5, 4), (x + 96.5, 8), (x + 96.5, 23)]
        d.shape(outline, Linear(0, 4, TAB_FACE, 0, 23, (150, 168, 186)), TAB_LINE, 1.0, closed=False)
        d.text(label, x + 49, 17.5, 11, (34, 46, 60), bold=False)
    x = shown * TAB_WIDTH
    outline = [(x + 0.5, 23.5), (x + 0.5, 6), (x + 5.5, 1.5), (x + 92.5, 1.5), (x + 97.5, 6), (x + 97.5, 23.5)]
    d.shape(outline, Linear(0, 2, WHITE, 0, 23, (240, 244, 248)), TAB_LINE, 1.2, closed=False)
    d.text(TABS[shown][1], x + 49, 16.5, 11, INK, bold=True)
    return pic


def house(d, x, y, s):
    """A small house on a sheet of figures: the estimate's subject and its numbers."""
    d.shape([(x, y + 24 * s), (x + 22 * s, y + 6 * s), (x + 44 * s, y + 24 * s)], ROOF, INK, 1.5 * s)
    d.rect(x + 5 * s, y + 24 * s, 34 * s, 24 * s, PAPER, INK, 1.5 * s)
    d.rect(x + 17 * s, y + 33 * s, 10 * s, 15 * s, WOOD, INK, 1.2 * s)
    d.rect(x + 8 * s, y + 29 * s, 7 * s, 7 * s, GLASS, INK, 1.0 * s)
    d.rect(x + 29 * s, y + 29 * s, 7 * s, 7 * s, GLASS, INK, 1.0 * s)


def backdrop():
    pic = Picture(490, 178, STRIP_BOTTOM)
    d = Pen(pic)
    d.rect(8, 8, 474, 162, Linear(0, 8, (96, 122, 146), 0, 170, (70, 92, 114)), (130, 154, 176), 1.0, r=10)
    # A priced sheet behind a house.
    d.rect(36, 30, 150, 118, WHITE, TAB_LINE, 1.5, r=3)
    d.rect(36, 30, 150, 18, (166, 202, 240), TAB_LINE, 1.5, r=3)
    for row in range(5):
        y = 60 + row * 17
        d.line([(46, y), (120, y)], (150, 160, 172), 3.0)
        d.line([(140, y), (176, y)], GREEN if row < 4 else INK, 3.0)
    d.line([(130, 48), (130, 148)], (200, 206, 214), 1.0)
    house(d, 118, 70, 1.6)
    d.text("Quarn Estimator", 340, 84, 30, WHITE, bold=True)
    d.text("Costs of the house you designed", 340, 112, 14, (220, 230, 240), bold=False)
    return pic


def icon_picture(size):
    pic = Picture(size, size)
    d = Pen(pic)
    s = size / 32.0
    d.rect(3 * s, 2 * s, 22 * s, 27 * s, WHITE, INK, max(1.0, 1.4 * s), r=1.5 * s)
    for row in range(4):
        y = (8 + row * 5) * s
        d.line([(7 * s, y), (15 * s, y)], WALL_DARK, max(1.0, 1.6 * s))
        d.line([(17 * s, y), (21 * s, y)], GREEN, max(1.0, 1.6 * s))
    d.shape([(14 * s, 21 * s), (22 * s, 14 * s), (30 * s, 21 * s)], ROOF, INK, max(1.0, 1.2 * s))
    d.rect(16 * s, 21 * s, 12 * s, 9 * s, PAPER, INK, max(1.0, 1.2 * s))
    d.rect(20 * s, 24 * s, 4 * s, 6 * s, WOOD, None)
    return pic


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_estimator_art.py OUTPUT_FOLDER")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    pictures = {name: tab_strip(index) for index, (name, _) in enumerate(TABS)}
    pictures["TABBACKGRADIENT"] = strip_background(16)
    margin = Picture(8, 64)
    Pen(margin).rect(0, 0, 8, 64, Linear(0, 0, STRIP_BOTTOM, 8, 0, MARGIN_DARK), None)
    pictures["VERT_GRADIENT"] = margin
    bottom = Picture(16, 20)
    Pen(bottom).rect(0, 0, 16, 20, Linear(0, 0, STRIP_BOTTOM, 0, 20, MARGIN_DARK), None)
    pictures["TABBACKGRADIENT_BOTTOM"] = bottom
    lines = ["// Drawn by tools/make_estimator_art.py."]
    for name, pic in pictures.items():
        with open(os.path.join(out, name.lower() + ".bmp"), "wb") as f:
            f.write(pic.bmp(STRIP_BOTTOM))
        lines.append('%s BITMAP "%s.bmp"' % (name, name.lower()))
    with open(os.path.join(out, "backdrop.bmp"), "wb") as f:
        f.write(backdrop().bmp(STRIP_BOTTOM))
    lines.append('1001 BITMAP "backdrop.bmp"')
    write_icon(os.path.join(out, "estimator.ico"), icon_picture)
    lines.append('1 ICON "estimator.ico"')
    with open(os.path.join(out, "estimator_art.rc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
