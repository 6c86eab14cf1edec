#!/usr/bin/env python3
"""The tutorials' videos (Videos\\Tutorial<help id>.AVI): for each tutorial a short uncompressed AVI of
titled pictures, 320 by 240 at two pictures a second: a title picture with the tutorial's name and
summary, one picture for each step with its number and text, and a closing picture that points to
the tutorial's design. A bar along the bottom grows with the time played.

The pictures are 8 bits a pixel with one colour table for the whole video (the drawn colours cut
down to 256), so a video stays small and the platform's AVI reader shows it without a codec.

Usage: make_tutorial_videos.py OUTPUT_FOLDER"""
import os
import shutil
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from help_tutorials import TUTORIALS  # noqa: E402
from info_center_pictures import BANNER_DARK, BANNER_LIGHT, banner_fill  # noqa: E402
from picture_pen import INK, ORANGE, PAPER, WHITE, Pen, shade  # noqa: E402
from picture_raster import Picture  # noqa: E402

WIDTH, HEIGHT = 320, 240
RATE = 2                          # pictures a second
TITLE_SECONDS, STEP_SECONDS, END_SECONDS = 3, 4, 3
MARGIN = 14
BANNER_HEIGHT = 40
BAR_TOP, BAR_HEIGHT = 226, 4
BAR_TRACK, BAR_DONE = (218, 222, 228), BANNER_LIGHT
MUTED = shade(INK, 1.45)


# --- The pictures ---------------------------------------------------------------------------------

def wrapped(pen, text, size, width, bold=False):
    """The text broken into lines no wider than `width` at the size."""
    lines, line = [], ""
    for word in text.split():
        candidate = word if not line else line + " " + word
        if line and pen.text_width(candidate, size, bold) > width:
            lines.append(line)
            line = word
        else:
            line = candidate
    return lines + [line] if line else lines


def write_lines(pen, lines, x, y, size, colour, bold=False, leading=1.4):
    for line in lines:
        pen.text(line, x, y, size, colour, bold, anchor="start")
        y += size * leading
    return y


def fitted_size(pen, text, size, width, bold=True):
    while size > 9 and pen.text_width(text, size, bold) > width:
        size -= 0.5
    return size


def card(banner_text):
    """A picture with the tutorial's banner across its top."""
    pic = Picture(WIDTH, HEIGHT, PAPER)
    banner = Picture(WIDTH, BANNER_HEIGHT, None)
    banner_fill(banner, BANNER_DARK, BANNER_LIGHT)
    pic.blit(banner, 0, 0)
    pen = Pen(pic)
    size = fitted_size(pen, banner_text, 15, WIDTH - 2 * MARGIN)
    pen.text(banner_text, MARGIN, BANNER_HEIGHT / 2 + size * 0.36, size, WHITE, anchor="start")
    return pic, pen


def title_card(tutorial):
    pic, pen = card("Tutorial")
    y = write_lines(pen, [tutorial.category.upper()], MARGIN, 70, 10, ORANGE, bold=True)
    title = wrapped(pen, tutorial.title, 20, WIDTH - 2 * MARGIN, bold=True)
    y = write_lines(pen, title, MARGIN, y + 14, 20, INK, bold=True, leading=1.25)
    write_lines(pen, wrapped(pen, tutorial.summary, 12, WIDTH - 2 * MARGIN), MARGIN, y + 8, 12, MUTED)
    return pic


def step_card(tutorial, number, text):
    pic, pen = card(tutorial.title)
    cx, cy, r = MARGIN + 15, 78, 15
    pen.circle(cx, cy, r, ORANGE, None, 0)
    pen.text(str(number), cx, cy + 6, 16, WHITE)
    pen.text("Step %d of %d" % (number, len(tutorial.steps)), cx + r + 10, cy + 4, 12, MUTED, anchor="start")
    left = MARGIN + 2
    write_lines(pen, wrapped(pen, text, 13, WIDTH - left - MARGIN), left, 124, 13, INK)
    return pic


def end_card(tutorial):
    pic, pen = card(tutorial.title)
    y = write_lines(pen, ["Your turn"], MARGIN, 84, 20, INK, bold=True)
    text = ("Open this tutorial's design from Help > Tutorials and try the steps yourself. "
            "Its help topic lists them again.")
    write_lines(pen, wrapped(pen, text, 13, WIDTH - 2 * MARGIN), MARGIN, y + 10, 13, MUTED)
    return pic


def tutorial_cards(tutorial):
    """(picture, seconds it shows) in playing order."""
    return ([(title_card(tutorial), TITLE_SECONDS)] +
            [(step_card(tutorial, n, text), STEP_SECONDS) for n, text in enumerate(tutorial.steps, 1)] +
            [(end_card(tutorial), END_SECONDS)])


# --- One colour table for the video ---------------------------------------------------------------

