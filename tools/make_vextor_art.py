#!/usr/bin/env python3
"""Draws the object workshop's cursors, frame backgrounds and icon.

The pointer cursors the workshop shares with the design program (zoom, dropper, hand, fly-around,
eyes, rotate, finger, ...) are the shell's own drawings (make_shell_art.py); the workshop's drawing
tools get a crosshair with a small form of the shape the tool draws, in a 3D and a 2D ("2D" label)
variant, and its transform tools a crosshair with their mark. The frame's pane backgrounds are soft
vertical and horizontal gradients. The script writes .cur, .bmp and .ico files and vextor_art.rc
that names them.

Usage: make_vextor_art.py OUTPUT_FOLDER
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_shell_art as shell  # noqa: E402
from picture_pen import INK, Linear, Pen  # noqa: E402
from picture_icon import write_icon  # noqa: E402
from picture_raster import Picture  # noqa: E402

# The cursors in the order the workshop loads them; each shared one names the shell's drawing.
SHARED = {
    "ZoomCursor": "ZoomCursor", "ZoomCursorIn": "ZoomCursorIn", "ZoomCursorOut": "ZoomCursorOut",
    "DropperCursor": "DropperCursor", "HandCursor": "HandCursor", "FootCursorLeft": "FootCursorLeft",
    "FootCursorRight": "FootCursorRight", "Chopper1": "Chopper1", "Chopper2": "Chopper2",
    "EyeCenterCursor": "EyeCenterCursor", "EyeLeftCursor": "EyeLeftCursor", "EyeRightCursor": "EyeRightCursor",
    "EyeBlinkCursor": "EyeBlinkCursor", "Rotate": "Rotate", "NoDrag": "NoDrag", "Camera": "Camera",
    "Finger": "Finger", "FingerDrag": "FingerDrag", "EYEDROPPER": "EYEDROPPER",
}


def dropper_plus(c):
    shell.dropper(c)
    c.label("+", 20, 20)


def foot_straight(c):
    c.polygon([(12, 12), (18, 11), (20, 17), (19, 27), (14, 30), (11, 25)])
    for i, (tx, ty) in enumerate(((10, 7), (14, 5), (18, 6), (21, 8))):
        c.disc(tx, ty, 1 + (i == 1))


def rotate_axis(c, axis):
    shell.rotate(c)
    c.label(axis, 12, 13)


# Small shapes the drawing tools make, drawn in the lower right quarter of the cursor.
def fig_rect(c):
    c.polygon([(15, 17), (29, 17), (29, 27), (15, 27)])


def fig_oval(c):
    c.ring(22, 22, 7)
    c.ring(22, 22, 6)


def fig_multigon(c):
    pts = [(22 + 7 * math.cos(math.radians(a)), 22 + 7 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    c.polygon([(round(x), round(y)) for x, y in pts])


def fig_polygon(c):
    c.polygon([(15, 27), (18, 16), (24, 20), (29, 15), (28, 28)])


def fig_polyline(c):
    for (a, b) in (((15, 28), (18, 17)), ((18, 17), (24, 22)), ((24, 22), (29, 15))):
        c.line(a[0], a[1], b[0], b[1])


def arc_points(closed, circular):
    start, end = (200, 340) if circular else (180, 360)
    pts = [(22 + 7 * math.cos(math.radians(a)), 26 + (7 if circular else 5) * math.sin(math.radians(a)))
           for a in range(start, end + 1, 10)]
    return [(round(x), round(y)) for x, y in pts], closed


def fig_arc(c, closed, circular):
    pts, _ = arc_points(closed, circular)
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1])
    if closed:
        c.line(pts[-1][0], pts[-1][1], pts[0][0], pts[0][1])


def fig_spline(c, closed):
    pts = []
    for i in range(25):
        t = i / 24.0
        pts.append((round(15 + 14 * t), round(22 + 5 * math.sin(t * 2 * math.pi))))
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1])
    if closed:
        c.line(pts[-1][0], pts[-1][1], pts[0][0], pts[0][1])


def fig_line(c):
    c.line(15, 28, 29, 16)
    c.line(15, 27, 28, 16)


TOOL_FIGURES = {
    "CADRECT": fig_rect, "CADOVAL": fig_oval, "CADMULTI": fig_multigon, "CADPOLY": fig_polygon,
    "CADCLOSEDARC": lambda c: fig_arc(c, True, False), "CADCIRCARC": lambda c: fig_arc(c, True, True),
    "CADSPLINECLOSED": lambda c: fig_spline(c, True), "CADPOLYOPEN": fig_polyline,
    "CADOPENARC": lambda c: fig_arc(c, False, False), "CADOPENCIRCARC": lambda c: fig_arc(c, False, True),
    "CADLINE": fig_line, "CADSPLINE": lambda c: fig_spline(c, False),
}


def tool_cursor(figure, flat):
    def draw(c):
        shell.crosshair(c, 7, 7, 7)
        figure(c)
        if flat:
            c.label("2D", 17, 2)
    return draw


def extrude(c):
    shell.crosshair(c, 7, 7, 7)
    c.polygon([(15, 20), (23, 20), (23, 28), (15, 28)])
    c.line(15, 20, 20, 15)
    c.line(23, 20, 28, 15)
    c.line(23, 28, 28, 23)
    c.line(20, 15, 28, 15)
    c.line(28, 15, 28, 23)


def skew(c):
    shell.crosshair(c, 7, 7, 7)
    c.polygon([(18, 17), (29, 17), (26, 28), (15, 28)])


def set_origin(c, label):
    shell.crosshair(c, 15, 15, 12)
    c.ring(15, 15, 4)
    if label:
        c.label(label, 20, 22)


def poly_select(c):
    shell.arrow(c)
    for (a, b) in (((14, 18), (22, 14)), ((22, 14), (29, 22)), ((29, 22), (20, 29)), ((20, 29), (14, 18))):
        steps = 8
        for i in range(0, steps, 2):
            x0 = a[0] + (b[0] - a[0]) * i / steps
            y0 = a[1] + (b[1] - a[1]) * i / steps
            x1 = a[0] + (b[0] - a[0]) * (i + 1) / steps
            y1 = a[1] + (b[1] - a[1]) * (i + 1) / steps
            c.line(round(x0), round(y0), round(x1), round(y1))


OWN = {
    "DropperCursor2": (dropper_plus, (2, 29)),
    "FootCursor": (foot_straight, (16, 18)),
    "RotateX": (lambda c: rotate_axis(c, "X"), (16, 16)),
    "RotateY": (lambda c: rotate_axis(c, "Y"), (16, 16)),
    "EXTRUDE": (extrude, (7, 7)),
    "SKEW": (skew, (7, 7)),
    "SETORIGIN": (lambda c: set_origin(c, ""), (15, 15)),
    "SETOBJORIGIN": (lambda c: set_origin(c, "OB"), (15, 15)),
    "POLYSELECT": (poly_select, (0, 0)),
}
for name, figure in TOOL_FIGURES.items():
    OWN[name] = (tool_cursor(figure, False), (7, 7))
    flat_name = "CADOPENCIRCARC2D" if name == "CADOPENCIRCARC" else name + "2d"
    OWN[flat_name] = (tool_cursor(figure, True), (7, 7))

# The frame's backgrounds: the top tool bar, the side columns and the strip under the tool bar.
TOP = (226, 230, 236)
TOP_DARK = (192, 199, 209)
SIDE = (214, 218, 225)
SIDE_DARK = (190, 196, 205)


def gradient(width, height, a, b, vertical=True):
    pic = Picture(width, height)
    paint = Linear(0, 0, a, 0, height, b) if vertical else Linear(0, 0, a, width, 0, b)
    Pen(pic).rect(0, 0, width, height, paint, None)
    return pic


def toolbar_back():
    pic = gradient(64, 43, TOP, TOP_DARK)
    Pen(pic).line([(0, 42.5), (64, 42.5)], (150, 156, 166), 1.0)
    return pic


def icon_picture(size):
    """A revolved vase on a grid: the shapes the workshop turns into objects."""
    pic = Picture(size, size)
    d = Pen(pic)
    s = size / 32.0
    d.shape([(3 * s, 25 * s), (16 * s, 20 * s), (29 * s, 25 * s), (16 * s, 30 * s)], (176, 196, 222), INK,
            max(1.0, 0.8 * s))
    outline = [(12, 24), (10, 18), (11, 12), (13, 8), (12, 5), (20, 5), (19, 8), (21, 12), (22, 18), (20, 24)]
    d.shape([(x * s, y * s) for x, y in outline], Linear(8 * s, 0, (255, 214, 150), 24 * s, 0, (196, 120, 58)), INK,
            max(1.0, 1.2 * s))
    d.line([(11 * s, 12 * s), (21 * s, 12 * s)], (140, 80, 40), max(1.0, 0.8 * s))
    return pic


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_vextor_art.py OUTPUT_FOLDER")
    out = sys.argv[1]
    cursor_dir = os.path.join(out, "cursors")
    os.makedirs(cursor_dir, exist_ok=True)
    lines = ["// Drawn by tools/make_vextor_art.py; do not edit.", ""]
    cursors = {name: shell.CURSORS[source] for name, source in SHARED.items()}
    cursors.update(OWN)
    for name in sorted(cursors):
        draw, hotspot = cursors[name]
        path = os.path.join(cursor_dir, name + ".cur")
        shell.write(path, shell.cursor_file(draw, hotspot))
        lines.append('%s CURSOR "%s"' % (name.upper(), path))
    pictures = {
        "TOOLBAR_BACK": toolbar_back(),
        "LEFT_TOOLBAR_BACK": gradient(30, 64, SIDE, SIDE_DARK, vertical=False),
        "RIGHT_TOOLBAR_BACK": gradient(31, 64, SIDE_DARK, SIDE, vertical=False),
        "SOLID_BACKGROUND": gradient(64, 17, TOP_DARK, SIDE),
    }
    for name, pic in pictures.items():
        path = os.path.join(out, name.lower() + ".bmp")
        shell.write(path, pic.bmp(TOP))
        lines.append('%s BITMAP "%s"' % (name, path))
    icon = os.path.join(out, "vextor.ico")
    write_icon(icon, icon_picture)
    lines.append('1 ICON "%s"' % icon)
    with open(os.path.join(out, "vextor_art.rc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
