#!/usr/bin/env python3
"""Writes src/plan/dialogs/site_dialogs.rc: "Lot Properties", the survey dialogs of property
lines (the list of legs and the two leg editors) and the paper model's "Construction Material". Controls carry the numbers the dialog procedures
use. Laid out on the grid of the settings dialogs (tools/settings_dialogs.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from settings_dialogs import (BUTTON_H, BUTTON_W, CHECK_H, FIELD_H, GAP, GROUP_PAD, GROUP_TOP, MARGIN, ROW,  # noqa: E402
                              Dialog)

OUT = os.path.join(HERE, '..', 'src', 'plan', 'dialogs', 'site_dialogs.rc')


def combo(d, ident, x, y, w, rows=4):
    d.add(f'COMBOBOX        {ident}, {x}, {y}, {w}, {FIELD_H + rows * 10}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP')


def lot_properties():
    width = 236
    inner = width - 2 * MARGIN
    d = Dialog('LOT_PROPERTIES', 'Lot Properties', width,
               'Lot Properties: the lot size and unit, the terrain patch resolution and drawing options, '
               'and the terrain generation quality.')
    y = MARGIN
    label_w, field_w = 40, 60
    # Width and depth, then the check box under them.
    size_h = GROUP_TOP + 2 * ROW + CHECK_H + GROUP_PAD
    d.group('Lot Size', MARGIN, y, inner, size_h)
    x0 = MARGIN + GROUP_PAD
    for row, (text, ident) in enumerate((('Width:', 8), ('Depth:', 9))):
        ry = y + GROUP_TOP + row * ROW
        d.label(text, x0, ry, label_w)
        d.edit(ident, x0 + label_w + 4, ry, field_w, 'ES_AUTOHSCROLL')
    combo(d, 20, x0 + label_w + 4 + field_w + 8, y + GROUP_TOP, 60)
    d.check('Scale Contours', 21, x0 + label_w + 4, y + GROUP_TOP + 2 * ROW, 100)
    y += size_h + 6
    patch_h = GROUP_TOP + ROW + 2 * 14 + GROUP_PAD - 4
    half = (inner - 6) // 2
    d.group('Patch Resolution', MARGIN, y, half, patch_h)
    d.edit(40, x0, y + GROUP_TOP, half - 2 * GROUP_PAD)
    d.check('Render Patch Lines', 45, x0, y + GROUP_TOP + ROW, half - 2 * GROUP_PAD)
    d.check('Render Lot Base', 46, x0, y + GROUP_TOP + ROW + 14, half - 2 * GROUP_PAD)
    gx = MARGIN + half + 6
    d.group('Topography Generation', gx, y, inner - half - 6, patch_h)
    d.label('Generation Quality:', gx + GROUP_PAD, y + GROUP_TOP, 70, right=False)
    d.label('5.00', gx + GROUP_PAD, y + GROUP_TOP + 12, 30, right=False, ident='50')
    bar_x = gx + inner - half - 6 - GROUP_PAD - 10
    d.add(f'SCROLLBAR       51, {bar_x}, {y + GROUP_TOP}, 10, {patch_h - GROUP_TOP - GROUP_PAD}, SBS_VERT')
    d.label('High', bar_x - 24, y + GROUP_TOP + 12, 20)
    d.label('Low', bar_x - 24, y + patch_h - GROUP_PAD - 10, 20)
    # Kept for the procedure, which reads and writes it; the user never sees it.
    d.add(f'AUTOCHECKBOX    "Automatically generate", 47, {gx + GROUP_PAD}, {y + GROUP_TOP + ROW + 14}, 60, '
          f'{CHECK_H}, NOT WS_VISIBLE | WS_TABSTOP')
    y += patch_h + 8
    d.ok_cancel(y)
    return d


def survey_main():
    width = 260
    d = Dialog('BORNAVA_MAIN', 'Survey Coordinates', width,
               'Survey Coordinates: the legs of a property line, listed in the chosen notation.')
    y = MARGIN
    d.label('&Coordinate Mode:', MARGIN, y, 64)
    combo(d, 11, MARGIN + 68, y, 80)
    y += ROW + 2
    list_h = 120
    d.add(f'CONTROL         "", 10, "SysListView32", LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | '
          f'WS_BORDER | WS_TABSTOP, {MARGIN}, {y}, {width - 2 * MARGIN}, {list_h}')
    y += list_h + 6
    x = MARGIN
    for text, ident, disabled in (('&Add...', 12, False), ('&Remove', 13, True), ('&Edit...', 14, True)):
        style = ', WS_TABSTOP | WS_DISABLED' if disabled else ', WS_TABSTOP'
        d.add(f'PUSHBUTTON      "{text}", {ident}, {x}, {y}, {BUTTON_W}, {BUTTON_H}{style}')
        x += BUTTON_W + GAP
    y += BUTTON_H + 8
    d.ok_cancel(y)
    return d


def leg_editor(name, comment, rows):
    width = 200
    d = Dialog(name, 'Add Survey Coordinate', width, comment)
    label_w = 80
    field_x = MARGIN + label_w + 4
    field_w = width - MARGIN - field_x
    y = MARGIN
    for text, ident, kind in rows:
        if kind == 'combo':
            d.label(text, MARGIN, y, label_w, ident='15' if ident == 16 else '-1')
            combo(d, ident, field_x, y, field_w)
        else:
            d.label(text, MARGIN, y, label_w)
            d.edit(ident, field_x, y, field_w, 'ES_NUMBER | ES_AUTOHSCROLL' if kind == 'digits' else 'ES_AUTOHSCROLL')
        y += ROW
    d.ok_cancel(y + 6)
    return d


# The thickness presets of "Construction Material": inch sizes on the first row, millimetres on the
# second, with the numbers the dialog procedure reads.
MATERIAL_PRESETS = [[('1/8"', 200), ('1/4"', 201), ('3/8"', 202), ('1/2"', 203), ('5/8"', 204)],
                    [('3 mm', 205), ('6 mm', 206), ('10 mm', 207), ('12 mm', 208), ('16 mm', 209)]]


def construction_material():
    width = 206
    inner = width - 2 * MARGIN
    d = Dialog('FO_CONSTMAT_DLG', 'Construction Material', width,
               'Construction Material: the thickness of the sheet the paper model is cut from, shown at '
               'actual size, with presets.')
    y = MARGIN
    d.label('Preview (Actual Size)', MARGIN, y - 2, inner, right=False, ident='100')
    y += 11
    # The procedure paints the preview into this frame at 72 pixels an inch.
    d.add(f'CONTROL         "", 29, "Static", SS_OWNERDRAW, {MARGIN}, {y}, {inner}, 40')
    y += 40 + GAP + 2
    d.label('Material Thickness', MARGIN, y - 2, inner, right=False, ident='101')
    y += 11
    d.add(f'SCROLLBAR       26, {MARGIN}, {y}, {inner}, 10, WS_TABSTOP')
    y += 10 + GAP + 3
    button_w = (inner - 4 * GAP) // 5
    for row in MATERIAL_PRESETS:
        for i, (text, ident) in enumerate(row):
            d.button(text, ident, MARGIN + i * (button_w + GAP), y, button_w)
        y += BUTTON_H + GAP
    d.ok_cancel(y + 6)
    return d


def dialogs():
    return [
        lot_properties(),
        survey_main(),
        leg_editor('BORNAVA_ADD_EDIT', 'A leg as an azimuth or a bearing: its meridian, angle and direction, and '
                   'its length.', [('&Reference Meridian:', 11, 'combo'), ('&Angle:', 12, 'digits'),
                                   ('&Minutes:', 13, 'digits'), ('&Seconds:', 14, 'digits'),
                                   ('&Line Direction:', 16, 'combo'), ('L&ine Length:', 17, 'text')]),
        leg_editor('BORNAVA_RELATIVE_ADD_EDIT', 'A leg as horizontal and vertical lengths from its meridian.',
                   [('&Reference Meridian:', 11, 'combo'), ('&Horizontal Length:', 12, 'text'),
                    ('&Vertical Length:', 13, 'text'), ('&Line Direction:', 16, 'combo')]),
        construction_material(),
    ]


def main():
    lines = ['// Drawn by tools/site_dialogs.py; do not edit. Texts are English; the procedures',
             '// localise them.',
             '#include <windows.h>',
             '#include <commctrl.h>',
             '']
    for d in dialogs():
        lines += d.lines()
    with open(OUT, 'w', newline='\n') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