def median_cut(histogram, count):
    """`count` colours standing for the histogram's {colour: pixels}: the box of colours with the
    widest spread is split at its median until there are enough boxes; each gives its mean."""
    boxes = [sorted(histogram.items())]
    while len(boxes) < count:
        def spread(box):
            return max(max(c[k] for c, _ in box) - min(c[k] for c, _ in box) for k in range(3)) if len(box) > 1 else -1
        widest = max(range(len(boxes)), key=lambda i: spread(boxes[i]))
        box = boxes[widest]
        if spread(box) <= 0:
            break
        channel = max(range(3), key=lambda k: max(c[k] for c, _ in box) - min(c[k] for c, _ in box))
        box.sort(key=lambda item: item[0][channel])
        half, seen, total = 0, 0, sum(n for _, n in box)
        while half < len(box) - 1 and seen + box[half][1] <= total / 2:
            seen += box[half][1]
            half += 1
        half = max(1, half)
        boxes[widest:widest + 1] = [box[:half], box[half:]]
    table = []
    for box in boxes:
        total = sum(n for _, n in box)
        table.append(tuple(int(round(sum(c[k] * n for c, n in box) / total)) for k in range(3)))
    return table


def colour_table(rows_of_cards, fixed):
    """The video's 256 colours: the fixed ones first, then the drawn ones cut down to the rest."""
    histogram = {}
    for rows in rows_of_cards:
        for row in rows:
            for colour in row:
                histogram[colour] = histogram.get(colour, 0) + 1
    for colour in fixed:
        histogram.pop(colour, None)
    free = 256 - len(fixed)
    drawn = sorted(histogram) if len(histogram) <= free else median_cut(histogram, free)
    table = list(fixed) + drawn
    return table + [(0, 0, 0)] * (256 - len(table))


def indexed(rows, table):
    """The picture's rows as colour-table indexes, bottom row first as a DIB keeps them."""
    nearest = {}

    def index(colour):
        if colour not in nearest:
            nearest[colour] = min(range(len(table)),
                                  key=lambda i: sum((a - b) * (a - b) for a, b in zip(colour, table[i])))
        return nearest[colour]

    return [bytearray(index(c) for c in row) for row in reversed(rows)]


def with_bar(picture_rows, played):
    """The picture with the time bar filled to `played` (0 to 1); colour indexes 0 and 1."""
    rows = [bytearray(row) for row in picture_rows]
    length = WIDTH - 2 * MARGIN
    done = int(round(length * played))
    for y in range(BAR_TOP, BAR_TOP + BAR_HEIGHT):
        row = rows[HEIGHT - 1 - y]
        row[MARGIN:MARGIN + length] = bytes([1]) * done + bytes([0]) * (length - done)
    return bytes(b for row in rows for b in row)


# --- The AVI file ---------------------------------------------------------------------------------

def chunk(tag, data):
    return tag + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")


def riff_list(kind, tag, data):
    return kind + struct.pack("<I", len(data) + 4) + tag + data


def avi_file(frames, table):
    """An AVI file of one uncompressed 8-bit video stream: headers, the pictures, their index."""
    frame_size = WIDTH * HEIGHT
    microseconds = 1000000 // RATE
    has_index = 0x10
    avih = struct.pack("<14I", microseconds, frame_size * RATE, 0, has_index, len(frames), 0, 1, frame_size,
                       WIDTH, HEIGHT, 0, 0, 0, 0)
    strh = (b"vids" + b"DIB " + struct.pack("<IHHI", 0, 0, 0, 0) +
            struct.pack("<7I", 1, RATE, 0, len(frames), frame_size, 0xFFFFFFFF, 0) +
            struct.pack("<4h", 0, 0, WIDTH, HEIGHT))
    strf = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, frame_size, 2835, 2835, 256, 0)
    strf += b"".join(struct.pack("<4B", b, g, r, 0) for r, g, b in table)
    header = riff_list(b"LIST", b"hdrl", chunk(b"avih", avih) +
                       riff_list(b"LIST", b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))
    movi = bytearray()
    index = bytearray()
    for frame in frames:
        # Index offsets count from the "movi" tag, four bytes before the first chunk.
        key_frame = 0x10
        index += b"00db" + struct.pack("<III", key_frame, 4 + len(movi), len(frame))
        movi += chunk(b"00db", frame)
    body = header + riff_list(b"LIST", b"movi", bytes(movi)) + chunk(b"idx1", bytes(index))
    return riff_list(b"RIFF", b"AVI ", body)


def tutorial_video(tutorial):
    cards = tutorial_cards(tutorial)
    rows = [pic.flattened(PAPER) for pic, _ in cards]
    table = colour_table(rows, [BAR_TRACK, BAR_DONE])
    total = sum(seconds for _, seconds in cards) * RATE
    frames = []
    for picture_rows, (_, seconds) in zip((indexed(r, table) for r in rows), cards):
        for _ in range(seconds * RATE):
            frames.append(with_bar(picture_rows, (len(frames) + 1) / total))
    return avi_file(frames, table)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for tutorial in TUTORIALS:
        with open(os.path.join(out, tutorial.video_file), "wb") as f:
            f.write(tutorial_video(tutorial))


if __name__ == "__main__":
    main()
