#!/usr/bin/env python3
"""Writes src/exchange/paper_model_dialogs.rc: the paper model's "Scale" and the two template
choosers, "Print Template" and "Print Template Materials & Colors". Controls carry the numbers
of exchange/paper_model_ids.h. Laid out on the grid of the settings dialogs
(tools/settings_dialogs.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from settings_dialogs import BUTTON_H, BUTTON_W, FIELD_H, GAP, GROUP_PAD, GROUP_TOP, MARGIN, Dialog  # noqa: E402

OUT = os.path.join(HERE, '..', 'src', 'exchange', 'paper_model_dialogs.rc')

# The model scales by group; each radio button's number is its scale code.
SCALE_GROUPS = [
    ('Architectural', 'IDC_MODEL_SCALE_ARCHITECTURAL',
     [('1/8" = 1\'', 8), ('1/4" = 1\'', 9), ('1/3" = 1\'', 10), ('1/2" = 1\'', 11)]),
    ('Hobby', 'IDC_MODEL_SCALE_HOBBY', [('G (1/22.5)', 12), ('O (1/48)', 13), ('S (1/64)', 14), ('HO (1/87)', 15)]),
    ('Ratio', 'IDC_MODEL_SCALE_RATIO', [('1:100', 16), ('1:50', 17), ('1:20', 18), ('1:10', 19)]),
]
RADIO_ROW = 14


def model_scale():
    """Three groups side by side, four scales each, OK and Cancel under them."""
    column_w = 68
    width = 2 * MARGIN + 3 * column_w + 2 * GAP
    d = Dialog('FO_SCALE_DLG', 'Scale', width,
               'Scale: the model scale of the paper model, architectural, hobby gauge or ratio.')
    group_h = GROUP_TOP + 4 * RADIO_ROW - 4 + GROUP_PAD
    for i, (title, ident, scales) in enumerate(SCALE_GROUPS):
        x = MARGIN + i * (column_w + GAP)
        d.add(f'GROUPBOX        "{title}", {ident}, {x}, {MARGIN}, {column_w}, {group_h}')
        for row, (text, code) in enumerate(scales):
            # One radio group over all twelve: the dialog procedure checks one of 8 to 19.
            d.radio(text, code, x + GROUP_PAD, MARGIN + GROUP_TOP + row * RADIO_ROW, column_w - 2 * GROUP_PAD,
                    first=(i == 0 and row == 0))
    d.ok_cancel(MARGIN + group_h + 8)
    return d


def template_label(name, caption, comment):
    """The label number of one template, then "Print..." and Cancel."""
    label_w, field_w = 92, 40
    width = max(2 * MARGIN + label_w + 4 + field_w, 2 * MARGIN + 2 * BUTTON_W + GAP + 40)
    d = Dialog(name, caption, width, comment)
    y = MARGIN + 4
    d.label('Template Label Number:', MARGIN, y, label_w, right=False, ident='IDC_TEMPLATE_LABEL_TEXT')
    d.edit('IDC_TEMPLATE_LABEL', MARGIN + label_w + 4, y, field_w, 'ES_NUMBER | ES_AUTOHSCROLL')
    y += FIELD_H + 12
    right = width - MARGIN
    d.button('Print...', 'IDOK', right - 2 * BUTTON_W - GAP, y, default=True)
    d.button('Cancel', 'IDCANCEL', right - BUTTON_W, y)
    d.height = y + BUTTON_H + MARGIN
    return d


def dialogs():
    return [
        model_scale(),
        template_label('FO_PRINTTEMPLATE_DLG', 'Print Template',
                       'Print Template: the label number of the template to print, as the 3D view shows it.'),
        template_label('FO_MATCOLOR_DLG', 'Print Template Materials & Colors',
                       'Print Template Materials & Colors: the template whose textures and colours print as '
                       'full pages.'),
    ]


def main():
    lines = ['// Drawn by tools/paper_model_dialogs.py; do not edit. Texts are English; the procedures',
             '// localise them.',
             '#include <windows.h>',
             '#include "exchange/paper_model_ids.h"',
             '']
    for d in dialogs():
        lines += d.lines()
    with open(OUT, 'w', newline='\n') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
