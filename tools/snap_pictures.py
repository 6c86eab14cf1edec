"""The installed pictures of the selection and the snap engine, square and with a clear
background, drawn over the plan at their own size or fitted into a square:

- SP.dat, the handle of a selected point: a small blue square with a white rim and a dark edge;
- SCL.dat and SCLLG.dat, the marker of a snap to a point (an end, a centre, a midpoint or an
  intersection): an orange ring with four ticks towards its centre and a dot in the middle;
- SL.dat and SLLG.dat, the marker of a snap onto a segment: the same ring crossed by a line.

The small markers are drawn at 48 pixels for the usual 24-pixel square, the large ones at 160 for
squares above 100 pixels, so both stay sharp when fitted. The files are PNG pictures under the
names the program opens."""
from picture_pen import INK, WHITE, Pen
from picture_raster import Picture

HANDLE_BLUE = (0, 102, 204)
MARKER_ORANGE = (255, 140, 0)
MARKER_EDGE = (110, 50, 0)


def point_handle():
    pic = Picture(9, 9)
    d = Pen(pic)
    d.rect(0.5, 0.5, 8, 8, WHITE, INK, 1.0)
    d.rect(2, 2, 5, 5, HANDLE_BLUE, None, 0)
    return pic


def snap_marker(size, on_segment):
    """The marker in a square of `size` pixels, drawn in a 48-unit design."""
    pic = Picture(size, size)
    pic.set_transform(size / 48.0, 0.0, 0.0)
    d = Pen(pic)
    # A dark rim under the orange keeps the ring readable on white paper and on filled shapes.
    d.circle(24, 24, 17, None, MARKER_EDGE, 6.0)
    d.circle(24, 24, 17, None, MARKER_ORANGE, 3.6)
    for x0, y0, x1, y1 in ((24, 2, 24, 11), (24, 37, 24, 46), (2, 24, 11, 24), (37, 24, 46, 24)):
        d.line([(x0, y0), (x1, y1)], MARKER_EDGE, 4.2, cap="butt")
        d.line([(x0, y0), (x1, y1)], MARKER_ORANGE, 2.2, cap="butt")
    if on_segment:
        d.line([(8, 40), (40, 8)], MARKER_EDGE, 4.6)
        d.line([(8, 40), (40, 8)], WHITE, 2.4)
    else:
        d.circle(24, 24, 3.6, MARKER_ORANGE, MARKER_EDGE, 1.4)
    return pic


def pictures():
    """(file name, Picture) of every installed picture."""
    return [
        ("SP.dat", point_handle()),
        ("SCL.dat", snap_marker(48, False)),
        ("SCLLG.dat", snap_marker(160, False)),
        ("SL.dat", snap_marker(48, True)),
        ("SLLG.dat", snap_marker(160, True)),
    ]
