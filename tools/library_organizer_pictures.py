"""Pictures of the library organizer's buttons (the category menu arrow, the two move arrows and
the recycle bin) and the three 16 x 16 folder pictures of the library location tree. The button
pictures are drawn on light grey, which a 3D-mapped load turns into the button face; the tree's
pictures on white, the colour of their top-left pixel, which a transparent load turns into the
tree's background."""
from picture_pen import BLUE, INK, STEEL, STEEL_LIGHT, WHITE, YELLOW, Pen, shade
from picture_raster import Picture

BUTTON_GREY = (192, 192, 192)
FOLDER = YELLOW
FOLDER_DARK = shade(YELLOW, 0.72)


def new(width, height):
    pic = Picture(width, height, None)
    return pic, Pen(pic)


def menu_arrow():
    pic, d = new(9, 6)
    d.fill([(0.5, 1), (8.5, 1), (4.5, 5.5)], INK)
    return pic


def move_arrow(right):
    pic, d = new(28, 18)
    points = [(3, 6.5), (15, 6.5), (15, 2), (25, 9), (15, 16), (15, 11.5), (3, 11.5)]
    if not right:
        points = [(28 - x, y) for x, y in points]
    d.shape(points, BLUE, shade(BLUE, 0.55), 1.0)
    return pic


def recycle_bin():
    pic, d = new(24, 24)
    d.rect(6, 7, 12, 15, STEEL_LIGHT, shade(STEEL, 0.6), 1.0, r=1.5)
    for x in (9.5, 12, 14.5):
        d.line([(x, 10), (x, 19)], STEEL, 1.0)
    d.rect(4, 4.5, 16, 2.5, STEEL, shade(STEEL, 0.6), 1.0, r=1)
    d.rect(9.5, 2, 5, 2.5, None, shade(STEEL, 0.6), 1.0, r=1)
    return pic


def folder(open_folder=False, stacked=False):
    pic, d = new(16, 16)
    if stacked:
        # A folder with folders inside: a second one peeks out behind it.
        d.shape([(4, 2.5), (8, 2.5), (9, 4), (15, 4), (15, 10), (4, 10)], shade(FOLDER, 0.9), FOLDER_DARK, 0.8)
    d.shape([(1, 4.5), (5.5, 4.5), (7, 6), (13, 6), (13, 14), (1, 14)], FOLDER, FOLDER_DARK, 0.9)
    if open_folder:
        d.shape([(3, 8), (15.5, 8), (13, 14), (1, 14)], shade(FOLDER, 1.15), FOLDER_DARK, 0.9)
    return pic


def bitmaps():
    """(resource name, picture, background) of every picture."""
    return [
        ("MENUARROW", menu_arrow(), BUTTON_GREY),
        ("LIBRARY_ARROW_RIGHT", move_arrow(True), BUTTON_GREY),
        ("LIBRARY_ARROW_LEFT", move_arrow(False), BUTTON_GREY),
        ("RECYCLEBIN", recycle_bin(), BUTTON_GREY),
        ("TREE_FOLDER_SUB", folder(stacked=True), WHITE),
        ("TREE_FOLDER", folder(), WHITE),
        ("TREE_FOLDER_CUR", folder(open_folder=True), WHITE),
    ]
