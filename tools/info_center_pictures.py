"""The Training Center's pictures: the banner (left part, a joining curve, a right part stretched to
the window's width, a drop shadow under it), the Back, Forward and Home buttons of the "Do It"
page, the heading bar with its down arrow, the pieces of an inactive page tab, and the icons of the
actions under the tree (help topic, design file, web page). The window paints its title and the
texts on them."""
import struct

from picture_pen import BLUE, INK, PAPER, ROOF, WHITE, Linear, Pen, Radial, shade
from picture_raster import Picture

BANNER_DARK = (22, 58, 104)
BANNER_LIGHT = (70, 126, 188)
HEADING_TOP, HEADING_BOTTOM = (86, 130, 186), (40, 78, 132)
TAB_TOP, TAB_BOTTOM, TAB_EDGE = (226, 228, 232), (196, 200, 208), (137, 140, 149)
DIALOG_GREY = (192, 192, 192)


def put(pic, x, y, colour):
    pic.px[y][x] = list(colour) + [255]


def banner_fill(pic, colour_top, colour_bottom):
    for y in range(pic.height):
        t = y / max(1, pic.height - 1)
        c = tuple(int(colour_top[i] + (colour_bottom[i] - colour_top[i]) * t) for i in range(3))
        for x in range(pic.width):
            put(pic, x, y, c)


def banner_left():
    pic = Picture(200, 26, None)
    banner_fill(pic, shade(BANNER_DARK, 1.3), BANNER_DARK)
    return pic


def banner_middle():
    """The dark left part meets the light right part along a soft curve."""
    pic = Picture(25, 26, None)
    banner_fill(pic, shade(BANNER_LIGHT, 1.15), BANNER_LIGHT)
    d = Pen(pic)
    d.fill([(0, 0), (6, 0), (16, 8), (22, 20), (25, 26), (0, 26)],
           Linear(0, 0, shade(BANNER_DARK, 1.3), 0, 26, BANNER_DARK))
    return pic


def banner_right():
    pic = Picture(8, 26, None)
    banner_fill(pic, shade(BANNER_LIGHT, 1.15), BANNER_LIGHT)
    return pic


def drop_shadow():
    pic = Picture(8, 4, None)
    for y, level in enumerate((120, 150, 172, 186)):
        for x in range(8):
            put(pic, x, y, (level, level, level))
    return pic


def browser_button(sign):
    """A round button on the banner's light part: Back, Forward or Home."""
    pic = Picture(26, 26, None)
    banner_fill(pic, shade(BANNER_LIGHT, 1.15), BANNER_LIGHT)
    d = Pen(pic)
    d.circle(13, 13, 10.5, Radial(10, 9, 15, shade(BLUE, 1.5), shade(BLUE, 0.85)), shade(BLUE, 0.5), 1.2)
    if sign == "home":
        d.fill([(6.5, 13.5), (13, 7), (19.5, 13.5), (17.5, 13.5), (17.5, 19), (14.5, 19), (14.5, 15.5),
                (11.5, 15.5), (11.5, 19), (8.5, 19), (8.5, 13.5)], WHITE)
    else:
        s = 1 if sign == "forward" else -1
        d.fill([(13 - 6 * s, 11), (13 + 0.5 * s, 11), (13 + 0.5 * s, 7.5), (13 + 6.5 * s, 13), (13 + 0.5 * s, 18.5),
                (13 + 0.5 * s, 15), (13 - 6 * s, 15)], WHITE)
    return pic


def heading():
    pic = Picture(8, 17, None)
    banner_fill(pic, HEADING_TOP, HEADING_BOTTOM)
    return pic


def down_arrow():
    pic = Picture(9, 17, None)
    banner_fill(pic, HEADING_TOP, HEADING_BOTTOM)
    Pen(pic).fill([(0.5, 6), (8.5, 6), (4.5, 11)], WHITE)
    return pic


