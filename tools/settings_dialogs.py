#!/usr/bin/env python3
"""Writes src/shell/settings_dialogs.rc: the dialogs that edit the design's settings (grid,
dimensions, ceiling heights, zooms, plan scale, camera and working elevations), the colour
dialogs, the tracing picture's dialog, the small tool option dialogs, the saved-view and plant
dialogs and the picture dialogs; and src/plan/dialogs/object_name_dialogs.rc, the dialogs the plan's
object menus open (an object's name, a workshop object's information).

Every dialog is laid out on one grid so that they look alike: a 7-unit margin, labels right-aligned
against their fields, fields 12 units high on 16-unit rows, group boxes with 7 units inside, and OK
and Cancel (50 x 14, 4 apart) at the bottom right. Sizes are dialog units of the 8-point shell font.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'src', 'shell', 'settings_dialogs.rc')
PLAN_OUT = os.path.join(HERE, '..', 'src', 'plan', 'dialogs', 'object_name_dialogs.rc')

MARGIN = 7
BUTTON_W, BUTTON_H = 50, 14
GAP = 4
ROW = 16           # one labelled field per row
FIELD_H = 12
CHECK_H = 10
GROUP_TOP = 12     # from a group box's top to its first row
GROUP_PAD = 7      # inside a group box, left, right and below the last row
FONT = 'FONT 8, "MS Shell Dlg", 400, 0, 1'
DIALOG_STYLE = 'STYLE DS_SETFONT | DS_SHELLFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU'
PAGE_STYLE = 'STYLE DS_SETFONT | DS_SHELLFONT | WS_CHILD | WS_DISABLED | WS_CAPTION'


def q(text):
    """A text as the resource compiler reads it: a double quote doubled."""
    return '"' + text.replace('"', '""') + '"'


class Dialog:
    def __init__(self, name, caption, width, comment, page=False):
        self.name, self.caption, self.width, self.comment, self.page = name, caption, width, comment, page
        self.controls = []
        self.height = 0

    def add(self, line):
        self.controls.append('    ' + line)

    def label(self, text, x, y, w, right=True, ident='-1', notify=False):
        kind = 'RTEXT          ' if right else 'LTEXT          '
        extra = ', SS_NOTIFY' if notify else ''
        self.add(f'{kind} {q(text)}, {ident}, {x}, {y + 2}, {w}, 8{extra}')

    def edit(self, ident, x, y, w, style='ES_AUTOHSCROLL'):
        self.add(f'EDITTEXT        {ident}, {x}, {y}, {w}, {FIELD_H}, {style} | WS_TABSTOP')

    def check(self, text, ident, x, y, w, style='AUTOCHECKBOX'):
        self.add(f'{style:<15} {q(text)}, {ident}, {x}, {y + 1}, {w}, {CHECK_H}, WS_TABSTOP')

    def radio(self, text, ident, x, y, w, first=False):
        group = ' | WS_GROUP' if first else ''
        self.add(f'CONTROL         {q(text)}, {ident}, "Button", BS_RADIOBUTTON | WS_TABSTOP{group}, '
                 f'{x}, {y + 1}, {w}, {CHECK_H}')

    def group(self, text, x, y, w, h):
        self.add(f'GROUPBOX        {q(text)}, -1, {x}, {y}, {w}, {h}')

    def button(self, text, ident, x, y, w=BUTTON_W, default=False):
        kind = 'DEFPUSHBUTTON  ' if default else 'PUSHBUTTON     '
        self.add(f'{kind} {q(text)}, {ident}, {x}, {y}, {w}, {BUTTON_H}, WS_TABSTOP')

    def swatch(self, ident, x, y, w, h):
        """A colour sample the procedure paints; a click on it opens the colour chooser."""
        self.add(f'CONTROL         "", {ident}, "Static", SS_NOTIFY | SS_WHITERECT, {x}, {y}, {w}, {h}')

    def button_group(self, title, y, buttons, add):
        """A group box across the dialog holding a column of radio buttons or check boxes, each
        (text, ident) placed by `add` (Dialog.radio or Dialog.check); returns the group's height."""
        inner = self.width - 2 * MARGIN
        h = GROUP_TOP + len(buttons) * 14 - 4 + GROUP_PAD
        self.group(title, MARGIN, y, inner, h)
        for i, (text, ident) in enumerate(buttons):
            add(self, text, ident, MARGIN + GROUP_PAD, y + GROUP_TOP + i * 14, inner - 2 * GROUP_PAD, i == 0)
        return h

    def ok_cancel(self, y, left_buttons=()):
        """OK and Cancel at the right of the row at y, other buttons from the left margin."""
        right = self.width - MARGIN
        self.button('OK', 'IDOK', right - 2 * BUTTON_W - GAP, y, default=True)
        self.button('Cancel', 'IDCANCEL', right - BUTTON_W, y)
        x = MARGIN
        for text, ident, w in left_buttons:
            self.button(text, ident, x, y, w)
            x += w + GAP
        self.height = y + BUTTON_H + MARGIN

    def lines(self):
        head = [f'// {self.comment}',
                f'{self.name} DIALOGEX 0, 0, {self.width}, {self.height}',
                PAGE_STYLE if self.page else DIALOG_STYLE,
                f'CAPTION {q(self.caption)}',
                FONT,
                'BEGIN']
        return head + self.controls + ['END', '']


def single_field(name, caption, comment, label, ident, label_w=60, field_w=60, unit=None, spin=False,
                 note=None):
    """A dialog of one labelled field (with a unit, a spin bar or a note after it) and OK, Cancel."""
    after = (4 + 8 if unit else 0) + (10 if spin else 0) + (4 + 40 if note else 0)
    width = max(MARGIN + label_w + 4 + field_w + after + MARGIN, 2 * BUTTON_W + GAP + 2 * MARGIN + 40)
    d = Dialog(name, caption, width, comment)
    y = MARGIN + 4
    d.label(label, MARGIN, y, label_w)
    x = MARGIN + label_w + 4
    if not after:
        # A field alone on its row ends where Cancel ends.
        field_w = width - MARGIN - x
    d.edit(ident, x, y, field_w, 'ES_AUTOHSCROLL' if not spin else 'ES_NUMBER | ES_AUTOHSCROLL')
    x += field_w
    if spin:
        d.add(f'SCROLLBAR       IDC_NUMBER_SPIN, {x}, {y}, 10, {FIELD_H}, SBS_VERT')
        x += 10
    if unit:
        d.label(unit, x + 4, y, 8, right=False)
        x += 12
    if note:
        d.label(note, x + 4, y, 40, right=False)
    d.ok_cancel(y + FIELD_H + 12)
    return d


