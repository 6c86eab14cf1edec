#!/usr/bin/env python3
"""Writes src/exchange/elevation_output_dialogs.rc: the options of the elevation view's print and
picture export, on the grid and with the helpers of the settings dialogs.

PRINT_3D_ELEV asks how well to render (200 to 203) and whether to fit the elevation to the page
(300) or print it at the plan scale (301). EXPORT_3D_ELEV asks for the file format (100 to 103)
and how well to render (200 the picture shown, 201 to 204 new renders). Both end with OK and
Cancel; the procedures check the remembered buttons."""
import os

from settings_dialogs import BUTTON_H, MARGIN, Dialog, q, CHECK_H

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'src', 'exchange', 'elevation_output_dialogs.rc')

WIDTH = 180
QUALITIES = ['Low Quality (Fast)', 'High Quality (Moderate)', 'Ultra-High Quality (Slow)',
             'Excellent Quality (Very Slow)']


def auto_radio(d, text, ident, x, y, w, first):
    # The buttons check themselves, so a click needs no code in the procedure.
    group = ' | WS_GROUP' if first else ''
    d.add(f'CONTROL         {q(text)}, {ident}, "Button", BS_AUTORADIOBUTTON | WS_TABSTOP{group}, '
          f'{x}, {y + 1}, {w}, {CHECK_H}')


def groups(d, rows):
    y = MARGIN
    for title, buttons in rows:
        y += d.button_group(title, y, buttons, auto_radio) + 4
    d.ok_cancel(y + 2)


def print_options():
    d = Dialog('PRINT_3D_ELEV', 'Print Elevation Options', WIDTH,
               'Print Elevation Options: the render quality and fitted or to-scale printing.')
    groups(d, [('Print Quality', [(text, 200 + i) for i, text in enumerate(QUALITIES)]),
               ('Print Options', [('Fit To Page', 300), ('Print To Scale', 301)])])
    return d


def export_options():
    d = Dialog('EXPORT_3D_ELEV', 'Export 3D Elevation Options', WIDTH,
               'Export 3D Elevation Options: the picture file format and the render quality.')
    formats = ['BMP (Windows Bitmap)', 'JPEG', 'PNG (Portable Network Graphics)', 'TIFF']
    groups(d, [('Export Format', [(text, 100 + i) for i, text in enumerate(formats)]),
               ('Export Quality', [('Current Rendered Image', 200)] +
                [(text, 201 + i) for i, text in enumerate(QUALITIES)])])
    return d


def main():
    lines = ['// Drawn by tools/elevation_output_dialogs.py; do not edit. Texts are English; the',
             '// procedures localise them.',
             '#include <windows.h>',
             '']
    for d in (print_options(), export_options()):
        lines += d.lines()
    with open(OUT, 'w', newline='\n') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
