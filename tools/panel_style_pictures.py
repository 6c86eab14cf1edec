"""The style pictures of the Bay Wall tool's panel: 680 an angled bay, 681 a box bay, each seen from
above as a wall with the bay pushed out of it, on the button's grey."""
from picture_pen import GLASS, INK, Pen, WALL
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
    return [(680, bay_picture(False)), (681, bay_picture(True))]
