#!/usr/bin/env python3
"""Writes src/exchange/addon_dialogs.rc: the About lists of the installed add-ons (2010) and of the
product providers (2019), and the add-on launcher LAUNCH_ZAPKIT, on the grid and with the helpers
of the settings dialogs, so that they look like the program's other dialogs.

The two About dialogs put their list on the left and the selected row's details on the right; the
web lines are plain statics (no notify style) so that the dialog itself sees the pointer over them.
The launcher's client area holds the list the procedure makes (10 pixels in, 40 more below) and
its two buttons under it."""
import os

from settings_dialogs import BUTTON_H, BUTTON_W, GAP, MARGIN, Dialog, q

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'src', 'exchange', 'addon_dialogs.rc')

LIST_W = 104
DETAIL_X = MARGIN + LIST_W + 8


def list_and_heading(d, width, list_h):
    """The list on the left; the selected row's name line (11) and web line (12) on the right."""
    detail_w = width - DETAIL_X - MARGIN
    d.add(f'LISTBOX         10, {MARGIN}, {MARGIN}, {LIST_W}, {list_h}, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP')
    d.add(f'LTEXT           "", 11, {DETAIL_X}, {MARGIN}, {detail_w}, 12, SS_NOPREFIX')
    d.add(f'LTEXT           "", 12, {DETAIL_X}, {MARGIN + 16}, {detail_w}, 9, SS_NOPREFIX')
    return detail_w


def about_addons():
    width = 320
    d = Dialog('2010', 'About Zapkits', width, 'About Zapkits: the installed add-ons in RefID order with the '
               'selected one\'s version, publisher and description.')
    detail_w = list_and_heading(d, width, 132)
    d.group('Description', DETAIL_X, MARGIN + 30, detail_w, 102)
    d.add(f'LTEXT           "", 13, {DETAIL_X + 7}, {MARGIN + 42}, {detail_w - 14}, 84, SS_NOPREFIX')
    y = MARGIN + 132 + 8
    d.add(f'LTEXT           {q("Visit the Zapkit Store")}, 15, {MARGIN}, {y + 3}, 150, 9')
    d.label('Exchange version:', DETAIL_X, y + 1, 70)
    d.add(f'LTEXT           "", 16, {DETAIL_X + 74}, {y + 3}, 40, 9')
    d.button('OK', 'IDOK', width - MARGIN - BUTTON_W, y, default=True)
    d.height = y + BUTTON_H + MARGIN
    return d


def about_providers():
    width = 320
    d = Dialog('2019', 'About Quarn Product Providers', width, 'About Quarn Product Providers: the providers '
               'with their web address, logo, address and telephone lines and description.')
    detail_w = list_and_heading(d, width, 150)
    logo_w, logo_h = 80, 44
    d.add(f'CONTROL         "", 14, "Button", BS_OWNERDRAW | WS_DISABLED, {width - MARGIN - logo_w}, '
          f'{MARGIN + 30}, {logo_w}, {logo_h}')
    lines_w = detail_w - logo_w - GAP
    for i in range(7):
        d.add(f'LTEXT           "", {15 + i}, {DETAIL_X}, {MARGIN + 30 + i * 10}, {lines_w}, 9, SS_NOPREFIX')
    top = MARGIN + 30 + 7 * 10 + 6
    d.group('Description', DETAIL_X, top, detail_w, MARGIN + 150 - top)
    d.add(f'LTEXT           "", 22, {DETAIL_X + 7}, {top + 12}, {detail_w - 14}, {MARGIN + 150 - top - 19}, '
          f'SS_NOPREFIX')
    y = MARGIN + 150 + 8
    d.button('OK', 'IDOK', width - MARGIN - BUTTON_W, y, default=True)
    d.height = y + BUTTON_H + MARGIN
    return d


def launcher():
    # 330 x 200 units hold a list of four 450 x 70-pixel entries and its scroll bar.
    width, height = 330, 200
    d = Dialog('"LAUNCH_ZAPKIT"', 'Zapkit Launcher', width, 'Zapkit Launcher: the procedure makes the list of '
               'add-ons above the two buttons.')
    y = height - MARGIN - BUTTON_H
    right = width - MARGIN
    d.button('Launch...', 'IDOK', right - 2 * BUTTON_W - GAP, y, default=True)
    d.button('Cancel', 'IDCANCEL', right - BUTTON_W, y)
    d.height = height
    return d


def main():
    lines = ['// Drawn by tools/addon_dialogs.py; do not edit. Texts are English; the procedures',
             '// localise them.',
             '#include <windows.h>',
             '']
    for d in (about_addons(), about_providers(), launcher()):
        lines += d.lines()
    with open(OUT, 'w', newline='\n') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
