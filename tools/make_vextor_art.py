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

import frame_pictures  # noqa: E402
import library_organizer_pictures as organizer  # noqa: E402
import make_shell_art as shell  # noqa: E402
import workshop_button_looks as looks  # noqa: E402
import workshop_button_pictures as buttons  # noqa: E402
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


# The design window's strip of four buttons left of its horizontal scroll bar, 25 by 15 pixels each
# (the strip is as high as a scroll bar): raised while off, sunk while on.
STRIP_W, STRIP_H = 25, 15
FACE = (236, 236, 236)
FACE_ON = (206, 214, 226)
SHADE = (128, 132, 140)
BLUE = (40, 96, 200)


def strip_button(figure, on):
    pic = Picture(STRIP_W, STRIP_H)
    d = Pen(pic)
    d.rect(0, 0, STRIP_W, STRIP_H, FACE_ON if on else FACE, None)
    light, dark = ((SHADE, (255, 255, 255)) if on else ((255, 255, 255), SHADE))
    d.line([(0.5, STRIP_H - 0.5), (0.5, 0.5), (STRIP_W - 0.5, 0.5)], light, 1.0, cap="butt", join="miter")
    d.line([(0.5, STRIP_H - 0.5), (STRIP_W - 0.5, STRIP_H - 0.5), (STRIP_W - 0.5, 0.5)], dark, 1.0, cap="butt",
           join="miter")
    figure(d, on)
    return pic


def from_centre(d, on):
    """A box drawn from its corner (off) or from its centre (on): the mark shows where the drag starts."""
    d.rect(7.5, 3.5, 11, 8, None, INK, 1.0)
    x, y = (13, 7.5) if on else (7.5, 3.5)
    d.line([(x - 3, y), (x + 3, y)], BLUE, 1.2)
    d.line([(x, y - 3), (x, y + 3)], BLUE, 1.2)


def point_selection(d, on):
    """A triangle with its boundary box (object selection) or its corner points (point selection)."""
    corners = [(6, 11.5), (12.5, 3.5), (19, 11.5)]
    d.shape(corners, None, INK, 1.0)
    if on:
        for x, y in corners:
            d.rect(x - 1.5, y - 1.5, 3, 3, BLUE, None)
    else:
        for x, y in ((5, 2.5), (20, 2.5), (5, 12.5), (20, 12.5)):
            d.rect(x - 1, y - 1, 2, 2, BLUE, None)


def cube(d, shaded):
    front = [(6, 5.5), (14, 5.5), (14, 12.5), (6, 12.5)]
    top = [(6, 5.5), (10, 2.5), (18, 2.5), (14, 5.5)]
    side = [(14, 5.5), (18, 2.5), (18, 9.5), (14, 12.5)]
    if shaded:
        d.shape(front, (214, 150, 84), INK, 0.8)
        d.shape(top, (246, 200, 140), INK, 0.8)
        d.shape(side, (168, 104, 52), INK, 0.8)
    else:
        for face in (front, top, side):
            d.shape(face, None, INK, 0.8)
        d.dashed([(6, 12.5), (10, 9.5), (18, 9.5)], SHADE, 0.7, 1.5, 1.0)
        d.dashed([(10, 9.5), (10, 2.5)], SHADE, 0.7, 1.5, 1.0)


def viewing_options(d, on):
    """An eye over a small menu arrow: the viewing-options popup."""
    d.shape([(4, 6.5), (9, 3), (15, 3), (20, 6.5), (15, 10), (9, 10)], (255, 255, 255), INK, 0.9)
    d.circle(12, 6.5, 2.4, BLUE, None)
    d.shape([(17, 11), (22, 11), (19.5, 13.5)], INK, None)


def strip_pictures():
    return {
        "801": strip_button(from_centre, False), "802": strip_button(from_centre, True),
        "803": strip_button(point_selection, False), "804": strip_button(point_selection, True),
        "805": strip_button(lambda d, on: cube(d, False), False), "806": strip_button(lambda d, on: cube(d, True), True),
        "807": strip_button(viewing_options, False), "809": strip_button(viewing_options, True),
    }


# The Object Size dialog's anchor buttons 9000..9008: per axis (width, height, depth) a box that
# grows away from the marked boundary (left/top/back, centre, right/bottom/front). The grey ground
# is the one LR_LOADMAP3DCOLORS turns into the button face.
ANCHOR_W, ANCHOR_H = 36, 30
ANCHOR_GROUND = (192, 192, 192)
ANCHOR_BOX = (255, 255, 255)
ANCHOR_MARK = (200, 40, 40)


def arrow(d, x0, y0, x1, y1):
    d.line([(x0, y0), (x1, y1)], BLUE, 1.4)
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    ux, uy = dx / length, dy / length
    d.shape([(x1, y1), (x1 - 4 * ux - 3 * uy, y1 - 4 * uy + 3 * ux), (x1 - 4 * ux + 3 * uy, y1 - 4 * uy - 3 * ux)],
            BLUE, None)