def grid_pages():
    width = 212
    inner = width - 2 * MARGIN
    spacing = Dialog('IDD_GRID_SPACING', 'Grid Spacing', width, 'Page 1 of "Grid Properties": the spacing '
                     'of the drawn grid and of the snap grid.', page=True)
    y = MARGIN
    label_w, field_w = 50, 70
    for title, h_id, v_id in (('Grid Dots/Lines', 'IDC_GRID_DOTS_H', 'IDC_GRID_DOTS_V'),
                              ('Snap Grid', 'IDC_SNAP_GRID_H', 'IDC_SNAP_GRID_V')):
        h = GROUP_TOP + 2 * ROW - 4 + GROUP_PAD
        spacing.group(title, MARGIN, y, inner, h)
        for row, (text, ident) in enumerate((('Horizontal:', h_id), ('Vertical:', v_id))):
            ry = y + GROUP_TOP + row * ROW
            spacing.label(text, MARGIN + GROUP_PAD, ry, label_w)
            spacing.edit(ident, MARGIN + GROUP_PAD + label_w + 4, ry, field_w)
        y += h + 6
    spacing.check('Show Minor Grid Lines', 'IDC_SHOW_MINOR_GRID_LINES', MARGIN + GROUP_PAD, y, 120)
    spacing.height = y + CHECK_H + MARGIN + 4

    style = Dialog('IDD_GRID_STYLE', 'Grid Style', width, 'Page 2 of "Grid Properties": dots or lines, '
                   'with a preview.', page=True)
    group_h = spacing.height - 2 * MARGIN
    style.group('Style', MARGIN, MARGIN, 80, group_h)
    style.radio('Grid Dots', 'IDC_GRID_STYLE_DOTS', MARGIN + GROUP_PAD, MARGIN + GROUP_TOP, 64, first=True)
    style.radio('Grid Lines', 'IDC_GRID_STYLE_LINES', MARGIN + GROUP_PAD, MARGIN + GROUP_TOP + 14, 64)
    preview_x = MARGIN + 80 + 6
    style.group('Preview', preview_x, MARGIN, width - MARGIN - preview_x, group_h)
    style.add(f'CONTROL         "", IDC_GRID_STYLE_PREVIEW, "Button", BS_OWNERDRAW | WS_DISABLED, '
              f'{preview_x + GROUP_PAD}, {MARGIN + GROUP_TOP}, {width - MARGIN - preview_x - 2 * GROUP_PAD}, '
              f'{group_h - GROUP_TOP - GROUP_PAD}')
    style.height = spacing.height
    return [spacing, style]


ARROW_NAMES = ['Filled Arrow', 'Open Arrow', 'Line Arrow', 'Slash', 'Backslash', 'Dot', 'Circle']


def dimension_properties():
    width = 196
    d = Dialog('IDD_DIMENSION_PROPERTIES', 'Dimension Properties', width,
               'Dimension Properties: colour, arrow style (beside the pictures of "ARROWS") and font.')
    inner = width - 2 * MARGIN
    y = MARGIN
    d.group('Color', MARGIN, y, inner, GROUP_TOP + 14 + GROUP_PAD - 2)
    d.label('Dimension Color:', MARGIN + GROUP_PAD, y + GROUP_TOP, 60, right=False)
    d.swatch('IDC_DIMENSION_COLOUR', MARGIN + GROUP_PAD + 64, y + GROUP_TOP, 40, 12)
    d.label('(click to change)', MARGIN + GROUP_PAD + 110, y + GROUP_TOP, 66, right=False)
    y += GROUP_TOP + 14 + GROUP_PAD - 2 + 6
    # The procedure moves each button onto its picture's row, whose height is in pixels.
    rows_h = 7 * 15
    d.group('Arrow Style', MARGIN, y, inner, GROUP_TOP + rows_h + GROUP_PAD)
    for i, name in enumerate(ARROW_NAMES):
        d.radio(name, f'IDC_ARROW_FIRST + {i}', MARGIN + GROUP_PAD, y + GROUP_TOP + i * 15, 80, first=i == 0)
    d.add(f'CONTROL         "", IDC_ARROW_PICTURES, "Static", SS_WHITERECT, {MARGIN + GROUP_PAD + 96}, '
          f'{y + GROUP_TOP}, {inner - 2 * GROUP_PAD - 96}, {rows_h}')
    y += GROUP_TOP + rows_h + GROUP_PAD + 8
    d.ok_cancel(y, [('&Font...', 'IDC_DIMENSION_FONT', BUTTON_W)])
    return d


def labelled_fields(name, caption, comment, rows, label_w=60, field_w=70):
    """Rows of labelled length fields."""
    width = MARGIN + label_w + 4 + field_w + MARGIN
    width = max(width, 2 * BUTTON_W + GAP + 2 * MARGIN + 40)
    d = Dialog(name, caption, width, comment)
    y = MARGIN + 4
    for text, ident in rows:
        d.label(text, MARGIN, y, label_w)
        d.edit(ident, MARGIN + label_w + 4, y, width - 2 * MARGIN - label_w - 4)
        y += ROW
    d.ok_cancel(y + 8)
    return d


def plan_scale(name, metric):
    labels = ['1 : 100', '1 : 50', '1 : 20', '1 : 10'] if metric else \
        ['1/8" = 1\'', '1/4" = 1\'', '1/3" = 1\'', '1/2" = 1\'']
    width = 2 * BUTTON_W + GAP + 2 * MARGIN + 40
    d = Dialog(name, 'Plan Scale', width, f'Plan Scale of {"metric" if metric else "imperial"} designs.')
    h = d.button_group('Scale', MARGIN, [(text, f'IDC_PLAN_SCALE_FIRST + {i}') for i, text in enumerate(labels)],
                       lambda d, text, ident, x, y, w, first: d.radio(text, ident, x, y, w, first))
    d.ok_cancel(MARGIN + h + 8)
    return d


def set_elevation():
    width = 270
    d = Dialog('IDD_SET_ELEVATION', 'Set Elevation', width,
               'Set Elevation: a typed elevation or one detected under the selection.')
    y = MARGIN + 4
    d.label('Elevation:', MARGIN, y, 40)
    d.edit('IDC_LENGTH_FIELD', MARGIN + 44, y, 70)
    # Three states, which the procedure sets itself: checked, clear and "some of them".
    d.add(f'CONTROL         "Float Above Topography", IDC_FLOAT_ABOVE_TOPOGRAPHY, "Button", BS_3STATE | '
          f'WS_TABSTOP, {MARGIN + 44 + 70 + 12}, {y + 1}, 110, {CHECK_H}')
    y += ROW + 4
    d.label('Additional Detected Elevations:', MARGIN, y - 2, 160, right=False, ident='IDC_DETECTED_LABEL')
    y += 10
    d.add(f'CONTROL         "", IDC_DETECTED_LIST, "SysListView32", LVS_REPORT | LVS_SINGLESEL | '
          f'LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER | WS_BORDER | WS_TABSTOP, {MARGIN}, {y}, '
          f'{width - 2 * MARGIN}, 72')
    d.ok_cancel(y + 72 + 8)
    return d


