#!/usr/bin/env python3
"""Lays out the selection filter dialog SELECT_OPTIONS and writes it as an .rc fragment.

Nine group boxes in four columns, each a column of check boxes on one pitch, with the hint on top
and the buttons along the bottom edge. The ids, texts and groups are the dialog's; the layout is
computed so every column lines up and the dialog stays 409 by 282 dialog units.

Usage: selection_filter_dialog.py OUTPUT_RC
"""
import sys

WIDTH, HEIGHT = 409, 282
MARGIN = 7
COLUMN_GAP = 3
TOP = 20                 # first group box, below the hint line
PITCH = 12               # one check box row
BOX_HEIGHT = 10
GROUP_GAP = 6            # between two group boxes of one column

# (group text, [(id, text), ...]) per column, top to bottom.
COLUMNS = [
    (92, [
        ("Floor", [(100, "Walls"), (101, "Doors"), (102, "Windows"), (103, "Accessories"), (113, "Cabinets"),
                   (104, "Stairs"), (105, "Railing"), (106, "Floors"), (107, "Floor Cutouts"),
                   (148, "Fireplaces"), (151, "Rooms"), (152, "Wall Perimeters")]),
        ("Foundation", [(108, "Foundation Beams"), (111, "Foundation Slopes"), (110, "Foundation Cables"),
                        (109, "Foundation Piers")]),
    ]),
    (98, [
        ("Landscape && Decks", [(137, "Property Lines"), (142, "Plants"), (138, "Pathways / Driveways"),
                                (141, "Ground Fill"), (145, "Pools"), (139, "Edging"), (144, "Topo Cutouts"),
                                (140, "Fencing"), (143, "Sprinklers"), (136, "Decks"), (153, "Patios"),
                                (155, "Topography")]),
        ("Annotation", [(146, "Dimensions"), (150, "2D Symbol Groups"), (147, "Text"), (135, "2D Details")]),
    ]),
    (110, [
        ("Roofing", [(124, "Roofs")]),
        ("Electrical", [(115, "Recepts / Switches"), (118, "Lights"), (123, "Switch Connectors"),
                        (120, "Smoke Detectors"), (119, "TV-Phone Jacks"), (121, "Thermostats"),
                        (122, "Ceiling Fans")]),
        ("HVAC", [(126, "HVAC Supply / Returns"), (127, "HeatPump / AC / Furnaces"), (128, "Base Heaters"),
                  (125, "HVAC Ducts")]),
    ]),
    (86, [
        ("Plumbing", [(129, "Toilets"), (133, "Hose && Gas Bibs"), (131, "Tubs && Showers"), (130, "Sinks"),
                      (134, "Floor Drains"), (132, "Water Heaters")]),
        ("Misc.", [(149, "Zapkit Groups"), (114, "Vistalux Objects"), (112, "Workshop Objects"),
                   (154, "Animation Paths")]),
    ]),
]


def layout():
    lines = []
    x = MARGIN
    bottom = 0
    for width, groups in COLUMNS:
        y = TOP
        for title, boxes in groups:
            height = PITCH * len(boxes) + 16
            lines.append('    GROUPBOX        "%s", -1, %d, %d, %d, %d' % (title, x, y, width, height))
            for row, (control, text) in enumerate(boxes):
                lines.append('    AUTOCHECKBOX    "%s", %d, %d, %d, %d, %d, WS_TABSTOP'
                             % (text, control, x + 7, y + 12 + PITCH * row, width - 12, BOX_HEIGHT))
            y += height + GROUP_GAP
        bottom = max(bottom, y - GROUP_GAP)
        x += width + COLUMN_GAP
    assert x - COLUMN_GAP == WIDTH - MARGIN, "the columns must fill the dialog's width"
    button_y = HEIGHT - MARGIN - 14
    assert bottom < button_y - 4, "the groups must end above the buttons"
    lines += [
        '    PUSHBUTTON      "Check All", 2100, %d, %d, 60, 14' % (MARGIN, button_y),
        '    PUSHBUTTON      "Uncheck All", 2101, %d, %d, 60, 14' % (MARGIN + 64, button_y),
        '    DEFPUSHBUTTON   "OK", IDOK, %d, %d, 50, 14' % (WIDTH - MARGIN - 104, button_y),
        '    PUSHBUTTON      "Cancel", IDCANCEL, %d, %d, 50, 14' % (WIDTH - MARGIN - 50, button_y),
    ]
    return lines


def main():
    count = sum(len(boxes) for _, groups in COLUMNS for _, boxes in groups)
    assert count == 54, count
    text = [
        "// The selection filter dialog. Written by tools/selection_filter_dialog.py; edit the script, not",
        "// this file. Texts are English; the procedure localises them.",
        "#include <windows.h>",
        "",
        "SELECT_OPTIONS DIALOGEX 0, 0, %d, %d" % (WIDTH, HEIGHT),
        "STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU",
        'CAPTION "Selection Filter Options - ""CTRL"" Key Options"',
        'FONT 8, "MS Sans Serif"',
        "BEGIN",
        '    LTEXT           "Hold down ""Ctrl"" Key when clicking in design to only select checked items.", '
        "10014, %d, %d, %d, 8" % (MARGIN, MARGIN, WIDTH - 2 * MARGIN),
    ] + layout() + ["END", ""]
    with open(sys.argv[1], "w") as f:
        f.write("\n".join(text))


if __name__ == "__main__":
    main()
