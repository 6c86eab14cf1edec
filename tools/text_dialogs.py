#!/usr/bin/env python3
"""Writes src/plan/dialogs/text_edit_dialogs.rc: the three "Edit Text" dialogs of multi-line texts (one per
alignment of their text box) and the "Edit Text" dialog of turned texts, whose angle buttons stand
round a compass of pictures, 0 degrees at the right and counter-clockwise in steps of 45."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'src', 'plan', 'text_edit_dialogs.rc')

WIDTH = 262          # dialog width (dialog units)
MARGIN = 7
BUTTON_W, BUTTON_H = 50, 14
GAP = 4
FONT = 'FONT 8, "MS Shell Dlg", 400, 0, 1'
STYLE = 'STYLE DS_SETFONT | DS_SHELLFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU'


def button_row(y):
    """Font... at the left, OK and Cancel at the right, all on one row."""
    right = WIDTH - MARGIN
    cancel_x = right - BUTTON_W
    ok_x = cancel_x - GAP - BUTTON_W
    return [
        f'    PUSHBUTTON      "&Font...", IDC_TEXT_FONT, {MARGIN}, {y}, {BUTTON_W}, {BUTTON_H}',
        f'    DEFPUSHBUTTON   "OK", IDOK, {ok_x}, {y}, {BUTTON_W}, {BUTTON_H}, WS_GROUP',
        f'    PUSHBUTTON      "Cancel", IDCANCEL, {cancel_x}, {y}, {BUTTON_W}, {BUTTON_H}',
    ]


def multi_line(name, align, what):
    inner = WIDTH - 2 * MARGIN
    edit_h = 96
    buttons_y = 18 + edit_h + 7
    lines = [
        f'// "Edit Text" of a text box whose lines are {what}.',
        f'{name} DIALOGEX 0, 0, {WIDTH}, {buttons_y + BUTTON_H + MARGIN}',
        STYLE,
        'CAPTION "Edit Text"',
        FONT,
        'BEGIN',
        f'    LTEXT           "&Text (Enter starts a new line):", -1, {MARGIN}, 7, {inner}, 8',
        f'    EDITTEXT        IDC_TEXT_EDIT, {MARGIN}, 18, {inner}, {edit_h}, '
        f'ES_MULTILINE | {align} | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL',
    ]
    lines += button_row(buttons_y)
    lines.append('END')
    return lines


def rotated():
    inner = WIDTH - 2 * MARGIN
    group_y, group_h = 38, 128
    cx, cy = WIDTH // 2, group_y + 56
    picture = 14
    picture_r = 21
    radio_rx, radio_ry = 58, 40
    radio_w, radio_h = 30, 10
    custom_y = group_y + group_h - 22
    buttons_y = group_y + group_h + 7
    lines = [
        '// "Edit Text" of a turned text: the text, and its angle chosen round a compass or typed.',
        f'IDD_EDIT_ROTATED_TEXT DIALOGEX 0, 0, {WIDTH}, {buttons_y + BUTTON_H + MARGIN}',
        STYLE,
        'CAPTION "Edit Text"',
        FONT,
        'BEGIN',
        f'    LTEXT           "&Text:", -1, {MARGIN}, 7, {inner}, 8',
        f'    EDITTEXT        IDC_TEXT_EDIT, {MARGIN}, 18, {inner}, 14, ES_AUTOHSCROLL',
        f'    GROUPBOX        "Angle", -1, {MARGIN}, {group_y}, {inner}, {group_h}',
    ]
    for k in range(8):
        a = math.radians(45 * k)
        px = round(cx + picture_r * math.cos(a) - picture / 2)
        py = round(cy - picture_r * math.sin(a) - picture / 2)
        lines.append(f'    CONTROL         "", IDC_ANGLE_PICTURE_0 + {k}, "Static", SS_OWNERDRAW, '
                     f'{px}, {py}, {picture}, {picture}')
    for k in range(8):
        a = math.radians(45 * k)
        # The button's text sits outside its picture: buttons on the left end at the compass.
        x = cx + radio_rx * math.cos(a)
        y = cy - radio_ry * math.sin(a)
        rx = round(x - radio_w / 2)
        ry = round(y - radio_h / 2)
        style = 'BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP' if k == 0 else 'BS_AUTORADIOBUTTON'
        degrees = 45 * k
        lines.append(f'    CONTROL         "{degrees}\\xB0", IDC_ANGLE_0 + {k}, "Button", {style}, '
                     f'{rx}, {ry}, {radio_w}, {radio_h}')
    lines += [
        f'    CONTROL         "&Custom:", IDC_ANGLE_CUSTOM, "Button", BS_AUTORADIOBUTTON, '
        f'{cx - 70}, {custom_y + 2}, 42, {radio_h}',
        f'    EDITTEXT        IDC_ANGLE_DEGREES, {cx - 26}, {custom_y}, 36, 14, ES_AUTOHSCROLL | WS_GROUP',
        f'    LTEXT           "(degrees)", -1, {cx + 14}, {custom_y + 3}, 40, 8',
    ]
    lines += button_row(buttons_y)
    lines.append('END')
    return lines


def main():
    out = [
        '// The text editors: "Edit Text" of text boxes (one dialog per alignment of the box) and of',
        '// turned texts. Written by tools/text_dialogs.py; change the script, not this file.',
        '#include <windows.h>',
        '#include "plan/dialogs/text_edit_dialog_ids.h"',
        '',
    ]
    out += multi_line('IDD_EDIT_TEXT_LEFT', 'ES_LEFT', 'left-aligned') + ['']
    out += multi_line('IDD_EDIT_TEXT_CENTRED', 'ES_CENTER', 'centred') + ['']
    out += multi_line('IDD_EDIT_TEXT_RIGHT', 'ES_RIGHT', 'right-aligned') + ['']
    out += rotated()
    with open(OUT, 'w', newline='\n') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