def roof_tool(name, caption, sides):
    width = 2 * BUTTON_W + GAP + 2 * MARGIN + 40
    d = Dialog(name, caption, width, f'{caption}: the soffits the tool builds.')
    inner = width - 2 * MARGIN
    boxes = [('Base Soffit', 'IDC_BASE_SOFFIT')]
    if sides:
        boxes += [('Left Soffit', 'IDC_LEFT_SOFFIT'), ('Right Soffit', 'IDC_RIGHT_SOFFIT')]
    boxes.append(('No Soffit', 'IDC_NO_SOFFIT'))
    h = d.button_group('Soffits', MARGIN, boxes,
                       lambda d, text, ident, x, y, w, first: d.check(text, ident, x, y, w))
    y = MARGIN + h + 8
    d.label('Soffit Depth:', MARGIN, y, 50)
    d.edit('IDC_LENGTH_FIELD', MARGIN + 54, y, inner - 54)
    d.ok_cancel(y + FIELD_H + 12)
    return d


def image_trace():
    width = 300
    d = Dialog('IMAGETRACE', 'Drevel Properties', width,
               'Drevel Properties: the picture traced under the plan, shown or hidden, and its size.')
    inner = width - 2 * MARGIN
    y = MARGIN
    d.group('Image', MARGIN, y, inner, GROUP_TOP + 2 * ROW - 4 + GROUP_PAD)
    d.edit('IDC_TRACE_PATH', MARGIN + GROUP_PAD, y + GROUP_TOP, inner - 2 * GROUP_PAD - BUTTON_W - 6,
           'ES_AUTOHSCROLL | ES_READONLY')
    d.button('Set &Image...', 'IDC_TRACE_SET_IMAGE', width - MARGIN - GROUP_PAD - BUTTON_W, y + GROUP_TOP - 1)
    d.check('Image &Visible', 'IDC_TRACE_VISIBLE', MARGIN + GROUP_PAD, y + GROUP_TOP + ROW, 80)
    y += GROUP_TOP + 2 * ROW - 4 + GROUP_PAD + 6
    sizing_w = 150
    label_w, field_w = 44, 56
    sizing_h = GROUP_TOP + 14 + 2 * ROW + 14 + 2 * ROW + BUTTON_H + 2
    d.group('Sizing', MARGIN, y, sizing_w, sizing_h)
    ry = y + GROUP_TOP
    d.radio('&Percentage', 'IDC_TRACE_BY_PERCENT', MARGIN + GROUP_PAD, ry, 80, first=True)
    ry += 14
    for text, ident in (('Horizontal:', 'IDC_TRACE_PERCENT_H'), ('Vertical:', 'IDC_TRACE_PERCENT_V')):
        d.label(text, MARGIN + GROUP_PAD, ry, label_w)
        d.edit(ident, MARGIN + GROUP_PAD + label_w + 4, ry, field_w)
        d.label('%', MARGIN + GROUP_PAD + label_w + 4 + field_w + 3, ry, 10, right=False)
        ry += ROW
    d.radio('&Dimensions', 'IDC_TRACE_BY_SIZE', MARGIN + GROUP_PAD, ry, 80)
    ry += 14
    for text, ident in (('Width:', 'IDC_TRACE_WIDTH'), ('Height:', 'IDC_TRACE_HEIGHT')):
        d.label(text, MARGIN + GROUP_PAD, ry, label_w)
        d.edit(ident, MARGIN + GROUP_PAD + label_w + 4, ry, field_w)
        ry += ROW
    d.button('&Original Size', 'IDC_TRACE_ORIGINAL_SIZE', MARGIN + GROUP_PAD + label_w + 4, ry - 1, field_w)
    preview_x = MARGIN + sizing_w + 6
    d.group('Preview', preview_x, y, width - MARGIN - preview_x, sizing_h)
    d.add(f'CONTROL         "", IDC_TRACE_PREVIEW, "Static", SS_BLACKFRAME, {preview_x + GROUP_PAD}, '
          f'{y + GROUP_TOP}, {width - MARGIN - preview_x - 2 * GROUP_PAD}, {sizing_h - GROUP_TOP - GROUP_PAD}')
    d.ok_cancel(y + sizing_h + 8)
    return d


def theme_colours():
    width = 2 * MARGIN + 64 + GAP + BUTTON_W + 16 + 2 * BUTTON_W + GAP
    d = Dialog('SCREEN_THEMES', 'Theme Color', width,
               'Theme Color: the two ends of the program\'s colour blend and the selected tool\'s colour.')
    inner = width - 2 * MARGIN
    label_w, swatch_w = 50, 40
    y = MARGIN
    blends_h = GROUP_TOP + 2 * ROW - 2 + GROUP_PAD
    d.group('Color Blends', MARGIN, y, inner, blends_h)
    for row, (text, ident, note) in enumerate((('Start Color:', 'IDC_THEME_START', '(light)'),
                                               ('End Color:', 'IDC_THEME_END', '(dark)'))):
        ry = y + GROUP_TOP + row * ROW
        d.label(text, MARGIN + GROUP_PAD, ry, label_w)
        d.swatch(ident, MARGIN + GROUP_PAD + label_w + 4, ry, swatch_w, 14)
        d.label(note, MARGIN + GROUP_PAD + label_w + 4 + swatch_w + 6, ry, 40, right=False)
    y += blends_h + 6
    tool_h = GROUP_TOP + ROW - 2 + GROUP_PAD
    d.group('Tool Selection Color', MARGIN, y, inner, tool_h)
    d.label('Color:', MARGIN + GROUP_PAD, y + GROUP_TOP, label_w)
    d.swatch('IDC_THEME_TOOL', MARGIN + GROUP_PAD + label_w + 4, y + GROUP_TOP, swatch_w, 14)
    y += tool_h + 8
    d.ok_cancel(y, [('&Restore Default', 'IDC_THEME_RESTORE', 64), ('&Preview', 'IDC_THEME_PREVIEW', BUTTON_W)])
    return d


SCREEN_COLOUR_LABELS = [
    'Foundation Plan Color', 'Floor Plan Color', 'Electrical Plan Color', 'Plumbing Plan Color',
    'Roofing Plan Color', 'HVAC Plan Color', 'Deck Plan Color', 'Landscape Plan Color', 'Detail Plan Color',
    'Interior Fill Color', 'Inactive Floor Color', 'Plan Background Color', 'Topography Line Color',
    'Trensa Color', 'Wireframe Background Color', 'Framing Plan Color', 'Grid Line Color',
    'Minor Grid Line Color']


