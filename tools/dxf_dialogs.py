#!/usr/bin/env python3
"""Writes src/exchange/dxf_dialogs.rc: the two small dialogs of the DXF/DWG exchange, on the grid and
with the helpers of the settings dialogs.

DXF_IMPORT_DLG asks for the unit the drawing was made in (drop-down list 100) and has only OK: the
import goes on once a file was chosen. DXF_EXPORT_DLG asks for the format (list 100) and the
version (list 101) before the save dialog, with Export (1) and Cancel (2)."""
import os

from settings_dialogs import BUTTON_H, BUTTON_W, GAP, MARGIN, Dialog

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'src', 'exchange', 'dxf_dialogs.rc')

LABEL_W = 34
LIST_W = 90
LIST_DROP = 80   # the open list's height


def drop_list(d, label, ident, y):
    d.label(label, MARGIN, y, LABEL_W)
    d.add(f'COMBOBOX        {ident}, {MARGIN + LABEL_W + 4}, {y}, {LIST_W}, {LIST_DROP}, '
          'CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP')


def import_scale():
    width = MARGIN + LABEL_W + 4 + LIST_W + MARGIN
    d = Dialog('DXF_IMPORT_DLG', 'DXF/DWG Import Scale', width, 'DXF/DWG Import Scale: the unit the drawing '
               'was made in, then OK converts and imports it.')
    y = MARGIN + 4
    drop_list(d, 'Scale:', 100, y)
    y += 12 + 12
    d.button('OK', 'IDOK', width - MARGIN - BUTTON_W, y, default=True)
    d.height = y + BUTTON_H + MARGIN
    return d


def export_options():
    width = max(MARGIN + LABEL_W + 4 + LIST_W + MARGIN, 2 * BUTTON_W + GAP + 2 * MARGIN)
    d = Dialog('DXF_EXPORT_DLG', 'DXF/DWG Export', width, 'DXF/DWG Export: the format and version of the '
               'file, then Export asks where to write it.')
    y = MARGIN + 4
    drop_list(d, 'Format:', 100, y)
    y += 16
    drop_list(d, 'Version:', 101, y)
    y += 12 + 12
    right = width - MARGIN
    d.button('Export', 'IDOK', right - 2 * BUTTON_W - GAP, y, default=True)
    d.button('Cancel', 'IDCANCEL', right - BUTTON_W, y)
    d.height = y + BUTTON_H + MARGIN
    return d


def main():
    lines = ['// Drawn by tools/dxf_dialogs.py; do not edit. Texts are English; the procedures',
             '// localise them.',
             '#include <windows.h>',
             '']
    for d in (import_scale(), export_options()):
        lines += d.lines()
    with open(OUT, 'w', newline='\n') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
