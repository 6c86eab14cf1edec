"""The buttons of a web pane's bar (QuarnSys\\WebPane<name>.PNG): Back, Forward, Home and Refresh,
each a round glass button with its sign, 44 pixels wide and 43 high, on a clear background so the
bar's theme gradient shows around it. The pane draws them at y 0 and lifts a hovered one."""
from picture_pen import BLUE, GREEN, INK, WHITE, Linear, Pen, Radial, shade
from picture_raster import Picture

WIDTH, HEIGHT = 44, 43
CENTRE = (22, 24)
RADIUS = 15


def button(colour):
    pic = Picture(WIDTH, HEIGHT, None)
    d = Pen(pic)
    cx, cy = CENTRE
    d.circle(cx, cy + 1.5, RADIUS, (0, 0, 0, 60), None, 0)
    d.circle(cx, cy, RADIUS, Radial(cx - 5, cy - 6, RADIUS * 1.6, shade(colour, 1.45), shade(colour, 0.8)),
             shade(colour, 0.55), 1.4)
    d.ellipse(cx, cy - 7, 10, 5.5, Linear(0, cy - 12, (255, 255, 255, 190), 0, cy - 2, (255, 255, 255, 20)), None, 0)
    return pic, d


def arrow(d, pointing_right):
    cx, cy = CENTRE
    s = 1 if pointing_right else -1
    d.fill([(cx - 8 * s, cy - 3), (cx + 1 * s, cy - 3), (cx + 1 * s, cy - 8), (cx + 9 * s, cy),
            (cx + 1 * s, cy + 8), (cx + 1 * s, cy + 3), (cx - 8 * s, cy + 3)], WHITE)


def back():
    pic, d = button(BLUE)
    arrow(d, False)
    return pic


def forward():
    pic, d = button(BLUE)
    arrow(d, True)
    return pic


def home():
    pic, d = button(GREEN)
    cx, cy = CENTRE
    d.fill([(cx - 10, cy + 1), (cx, cy - 9), (cx + 10, cy + 1), (cx + 7, cy + 1), (cx + 7, cy + 9),
            (cx + 2, cy + 9), (cx + 2, cy + 3), (cx - 2, cy + 3), (cx - 2, cy + 9), (cx - 7, cy + 9),
            (cx - 7, cy + 1)], WHITE)
    return pic


def refresh():
    pic, d = button(GREEN)
    cx, cy = CENTRE
    d.arc_arrow(cx, cy, 7.5, 230, 480, WHITE, 2.6, head=8.0)
    return pic


def pictures():
    """(file name, picture) of the four buttons."""
    return [("WebPaneBack.PNG", back()), ("WebPaneForward.PNG", forward()), ("WebPaneHome.PNG", home()),
            ("WebPaneRefresh.PNG", refresh())]


if __name__ == "__main__":
    import sys
    for name, picture in pictures():
        with open(name, "wb") as f:
            f.write(picture.png())
    sys.exit(0)