def screen_colours():
    column_w = 150
    swatch_w, swatch_h = 30, 12
    width = 2 * MARGIN + 2 * column_w + 6
    d = Dialog('SCREEN_COLORS', 'Screen Colors', width,
               'Screen Colors: the colours the open design draws its plans, grids and views in; a click '
               'on a swatch or its name picks a colour.')
    rows = 9
    group_h = GROUP_TOP + rows * ROW - 4 + GROUP_PAD
    for column, title in enumerate(('Plans', 'Views and Grids')):
        x = MARGIN + column * (column_w + 6)
        d.group(title, x, MARGIN, column_w, group_h)
        for row in range(rows):
            n = column * rows + row
            ry = MARGIN + GROUP_TOP + row * ROW
            d.swatch(f'IDC_SCREEN_SWATCH_FIRST + {n}', x + GROUP_PAD, ry, swatch_w, swatch_h)
            d.label(SCREEN_COLOUR_LABELS[n], x + GROUP_PAD + swatch_w + 6, ry, column_w - 2 * GROUP_PAD - swatch_w - 6,
                    right=False, ident=f'IDC_SCREEN_LABEL_FIRST + {n}', notify=True)
    d.ok_cancel(MARGIN + group_h + 8, [('&Reset Colors', 'IDC_SCREEN_RESET', 56)])
    return d


def spin_years(name, caption, comment, label, note=None):
    """A number of years typed or stepped with the spin bar beside it, and a note under it."""
    label_w, field_w = 50, 36
    width = 2 * BUTTON_W + GAP + 2 * MARGIN + 40
    d = Dialog(name, caption, width, comment)
    y = MARGIN + 4
    d.label(label, MARGIN, y, label_w)
    x = MARGIN + label_w + 4
    d.edit('IDC_NUMBER_FIELD', x, y, field_w, 'ES_NUMBER | ES_AUTOHSCROLL')
    d.add(f'SCROLLBAR       IDC_NUMBER_SPIN, {x + field_w}, {y}, 10, {FIELD_H}, SBS_VERT')
    d.label('Years', x + field_w + 14, y, 30, right=False)
    if note:
        y += ROW - 2
        d.label(note, x, y, width - MARGIN - x, right=False)
    d.ok_cancel(y + FIELD_H + 12)
    return d


def organiser(name, caption, comment, order, rename, delete):
    """A list of named entries in their order, the up and down arrows that move the selected ones,
    and the buttons that rename and delete them; Close (IDOK) ends it."""
    list_w, list_h = 140, 112
    width = MARGIN + list_w + 10 + 8 + 64 + MARGIN
    d = Dialog(name, caption, width, comment)
    y = MARGIN
    d.label(order, MARGIN, y - 2, list_w, right=False)
    y += 10
    d.add(f'LISTBOX         IDC_ORGANISER_LIST, {MARGIN}, {y}, {list_w}, {list_h}, '
          f'LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP')
    d.add(f'SCROLLBAR       IDC_ORGANISER_ARROWS, {MARGIN + list_w + 2}, {y}, 10, 24, SBS_VERT')
    bx = MARGIN + list_w + 10 + 8
    d.button(rename, 'IDC_ORGANISER_RENAME', bx, y, 64)
    d.button(delete, 'IDC_ORGANISER_DELETE', bx, y + BUTTON_H + GAP, 64)
    d.add(f'DEFPUSHBUTTON   "Close", IDOK, {bx}, {y + list_h - BUTTON_H}, 64, {BUTTON_H}, WS_TABSTOP')
    d.height = y + list_h + MARGIN
    return d


def vistalux_properties():
    d = labelled_fields('IDD_VISTALUX_PROPERTIES', 'Vistalux Properties',
                        'Vistalux Properties: the width and height of a picture standing in the design, '
                        'and whether it is turned over.',
                        [('Width:', 'IDC_VISTALUX_WIDTH'), ('Height:', 'IDC_VISTALUX_HEIGHT')],
                        label_w=30, field_w=90)
    # The check box goes between the fields and OK and Cancel, which move down under it.
    d.controls = d.controls[:-2]
    y = MARGIN + 4 + 2 * ROW
    d.check('Flip Image Horizontal', 'IDC_VISTALUX_FLIP', MARGIN + 34, y, 100)
    d.ok_cancel(y + CHECK_H + 12)
    return d


def vistalux_info():
    width = 260
    d = Dialog('IDD_VISTALUX_INFO', 'Vistalux Info', width,
               'Vistalux Info: the picture file of the selected Vistalux image, and the way to another.')
    inner = width - 2 * MARGIN
    y = MARGIN
    d.label('Image File:', MARGIN, y, inner, right=False)
    y += 11
    d.add(f'CONTROL         "", IDC_VISTALUX_PATH, "Static", SS_LEFT | SS_PATHELLIPSIS | SS_SUNKEN, '
          f'{MARGIN}, {y}, {inner}, {FIELD_H}')
    y += FIELD_H + 10
    right = width - MARGIN
    d.button('&Set Image...', 'IDOK', right - 2 * BUTTON_W - GAP, y, default=True)
    d.button('Cancel', 'IDCANCEL', right - BUTTON_W, y)
    d.height = y + BUTTON_H + MARGIN
    return d


def picture_window():
    """The window of a picture (the hardiness-zone maps): no caption and no controls; the procedure
    sizes it to the picture's 506 x 356 pixels and paints it."""
    d = Dialog('IDD_PICTURE', '', 300, 'The picture window of the hardiness-zone maps; a click closes it.')
    d.height = 200
    lines = d.lines()
    lines[2] = 'STYLE DS_SETFONT | DS_SHELLFONT | DS_MODALFRAME | WS_POPUP | WS_BORDER'
    lines.pop(3)  # no caption
    d.lines = lambda: lines
    return d


PLANT_DETAIL_ROWS = [
    # (label, field) in two columns
    [('Common Name:', 'IDC_PLANT_COMMON_NAME'), ('Botanical Name:', 'IDC_PLANT_BOTANICAL_NAME'),
     ('Age Planted:', 'IDC_PLANT_AGE_PLANTED'), ('Current Height:', 'IDC_PLANT_CURRENT_HEIGHT'),
     ('Mature Height:', 'IDC_PLANT_MATURE_HEIGHT'), ('Zones:', 'IDC_PLANT_ZONES'),
     ('Temperature:', 'IDC_PLANT_TEMPERATURE'), ('Sun Light:', 'IDC_PLANT_SUN_LIGHT'),
     ('Water:', 'IDC_PLANT_WATER'), ('Soil:', 'IDC_PLANT_SOIL'), ('Propagation:', 'IDC_PLANT_PROPAGATION')],
    [('Flower Color:', 'IDC_PLANT_FLOWER_COLOR'), ('Plant Texture:', 'IDC_PLANT_TEXTURE'),
     ('Fruit Type:', 'IDC_PLANT_FRUIT_TYPE'), ('Foliage Change:', 'IDC_PLANT_FOLIAGE_CHANGE'),
     ('Usage:', 'IDC_PLANT_USAGE'), ('Foliage Type:', 'IDC_PLANT_FOLIAGE_TYPE'),
     ('Plant Shape:', 'IDC_PLANT_SHAPE')],
]