def anchor_picture(axis, where):
    pic = Picture(ANCHOR_W, ANCHOR_H)
    d = Pen(pic)
    d.rect(0, 0, ANCHOR_W, ANCHOR_H, ANCHOR_GROUND, None)
    if axis == 2:
        # Depth: a box seen from above and the side, its front face lower left.
        d.shape([(8, 12), (22, 12), (22, 24), (8, 24)], ANCHOR_BOX, INK, 1.0)
        d.shape([(8, 12), (14, 6), (28, 6), (22, 12)], (226, 230, 238), INK, 1.0)
        d.shape([(22, 12), (28, 6), (28, 18), (22, 24)], (206, 212, 224), INK, 1.0)
        marks = {0: ((14, 6), (28, 6)), 1: ((11, 9), (25, 9)), 2: ((8, 12), (22, 12))}
        (ax, ay), (bx, by) = marks[where]
        d.line([(ax, ay), (bx, by)], ANCHOR_MARK, 2.0)
        if where != 0:
            arrow(d, 30, 16, 33.5, 12.5)
        if where != 2:
            arrow(d, 7, 18, 3, 22)
        return pic
    d.rect(10.5, 8.5, 15, 13, ANCHOR_BOX, INK, 1.0)
    if axis == 0:
        x = (10.5, 18, 25.5)[where]
        d.line([(x, 5), (x, 25)], ANCHOR_MARK, 2.0)
        if where != 2:
            arrow(d, 27, 15, 34, 15)
        if where != 0:
            arrow(d, 9, 15, 2, 15)
    else:
        y = (8.5, 15, 21.5)[where]
        d.line([(7, y), (29, y)], ANCHOR_MARK, 2.0)
        if where != 2:
            arrow(d, 18, 23, 18, 29)
        if where != 0:
            arrow(d, 18, 7, 18, 1)
    return pic


# The apply-mode button: a 110 x 15 face with a menu arrow at its right end, raised, or sunk while
# its menu is open. The mode's label is written over it at run time.
APPLY_W, APPLY_H = 110, 15


def apply_mode_button(down):
    pic = Picture(APPLY_W, APPLY_H)
    d = Pen(pic)
    d.rect(0, 0, APPLY_W, APPLY_H, FACE_ON if down else FACE, None)
    light, dark = (SHADE, (255, 255, 255)) if down else ((255, 255, 255), SHADE)
    d.line([(0.5, APPLY_H - 0.5), (0.5, 0.5), (APPLY_W - 0.5, 0.5)], light, 1.0, cap="butt", join="miter")
    d.line([(0.5, APPLY_H - 0.5), (APPLY_W - 0.5, APPLY_H - 0.5), (APPLY_W - 0.5, 0.5)], dark, 1.0, cap="butt",
           join="miter")
    shift = 1 if down else 0
    d.line([(APPLY_W - 16.5, 3), (APPLY_W - 16.5, APPLY_H - 3)], SHADE, 1.0, cap="butt")
    d.shape([(APPLY_W - 12 + shift, 6 + shift), (APPLY_W - 5 + shift, 6 + shift), (APPLY_W - 8.5 + shift, 10 + shift)],
            INK, None)
    return pic


def anchor_pictures():
    return {str(9000 + axis * 3 + where): anchor_picture(axis, where) for axis in range(3) for where in range(3)}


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
    # The library column's marks, drawn as the design program draws its own.
    library = {
        "DROP_ARROW": (frame_pictures.navigation_link_arrow(), (200, 200, 200)),
        "TAPPEL": (frame_pictures.tappel_toggle(False), (200, 200, 200)),
        "TAPPEL_CHECKED": (frame_pictures.tappel_toggle(True), (200, 200, 200)),
        "2000": (frame_pictures.category_arrow(), frame_pictures.MENU_BACKGROUND),
        "COLORRAMP": (frame_pictures.colour_ramp_strip(), (255, 255, 255)),
        "MENUARROW": (organizer.menu_arrow(), organizer.BUTTON_GREY),
        # The organizer's move buttons.
        "LIBRARY_ARROW_R": (organizer.move_arrow(True), organizer.BUTTON_GREY),
        "LIBRARY_ARROW_L": (organizer.move_arrow(False), organizer.BUTTON_GREY),
        # The category trees of the library saves.
        "TREE_FOLDER_SUB": (organizer.folder(stacked=True), organizer.WHITE),
        "TREE_FOLDER": (organizer.folder(), organizer.WHITE),
        "TREE_FOLDER_CUR": (organizer.folder(open_folder=True), organizer.WHITE),
    }
    for name, (pic, ground) in library.items():
        path = os.path.join(out, "library_" + name.lower() + ".bmp")
        shell.write(path, pic.bmp(ground))
        lines.append('%s BITMAP "%s"' % (name, path))
    for number, pic in strip_pictures().items():
        path = os.path.join(out, "strip_" + number + ".bmp")
        shell.write(path, pic.bmp(FACE))
        lines.append('%s BITMAP "%s"' % (number, path))
    for name, down in (("APPLYMODE_POPUP", False), ("APPLYMODE_POPUP_DOWN", True)):
        path = os.path.join(out, name.lower() + ".bmp")
        shell.write(path, apply_mode_button(down).bmp(FACE))
        lines.append('%s BITMAP "%s"' % (name, path))
    for number, pic in anchor_pictures().items():
        path = os.path.join(out, "anchor_" + number + ".bmp")
        shell.write(path, pic.bmp(ANCHOR_GROUND))
        lines.append('%s BITMAP "%s"' % (number, path))
    button_dir = os.path.join(out, "buttons")
    os.makedirs(button_dir, exist_ok=True)
    for number in sorted(buttons.PICTURES):
        path = os.path.join(button_dir, "%d.bmp" % number)
        shell.write(path, buttons.render_button(number).bmp(FACE))
        lines.append('%d BITMAP "%s"' % (number, path))
    for number, pic in sorted(looks.looks().items()):
        path = os.path.join(button_dir, "%d.bmp" % number)
        shell.write(path, pic.bmp(FACE))
        lines.append('%d BITMAP "%s"' % (number, path))
    for name, pic in looks.named().items():
        path = os.path.join(out, name.lower() + ".bmp")
        shell.write(path, pic.bmp(FACE))
        lines.append('%s BITMAP "%s"' % (name, path))
    icon = os.path.join(out, "vextor.ico")
    write_icon(icon, icon_picture)
    lines.append('1 ICON "%s"' % icon)
    with open(os.path.join(out, "vextor_art.rc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
