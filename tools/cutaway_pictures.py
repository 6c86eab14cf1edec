"""The five pictures of the 3D pane's cut-away tab (30 x 31, drawn over the tab's gradient): an
up arrow over the upper click strip and a down arrow over the lower one, and between them a small
block of the house with the cut plane on the side the current mode cuts from and an arrow showing
which way the cut advances.

Modes: 0 from the front, 1 from the left, 2 from the back, 3 from the right, 4 from the top.
"""
from picture_pen import INK, PAPER, Pen, WALL
from picture_raster import Picture

WIDTH, HEIGHT = 30, 31
CUT = (226, 72, 40)

# The block: an isometric box whose front-bottom corner sits at (CX, BY); a, b are the sideways and
# upward offsets of one unit along x and z, S the height.
CX, BY = 15.0, 20.6
A, B, S = 5.8, 3.0, 5.2


def _iso(x, z, h):
    """A point of the box: x runs right-back, z left-back (0 to 1 each), h up (0 to 1)."""
    return (CX + A * x - A * z, BY - B * x - B * z - S * h)


def _strip_arrow(d, up):
    """The arrow over a click strip: a flat triangle, 11 wide, pointing up or down."""
    if up:
        d.shape([(9.5, 6.2), (20.5, 6.2), (15, 1.4)], INK, INK, 0.6)
    else:
        d.shape([(9.5, 24.8), (20.5, 24.8), (15, 29.6)], INK, INK, 0.6)


def _box(d):
    left = [_iso(0, 0, 0), _iso(0, 1, 0), _iso(0, 1, 1), _iso(0, 0, 1)]
    right = [_iso(0, 0, 0), _iso(1, 0, 0), _iso(1, 0, 1), _iso(0, 0, 1)]
    top = [_iso(0, 0, 1), _iso(1, 0, 1), _iso(1, 1, 1), _iso(0, 1, 1)]
    d.shape(left, (214, 220, 228), INK, 0.9)
    d.shape(right, PAPER, INK, 0.9)
    d.shape(top, WALL, INK, 0.9)


def _plane(d, points):
    d.fill(points, CUT, alpha=0.55)
    d.line(points, CUT, 1.1, closed=True)


def _cut(d, mode):
    """The cut plane, slightly larger than the box, and the arrow of the way it advances."""
    m = 0.12   # how far the plane reaches beyond the box
    if mode == 0:      # front, on the right-hand face side (x = 0 plane of the box's front)
        _plane(d, [_iso(0.18, -m, -m), _iso(0.18, 1 + m, -m), _iso(0.18, 1 + m, 1 + m), _iso(0.18, -m, 1 + m)])
        x0, y0 = _iso(-0.55, 0.5, 0.5)
        x1, y1 = _iso(0.1, 0.5, 0.5)
    elif mode == 2:    # back
        _plane(d, [_iso(0.82, -m, -m), _iso(0.82, 1 + m, -m), _iso(0.82, 1 + m, 1 + m), _iso(0.82, -m, 1 + m)])
        x0, y0 = _iso(1.55, 0.5, 0.5)
        x1, y1 = _iso(0.9, 0.5, 0.5)
    elif mode == 1:    # left
        _plane(d, [_iso(-m, 0.82, -m), _iso(1 + m, 0.82, -m), _iso(1 + m, 0.82, 1 + m), _iso(-m, 0.82, 1 + m)])
        x0, y0 = _iso(0.5, 1.6, 0.5)
        x1, y1 = _iso(0.5, 0.9, 0.5)
    elif mode == 3:    # right
        _plane(d, [_iso(-m, 0.18, -m), _iso(1 + m, 0.18, -m), _iso(1 + m, 0.18, 1 + m), _iso(-m, 0.18, 1 + m)])
        x0, y0 = _iso(0.5, -0.6, 0.5)
        x1, y1 = _iso(0.5, 0.1, 0.5)
    else:              # top
        _plane(d, [_iso(-m, -m, 0.7), _iso(1 + m, -m, 0.7), _iso(1 + m, 1 + m, 0.7), _iso(-m, 1 + m, 0.7)])
        x0, y0 = 25.5, 8.6
        x1, y1 = 25.5, 14.4
    d.arrow(x0, y0, x1, y1, INK, 1.1, head=2.8)


def cutaway_tab(mode):
    pic = Picture(WIDTH, HEIGHT)
    d = Pen(pic)
    _strip_arrow(d, True)
    _strip_arrow(d, False)
    _box(d)
    _cut(d, mode)
    return pic


def pictures():
    """(file name, picture) of the five modes."""
    return [("%d.PNG" % (15100 + mode), cutaway_tab(mode)) for mode in range(5)]