def plant_details():
    """One plant's details, read only: two columns of labelled fields and Close."""
    label_w, field_w = 56, 110
    column_w = label_w + 4 + field_w
    width = 2 * MARGIN + 2 * column_w + 12
    d = Dialog('IDD_PLANT_DETAILS', 'Plant Details', width, 'Plant Details: what the plant library says of '
               'one plant, and its age and height in the design; nothing can be changed.')
    bottom = 0
    for column, rows in enumerate(PLANT_DETAIL_ROWS):
        x = MARGIN + column * (column_w + 12)
        y = MARGIN + 4
        for text, ident in rows:
            d.label(text, x, y, label_w)
            d.edit(ident, x + label_w + 4, y, field_w, 'ES_AUTOHSCROLL | ES_READONLY')
            y += ROW
        bottom = max(bottom, y)
    d.add(f'DEFPUSHBUTTON   "Close", IDCANCEL, {width - MARGIN - BUTTON_W}, {bottom + 8}, {BUTTON_W}, {BUTTON_H}, '
          'WS_TABSTOP')
    d.height = bottom + 8 + BUTTON_H + MARGIN
    return d


def plant_fill():
    """Where the plant fill tool plants (over the area, along the outline) and how far apart."""
    width = 200
    d = Dialog('IDD_PLANT_FILL', 'Plant Fill', width, 'Plant Fill: plants over the area of a closed outline '
               'and along its edges, at a spacing of at least one inch.')
    y = MARGIN
    d.check('Fill Area With Plants', 'IDC_PLANT_FILL_AREA', MARGIN, y, 120)
    y += 14
    d.check('Perimeter Plants', 'IDC_PLANT_FILL_PERIMETER', MARGIN, y, 120)
    y += 18
    d.label('Plant Spacing:', MARGIN, y, 50)
    d.edit('IDC_PLANT_FILL_SPACING', MARGIN + 54, y, 80)
    y += ROW + 2
    d.label("(Note:  Press 'ESC' key to interrupt)", MARGIN, y, width - 2 * MARGIN, right=False)
    d.ok_cancel(y + 8 + 10)
    return d


def plan_dialogs():
    d = single_field('IDD_OBJECT_NAME', 'Object Name',
                     'Object Name: the name of a custom door, window, accessory, workshop object or fixture; '
                     'the procedure captions it by the kind.', 'Name:', 'IDC_OBJECT_NAME', label_w=24, field_w=150)
    width = 250
    info = Dialog('IDD_OBJECT_INFORMATION', 'Vextor Object Information', width,
                  'Vextor Object Information: the name of an object made in the workshop and the '
                  'description of its energy efficiency.')
    inner = width - 2 * MARGIN
    y = MARGIN + 4
    info.label('Object Name:', MARGIN, y, 50)
    info.edit('IDC_OBJECT_NAME', MARGIN + 54, y, inner - 54)
    y += ROW + 2
    info.label('Energy Efficiency Description:', MARGIN, y, inner, right=False)
    y += 11
    info.edit('IDC_OBJECT_DESCRIPTION', MARGIN, y, inner,
              'ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL')
    # EDITTEXT is FIELD_H high: a description needs several lines.
    info.controls[-1] = info.controls[-1].replace(f', {inner}, {FIELD_H},', f', {inner}, 64,')
    info.ok_cancel(y + 64 + 10)
    return [d, info, plant_details(), plant_fill()]


FLORISK_GROUPS = [
    # (title, first box id, names, columns), the boxes numbered on from the first
    ('Hardiness Zones', 5, [f'Zone {n}' for n in range(1, 11)], 2),
    ('Sun Light', 15, ['Minimal', 'Average', 'Moderate', 'Excessive'], 1),
    ('Soil', 19, ['Sandy', 'Sandy Loam', 'Loam', 'Silty Loam', 'Clay Loam', 'Clay', 'Alkaline', 'Acidic'], 2),
    ('Water', 27, ['Minimal', 'Average', 'Moderate', 'Excessive'], 1),
    ('Propagation', 31, ['Winter', 'Spring', 'Summer', 'Autumn'], 1),
]


def florisk():
    """The plant filter: a group of check boxes for each quality, each with its "View All"."""
    width = 2 * MARGIN + 3 * 84 + 2 * 6
    d = Dialog('IDD_FLORISK', 'Florisk...', width, 'Florisk: which plants the plant library shows, by '
               'hardiness zone, sun light, soil, water and propagation.')
    box_row = 12

    def group(index, x, y, w, rows, tall_rows=None):
        """`rows` boxes a column, in a group as tall as `tall_rows` rows (its neighbour's)."""
        title, first, names, columns = FLORISK_GROUPS[index]
        tall_rows = tall_rows or rows
        h = GROUP_TOP + tall_rows * box_row + 4 + BUTTON_H + GROUP_PAD
        d.group(title, x, y, w, h)
        col_w = (w - 2 * GROUP_PAD) // columns
        for i, name in enumerate(names):
            col, row = divmod(i, rows)
            d.check(name, str(first + i), x + GROUP_PAD + col * col_w, y + GROUP_TOP + row * box_row, col_w - 2,
                    style='CHECKBOX')
        d.button('View All', f'IDC_FLORISK_VIEW_ALL + {index}', x + w - GROUP_PAD - BUTTON_W,
                 y + GROUP_TOP + tall_rows * box_row + 4)
        return h

    y = MARGIN
    h = group(0, MARGIN, y, 126, 5)
    group(2, MARGIN + 126 + 6, y, width - 2 * MARGIN - 126 - 6, 4, tall_rows=5)
    y += h + 6
    for i, index in enumerate((1, 3, 4)):
        h = group(index, MARGIN + i * (84 + 6), y, 84, 4)
    d.ok_cancel(y + h + 8)
    return d