def inactive_tab(part):
    """An inactive page tab, 18 high: its left and right ends (6 wide) and its middle."""
    width = 6 if part != "middle" else 4
    pic = Picture(width, 18, None)
    banner_fill(pic, TAB_TOP, TAB_BOTTOM)
    for x in range(width):
        put(pic, x, 0, TAB_EDGE)
    # The ends have rounded top corners: the dialog's grey shows outside them.
    edge = {"left": 0, "right": width - 1}.get(part)
    if edge is not None:
        inner = 1 if part == "left" else width - 2
        for y in range(18):
            put(pic, edge, y, DIALOG_GREY if y < 2 else TAB_EDGE)
        put(pic, inner, 0, DIALOG_GREY)
        put(pic, inner, 1, TAB_EDGE)
        put(pic, edge, 2, TAB_EDGE)
    return pic


def help_icon():
    pic = Picture(32, 32, None)
    d = Pen(pic)
    d.circle(16, 16, 13, Radial(12, 11, 18, shade(BLUE, 1.5), shade(BLUE, 0.85)), shade(BLUE, 0.5), 1.4)
    d.text("?", 16, 23.5, 20, WHITE)
    return pic


def document_icon():
    pic = Picture(32, 32, None)
    d = Pen(pic)
    d.shape([(7, 3), (20, 3), (26, 9), (26, 29), (7, 29)], PAPER, INK, 1.3)
    d.shape([(20, 3), (20, 9), (26, 9)], shade(PAPER, 0.85), INK, 1.1)
    d.shape([(10, 22), (10, 16), (16.5, 11), (23, 16), (23, 22)], (236, 228, 210), INK, 1.1)
    d.shape([(9, 16.5), (16.5, 10.5), (24, 16.5)], ROOF, INK, 1.1, closed=False)
    d.rect(15, 18, 3, 4, shade(ROOF, 0.7), None, 0)
    return pic


def world_icon():
    pic = Picture(32, 32, None)
    d = Pen(pic)
    d.circle(16, 16, 13, Radial(12, 11, 18, (150, 206, 246), (40, 110, 190)), (24, 70, 130), 1.4)
    land = (76, 160, 72)
    d.fill([(9, 9), (14, 7), (17, 10), (15, 14), (11, 15), (8, 13)], land)
    d.fill([(17, 17), (22, 15), (25, 19), (22, 25), (18, 24)], land)
    d.fill([(7, 19), (10, 18), (12, 22), (9, 24)], land)
    d.ellipse(16, 16, 6, 13, None, (255, 255, 255, 120), 0.8)
    d.line([(3, 16), (29, 16)], (255, 255, 255, 120), 0.8)
    return pic


def icon_file(pic):
    """A .ico file of one 32 x 32 picture: 32-bit colour with its alpha, and the mask of its clear pixels."""
    pixels, mask = b"", b""
    for row in reversed(pic.rgba_bytes()):
        bits = 0
        for x, (r, g, b, a) in enumerate(row):
            pixels += bytes((b, g, r, a))
            if a == 0:
                bits |= 1 << (31 - x)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 0, 0, 1, 32, len(image), 22) + image


def bitmaps():
    """(resource name, picture) of the bitmaps, drawn on the dialog's grey where they are clear."""
    return [
        ("INFO_CENTER_LEFT", banner_left()), ("INFO_CENTER_MIDDLE", banner_middle()),
        ("INFO_CENTER_RIGHT", banner_right()), ("INFO_CENTER_DROP_SHADOW", drop_shadow()),
        ("INFO_CENTER_BACK_BUTTON", browser_button("back")), ("INFO_CENTER_FORWARD_BUTTON", browser_button("forward")),
        ("INFO_CENTER_HOME_BUTTON", browser_button("home")), ("INFO_CENTER_HEADING", heading()),
        ("INFO_CENTER_DOWN_ARROW", down_arrow()), ("INFO_CENTER_INACTIVE_TAB_LEFT", inactive_tab("left")),
        ("INFO_CENTER_INACTIVE_TAB_MIDDLE", inactive_tab("middle")),
        ("INFO_CENTER_INACTIVE_TAB_RIGHT", inactive_tab("right")),
    ]


def icons():
    """(resource name, 32 x 32 picture) of the action icons."""
    return [("INFO_CENTER_HELP", help_icon()), ("INFO_CENTER_DOCUMENT", document_icon()),
            ("INFO_CENTER_WORLD", world_icon())]