def lighting():
    """The sun and the ambient light. The two sun pictures are drawn by the procedure into the
    owner-drawn statics, which it moves onto their pixel places; the group boxes leave them room
    (128 x 119 pixels from (26, 55), 117 x 119 from (180, 55), at 1.5 x 1.625 pixels a unit)."""
    width = 360
    d = Dialog('IDD_LIGHTING', '3D Lighting', width,
               '3D Lighting: the direction, height, brightness and shadows of the sun, and the ambient light.')
    d.check('Sunlight On', 'IDC_SUNLIGHT_ON', MARGIN, MARGIN, 80)
    top, h = 20, 132
    bar_y = top + h - 30

    def readout(ident, x, y, w):
        d.add(f'CTEXT           "", {ident}, {x}, {y}, {w}, 8')

    d.group('Direction', MARGIN, top, 106, h)
    d.add(f'CONTROL         "", IDC_SUN_DIRECTION_PICTURE, "Static", SS_OWNERDRAW, 17, 34, 86, 74')
    d.add(f'SCROLLBAR       IDC_SUN_DIRECTION, {MARGIN + GROUP_PAD}, {bar_y}, 92, 10, SBS_HORZ | WS_TABSTOP')
    readout('IDC_SUN_DIRECTION_VALUE', MARGIN + GROUP_PAD, bar_y + 14, 92)
    d.group('Angle', 116, top, 92, h)
    d.add(f'CONTROL         "", IDC_SUN_ANGLE_PICTURE, "Static", SS_OWNERDRAW, 120, 34, 78, 74')
    d.add(f'SCROLLBAR       IDC_SUN_ANGLE, {116 + GROUP_PAD}, {bar_y}, 78, 10, SBS_HORZ | WS_TABSTOP')
    readout('IDC_SUN_ANGLE_VALUE', 116 + GROUP_PAD, bar_y + 14, 78)
    d.group('Brightness', 212, top, 48, h)
    d.label('Bright', 212, top + 10, 48, right=False)
    d.controls[-1] = d.controls[-1].replace('LTEXT          ', 'CTEXT          ')
    d.add(f'SCROLLBAR       IDC_SUN_BRIGHTNESS, 231, {top + 24}, 10, {h - 62}, SBS_VERT | WS_TABSTOP')
    d.label('Dim', 212, top + h - 38, 48, right=False)
    d.controls[-1] = d.controls[-1].replace('LTEXT          ', 'CTEXT          ')
    readout('IDC_SUN_BRIGHTNESS_VALUE', 212 + GROUP_PAD, bar_y + 14, 34)
    x = 264
    w = width - MARGIN - x
    d.group('Sun Shadow', x, top, w, h)
    d.check('Optimal Quality', 'IDC_SHADOW_OPTIMAL', x + GROUP_PAD, top + GROUP_TOP, w - 2 * GROUP_PAD)
    inner = w - 2 * GROUP_PAD
    d.add(f'LTEXT           "Low", IDC_SHADOW_LABEL_FIRST, {x + GROUP_PAD}, {top + 40}, {inner // 2}, 8')
    d.add(f'RTEXT           "Best", IDC_SHADOW_LABEL_FIRST + 1, {x + GROUP_PAD + inner // 2}, {top + 40}, '
          f'{inner - inner // 2}, 8')
    d.add(f'LTEXT           "Quality", IDC_SHADOW_LABEL_FIRST + 2, {x + GROUP_PAD}, {top + 49}, {inner // 2}, 8')
    d.add(f'RTEXT           "Quality", IDC_SHADOW_LABEL_FIRST + 3, {x + GROUP_PAD + inner // 2}, {top + 49}, '
          f'{inner - inner // 2}, 8')
    d.add(f'SCROLLBAR       IDC_SHADOW_QUALITY, {x + GROUP_PAD}, {top + 60}, {inner}, 10, SBS_HORZ | WS_TABSTOP')
    readout('IDC_SHADOW_QUALITY_VALUE', x + GROUP_PAD, top + 74, inner)

    y = top + h + 6
    d.group('Ambient Light', MARGIN, y, width - 2 * MARGIN, 58)
    half = (width - 2 * MARGIN - 3 * GROUP_PAD) // 2
    for i, (title, low, high, ident) in enumerate((('Brightness', 'Dim', 'Bright', 'IDC_AMBIENT_BRIGHTNESS'),
                                                   ('Intensity', 'Low', 'High', 'IDC_AMBIENT_INTENSITY'))):
        gx = MARGIN + GROUP_PAD + i * (half + GROUP_PAD)
        d.group(title, gx, y + GROUP_TOP, half, 38)
        d.label(low, gx + GROUP_PAD, y + GROUP_TOP + 15, 24, right=False)
        d.add(f'SCROLLBAR       {ident}, {gx + GROUP_PAD + 26}, {y + GROUP_TOP + 16}, {half - 2 * GROUP_PAD - 54}, 10, '
              'SBS_HORZ | WS_TABSTOP')
        d.label(high, gx + half - GROUP_PAD - 24, y + GROUP_TOP + 15, 24)
    y += 58 + 6
    d.check('Adjust Background Brightness', 'IDC_ADJUST_BACKGROUND', MARGIN, y, 160)
    d.ok_cancel(y + CHECK_H + 8)
    return d


def trackbar(d, ident, x, y, w, h=14, vertical=False):
    orient = 'TBS_VERT | TBS_BOTH' if vertical else 'TBS_HORZ | TBS_BOTTOM'
    d.add(f'CONTROL         "", {ident}, "msctls_trackbar32", {orient} | TBS_AUTOTICKS | WS_TABSTOP, '
          f'{x}, {y}, {w}, {h}')


def slider_row(d, title, ident, x, y, w, low, high, low_id='-1', high_id='-1', title_id='-1'):
    """A titled slider with its two end labels under it; returns the row's height."""
    d.label(title, x, y, w, right=False, ident=title_id)
    trackbar(d, ident, x, y + 11, w)
    d.add(f'LTEXT           {q(low)}, {low_id}, {x}, {y + 27}, {w // 2}, 8')
    d.add(f'RTEXT           {q(high)}, {high_id}, {x + w // 2}, {y + 27}, {w - w // 2}, 8')
    return 40


def render_option_pages():
    """The pages of "Render Options" ("Photo Render Options" in the photo-realistic mode): what the
    3D view shows and how finely, and the photo render's outdoor effect."""
    width = 260
    inner = width - 2 * MARGIN
    nav = Dialog('PHOTO_RENDER_TAB_NAVIGATION_3D', 'Navigation and 3D', width,
                 'Navigation and 3D: navigation speed, camera angle, see-through opacity and the kinds shown in 3D.',
                 page=True)
    y = MARGIN
    half = (inner - GAP) // 2
    y += slider_row(nav, 'Navigation Speed', 'IDC_RENDER_NAVIGATION_SPEED', MARGIN, y, half, 'Slow', 'Fast')
    slider_row(nav, 'Camera Angle', 'IDC_RENDER_CAMERA_ANGLE', MARGIN + half + GAP, MARGIN, inner - half - GAP,
               'Narrow', 'Wide')
    slider_row(nav, 'Trensa Opacity', 'IDC_RENDER_TRENSA_OPACITY', MARGIN, y, half, 'Clear', 'Solid',
               'IDC_RENDER_TRENSA_LOW', 'IDC_RENDER_TRENSA_HIGH', 'IDC_RENDER_TRENSA_TITLE')
    y += 40 + 4
    kinds = ['Door Panels', '3D Objects', 'Plants', 'Roofs and Skylights', 'Materials', 'Topography',
             'Animated Background', 'Electrical Components', 'Plumbing Components', 'HVAC Components',
             'Lot Extensions']
    rows = (len(kinds) + 1) // 2
    h = GROUP_TOP + rows * 14 - 4 + GROUP_PAD
    nav.group('Show in 3D', MARGIN, y, inner, h)
    col = (inner - 2 * GROUP_PAD - GAP) // 2
    for i, text in enumerate(kinds):
        cx = MARGIN + GROUP_PAD + (i // rows) * (col + GAP)
        nav.check(text, f'IDC_RENDER_SHOW_FIRST + {i}', cx, y + GROUP_TOP + (i % rows) * 14, col)
    nav.height = y + h + MARGIN

    quality = Dialog('PHOTO_RENDER_TAB_OBJECT_QUALITY', 'Object Quality', width,
                     'Object Quality: how finely doors, windows, trim and 3D objects are built, 2 to 10.',
                     page=True)
    y = MARGIN
    for title, ident in (('Window and Door Quality', 'IDC_RENDER_OPENING_QUALITY'),
                         ('Window and Door Trim Quality', 'IDC_RENDER_OPENING_TRIM_QUALITY'),
                         ('Base and Crown Trim Quality', 'IDC_RENDER_TRIM_QUALITY'),
                         ('3D Object Quality', 'IDC_RENDER_OBJECT_QUALITY')):
        y += slider_row(quality, title, ident, MARGIN, y, inner, 'Faster', 'Smoother')
    quality.height = max(y + MARGIN - 4, nav.height)

    effects = Dialog('PHOTO_RENDER_TAB_EFFECTS', 'Effects', width,
                     'Effects: fog, ground fog or snow over the photo render, and its shadows and edges.',
                     page=True)
    label_w, field_w = 70, 80
    fx = MARGIN + label_w + 4
    y = MARGIN
    effects.label('Effect:', MARGIN, y, label_w)
    effects.add(f'COMBOBOX        IDC_EFFECT_KIND, {fx}, {y}, {field_w}, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP')
    y += ROW + 4
    effects.label('Fog Color:', MARGIN, y, label_w, ident='IDC_EFFECT_COLOUR_LABEL')
    effects.swatch('IDC_EFFECT_COLOUR', fx, y, 40, FIELD_H)
    y += ROW
    effects.label('Fog Distance:', MARGIN, y, label_w, ident='IDC_EFFECT_FIRST_LABEL')
    effects.edit('IDC_EFFECT_FIRST', fx, y, field_w)
    y += ROW
    effects.label('Fog Height:', MARGIN, y, label_w, ident='IDC_EFFECT_SECOND_LABEL')
    effects.edit('IDC_EFFECT_SECOND', fx, y, field_w)
    y += ROW
    effects.label('Fog Density:', MARGIN, y, label_w, ident='IDC_EFFECT_DENSITY_LABEL')
    trackbar(effects, 'IDC_EFFECT_DENSITY', fx - 4, y, inner - label_w)
    effects.add(f'LTEXT           "Light", IDC_EFFECT_DENSITY_LOW, {fx}, {y + 16}, 40, 8')
    effects.add(f'RTEXT           "Heavy", IDC_EFFECT_DENSITY_HIGH, {width - MARGIN - 40}, {y + 16}, 40, 8')
    y += ROW + 16
    effects.check('Use transparent shadows', 'IDC_TRANSPARENT_SHADOWS', MARGIN, y, inner)
    y += 14
    effects.check('Use enhanced anti-aliasing', 'IDC_ENHANCED_ANTIALIASING', MARGIN, y, inner)
    effects.height = max(y + CHECK_H + MARGIN, nav.height)
    nav.height = quality.height = effects.height = max(nav.height, quality.height, effects.height)
    return [nav, quality, effects]


def photo_lighting():
    """The photo render's lights: the sun, its intensity, and the extra scene light. The two sun
    pictures are drawn like those of "3D Lighting", on the same pixel places (128 x 119 pixels from
    (26, 55), 117 x 119 from (180, 55))."""
    width = 360
    d = Dialog('PHOTO_RENDER_LIGHTING', 'Photo 3D Lighting', width,
               'Photo 3D Lighting: the sun\'s direction, height and intensity, and the extra scene light.')
    d.check('Sunlight On', 'IDC_PHOTO_SUNLIGHT_ON', MARGIN, MARGIN, 80)
    top, h = 20, 132
    bar_y = top + h - 30

    def readout(ident, x, y, w):
        d.add(f'CTEXT           "", {ident}, {x}, {y}, {w}, 8')

    d.group('Direction', MARGIN, top, 106, h)
    d.add(f'CONTROL         "", IDC_PHOTO_DIRECTION_PICTURE, "Static", SS_OWNERDRAW, 17, 34, 86, 74')
    d.add(f'SCROLLBAR       IDC_PHOTO_SUN_DIRECTION, {MARGIN + GROUP_PAD}, {bar_y}, 92, 10, SBS_HORZ | WS_TABSTOP')
    readout('IDC_PHOTO_SUN_DIRECTION_VALUE', MARGIN + GROUP_PAD, bar_y + 14, 92)
    d.group('Angle', 116, top, 92, h)
    d.add(f'CONTROL         "", IDC_PHOTO_ANGLE_PICTURE, "Static", SS_OWNERDRAW, 120, 34, 78, 74')
    d.add(f'SCROLLBAR       IDC_PHOTO_SUN_ANGLE, {116 + GROUP_PAD}, {bar_y}, 78, 10, SBS_HORZ | WS_TABSTOP')
    readout('IDC_PHOTO_SUN_ANGLE_VALUE', 116 + GROUP_PAD, bar_y + 14, 78)
    x = 212
    w = width - MARGIN - x
    d.group('Sun Intensity', x, top, w, h)
    d.label('Bright', x, top + 10, w // 2, right=False)
    d.controls[-1] = d.controls[-1].replace('LTEXT          ', 'CTEXT          ')
    trackbar(d, 'IDC_PHOTO_SUN_INTENSITY', x + (w // 2 - 16) // 2, top + 22, 16, h - 56, vertical=True)
    d.label('Dim', x, top + h - 32, w // 2, right=False)
    d.controls[-1] = d.controls[-1].replace('LTEXT          ', 'CTEXT          ')
    d.check('Adjust Background Brightness', 'IDC_PHOTO_ADJUST_BACKGROUND', x + w // 2 - 4, top + GROUP_TOP + 8,
            w // 2 - GROUP_PAD + 4, style='AUTOCHECKBOX')
    d.controls[-1] = d.controls[-1].replace(f', {CHECK_H}, WS_TABSTOP', ', 30, BS_MULTILINE | BS_TOP | WS_TABSTOP')

    y = top + h + 6
    gh = GROUP_TOP + 14 + ROW + 40 - 4 + GROUP_PAD
    d.group('Scene Lighting', MARGIN, y, width - 2 * MARGIN, gh)
    gx = MARGIN + GROUP_PAD
    d.check('Use &extra scene lighting (recommended)', 'IDC_PHOTO_SCENE_LIGHT_ON', gx, y + GROUP_TOP, 200)
    d.label('Source:', gx, y + GROUP_TOP + 16, 40)
    d.add(f'COMBOBOX        IDC_PHOTO_SCENE_LIGHT_SOURCE, {gx + 44}, {y + GROUP_TOP + 16}, 80, 60, '
          'CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP')
    slider_row(d, 'Scene Light Intensity', 'IDC_PHOTO_SCENE_LIGHT_LEVEL', gx, y + GROUP_TOP + 16 + ROW,
               width - 2 * MARGIN - 2 * GROUP_PAD, 'Dim', 'Bright')
    y += gh + 6
    d.ok_cancel(y)
    return d


def palette_dialogs():
    return [
        organiser('IDD_PALETTES', 'Palettes', 'Palettes: the design\'s material palettes in their order, to move, '
                  'rename and delete; one always remains.', 'Palette Order:', '&Rename Palette', '&Delete Palette'),
        single_field('IDD_PALETTE_NAME', 'Palette Name', 'Palette Name: the name a palette is saved, imported or '
                     'renamed under.', 'Palette Name:', 'IDC_NAME_FIELD', label_w=50, field_w=150),
        single_field('IDD_PALETTE_SECTION_NAME', 'Palette Section Name', 'Palette Section Name: the title of one '
                     'section of the current palette.', 'Name:', 'IDC_NAME_FIELD', label_w=24, field_w=150),
    ]


def list_dialogs():
    return [
        organiser('IDD_SAVED_VIEWS', '3D Views', '3D Views: the design\'s saved views in their order, to move, '
                  'rename and delete.', 'View Order:', '&Rename View', '&Delete View'),
        single_field('IDD_VIEW_NAME', 'View Name', 'View Name: the name of a saved 3D view.', 'Name:',
                     'IDC_NAME_FIELD', label_w=24, field_w=150),
        spin_years('IDD_PLANT_GROWTH', 'Plant Growth Projection',
                   'Plant Growth Projection: how many years the plants grow at most, 2 to 50.', 'Grow To:',
                   '(Maximum Growing Age)'),
        spin_years('IDD_PLANTING_AGE', 'Planting Age', 'Planting Age: the age of the plants placed from now on, '
                   '0 to 20 years.', 'Age Planted:'),
        vistalux_properties(),
        vistalux_info(),
        picture_window(),
        florisk(),
        lighting(),
        photo_lighting(),
    ] + render_option_pages() + palette_dialogs()


def dialogs():
    result = [
        single_field('IDD_LINE_WEIGHT', 'Line Weight', 'Line Weight: the weight in points, 1 to 20.',
                     'Points:', 'IDC_NUMBER_FIELD', label_w=30, field_w=40, spin=True, note='(1 to 20)'),
    ]
    result += grid_pages()
    result.append(dimension_properties())
    result.append(labelled_fields('IDD_CEILING_HEIGHTS', 'Default Ceiling Heights',
                                  'Default Ceiling Heights: the height of each of the three floors.',
                                  [('First Floor:', 'IDC_CEILING_FIRST_FLOOR'),
                                   ('Second Floor:', 'IDC_CEILING_SECOND_FLOOR'),
                                   ('Third Floor:', 'IDC_CEILING_THIRD_FLOOR')], label_w=50, field_w=100))
    result.append(single_field('IDD_PLAN_ZOOM', 'Set Plan View Zoom', 'Set Plan View Zoom, in percent.',
                               'Zoom:', 'IDC_NUMBER_FIELD', label_w=30, field_w=50, unit='%'))
    result.append(plan_scale('IDD_PLAN_SCALE_IMPERIAL', False))
    result.append(plan_scale('IDD_PLAN_SCALE_METRIC', True))
    result.append(single_field('IDD_WALKTHROUGH_ELEVATION', 'Walk-Through Elevation',
                               'Walk-Through Elevation: the eye height of the walk-through camera.',
                               'Eye Elevation:', 'IDC_LENGTH_FIELD', label_w=50, field_w=80))
    result.append(single_field('IDD_FLY_AROUND_ALTITUDE', 'Fly-Around Altitude',
                               'Fly-Around Altitude (or Aerial Altitude): the camera\'s altitude.',
                               'Altitude:', 'IDC_LENGTH_FIELD', label_w=50, field_w=80))
    result.append(set_elevation())
    result.append(single_field('IDD_WORKING_ELEVATION', 'Set Working Elevation',
                               'Set Working Elevation: the elevation new objects are placed at.',
                               'Working Elevation:', 'IDC_LENGTH_FIELD', label_w=64, field_w=80))
    result.append(single_field('IDD_ELEVATION_ZOOM', 'Set Elevation Zoom', 'Set Elevation Zoom, in percent.',
                               'Zoom:', 'IDC_NUMBER_FIELD', label_w=30, field_w=50, unit='%'))
    result.append(roof_tool('IDD_FOUR_POINT_ROOF_TOOL', 'Four-Point Roof Tool Properties', True))
    result.append(roof_tool('IDD_THREE_POINT_ROOF_TOOL', 'Three-Point Roof Tool Properties', False))
    result.append(single_field('IDD_SMOOTH', 'Smooth', 'Smooth: the tension of the curves, 0 to 10.',
                               'Tension:', 'IDC_NUMBER_FIELD', label_w=30, field_w=40, spin=True,
                               note='(0 to 10)'))
    result.append(single_field('IDD_SNAP_OFFSET', 'Snap to Segment-Offset',
                               'Snap to Segment-Offset: the distance from a segment\'s end.',
                               'Offset:', 'IDC_SNAP_OFFSET_FIELD', label_w=50, field_w=80))
    result.append(image_trace())
    result.append(theme_colours())
    result.append(screen_colours())
    result += list_dialogs()
    return result


def main():
    lines = ['// Drawn by tools/settings_dialogs.py; do not edit. Texts are English; the procedures',
             '// localise them.',
             '#include <windows.h>',
             '#include <commctrl.h>',
             '#include "shell/settings_dialog_ids.h"',
             '']
    for d in dialogs():
        lines += d.lines()
    with open(OUT, 'w', newline='\n') as f:
        f.write('\n'.join(lines))
    lines = ['// Drawn by tools/settings_dialogs.py; do not edit. Texts are English; the procedures',
             '// localise them.',
             '#include <windows.h>',
             '#include "plan/dialogs/object_name_dialog_ids.h"',
             '']
    for d in plan_dialogs():
        lines += d.lines()
    with open(PLAN_OUT, 'w', newline='\n') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
