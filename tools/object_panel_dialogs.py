#!/usr/bin/env python3
"""Writes src/building/panels/object_panels.rc: the property panels of rooms, wall perimeters, the
Bay Wall tool, animation paths, lights, workshop objects, decks, the deck tools and deck steps,
slopes and topography lines and their tools, joists, beams and columns, the modal auto-foundation
framing dialog the perimeter panel opens, the framing dialogs of the plan's context menu, detail
shapes and the shape tools, foundation beams and piers, the receptacle and switch tools, plants,
picture boards, texts, wall dimensions and library objects.

The panels are modeless child dialogs 90 dialog units wide and 379 high in "Small Fonts" 7. The
content list shows about 112 pixels of a panel, so every control keeps within the left 80 units;
groups stack from the top with a fixed gap. Edit fields are multi-line and one line high, so a
typed Tab reaches them and Enter makes them report that they are full (the commit)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'src', 'building', 'panels', 'object_panels.rc')

PANEL_W, PANEL_H = 90, 379
PANEL_STYLE = 'STYLE DS_SETFONT | DS_CONTROL | WS_CHILD'
PANEL_FONT = 'FONT 7, "Small Fonts"'
LEFT = 3                 # group boxes
INNER = 76               # group box width
PAD = 5                  # controls inside a group
ROW = 12                 # one line of check box or label
EDIT_H = 12
GROUP_GAP = 5


class Panel:
    """Controls placed top-down into group boxes."""

    def __init__(self, name, comment, width=PANEL_W):
        self.lines = [f'// {comment}', f'{name} DIALOGEX 0, 0, {width}, {PANEL_H}', PANEL_STYLE, PANEL_FONT,
                      'BEGIN']
        self.y = 4

    def group(self, text, ident, rows):
        """A group box holding `rows` (a list of (height, writer)); each writer gets x, y, width."""
        height = 11 + sum(h for h, _ in rows) + 3
        self.lines.append(f'    GROUPBOX        "{text}", {ident}, {LEFT}, {self.y}, {INNER}, {height}')
        y = self.y + 11
        for h, write in rows:
            self.lines += write(LEFT + PAD, y, INNER - 2 * PAD)
            y += h
        self.y += height + GROUP_GAP

    def end(self):
        self.lines.append('END')
        return self.lines


def check(text, ident):
    return ROW, lambda x, y, w: [f'    AUTOCHECKBOX    "{text}", {ident}, {x}, {y}, {w}, 10, WS_TABSTOP']


def label(text, ident, lines=1):
    return 9 * lines, lambda x, y, w: [f'    LTEXT           "{text}", {ident}, {x}, {y}, {w}, {8 * lines + lines - 1}']


def edit(ident, width=48):
    return EDIT_H + 3, lambda x, y, w: [f'    EDITTEXT        {ident}, {x + 4}, {y}, {min(width, w - 4)}, {EDIT_H}, PANEL_EDIT']


def button(text, ident):
    return 17, lambda x, y, w: [f'    PUSHBUTTON      "{text}", {ident}, {x}, {y}, {w}, 14, WS_TABSTOP']


def reflectivity_bar(prefix='IDC_ROOM_REFLECTIVITY'):
    """The 0-100 bar with its two end labels and the number above its middle."""
    def write(x, y, w):
        return [
            f'    LTEXT           "None", {prefix}_NONE, {x}, {y + 1}, 18, 8',
            f'    CTEXT           "", {prefix}_VALUE, {x + w // 2 - 10}, {y}, 20, 10, SS_SUNKEN',
            f'    RTEXT           "Shiny", {prefix}_SHINY, {x + w - 20}, {y + 1}, 20, 8',
            f'    SCROLLBAR       {prefix}, {x}, {y + 12}, {w}, 10',
        ]
    return 25, write


def room_panel():
    p = Panel('IDD_ROOM_PANEL', 'Rooms: what the label shows, floor and ceiling, floor depth and reflectivity.')
    p.group('Label', -1, [check('Name:', 'IDC_ROOM_SHOW_NAME'), edit('IDC_ROOM_NAME', 59),
                          check('Dimensions', 'IDC_ROOM_SHOW_DIMENSIONS'), check('Area', 'IDC_ROOM_SHOW_AREA')])
    p.group('Ceiling && Floor', -1, [check('Show Ceiling', 'IDC_ROOM_SHOW_CEILING'),
                                     check('Show Floor', 'IDC_ROOM_SHOW_FLOOR'),
                                     label('Depth:', 'IDC_ROOM_DEPTH_LABEL'), edit('IDC_ROOM_FLOOR_DEPTH')])
    p.group('Reflectivity', 'IDC_ROOM_REFLECTIVITY_GROUP', [reflectivity_bar()])
    return p.end()


def perimeter_panel():
    p = Panel('IDD_PERIMETER_PANEL', 'Wall perimeters: slab, foundation, automatic roof and slab framing.')
    p.group('Foundation', -1, [label('Slab Height:', -1), edit('IDC_PERIMETER_SLAB_HEIGHT'),
                               label('Foundation Width:', -1), edit('IDC_PERIMETER_FOUNDATION_WIDTH'),
                               button('Slab Framing...', 'IDC_PERIMETER_SLAB_FRAMING')])
    p.group('Auto-Roofing', -1, [button('Generate Roof', 'IDC_PERIMETER_GENERATE_ROOF'),
                                 button('Options...', 'IDC_PERIMETER_ROOF_OPTIONS')])
    return p.end()


def picture_button(label_text, label_id, ident, size=32):
    """A label and, under it, a square picture button that opens a menu of styles."""
    def write(x, y, w):
        return [f'    LTEXT           "{label_text}", {label_id}, {x}, {y}, {w}, 8',
                f'    PUSHBUTTON      "", {ident}, {x + (w - size) // 2}, {y + 10}, {size}, {size}, BS_BITMAP | WS_TABSTOP']
    return size + 13, write


def bay_wall_panel():
    p = Panel('IDD_BAY_WALL_PANEL', 'The Bay Wall tool: the style, width and depth of the next bay.')
    p.group('Bay', -1, [picture_button('Bay Style:', 'IDC_BAY_STYLE_LABEL', 'IDC_BAY_STYLE'),
                        label('Width:', 'IDC_BAY_WIDTH_LABEL'), edit('IDC_BAY_WIDTH'),
                        label('Depth:', 'IDC_BAY_DEPTH_LABEL'), edit('IDC_BAY_DEPTH')])
    return p.end()


def title(text, ident):
    return 12, lambda x, y, w: [f'    CTEXT           "{text}", {ident}, {x}, {y}, {w}, 9']


def two_labels(left, left_id, right, right_id):
    """Two labels on one line, the second right-aligned."""
    def write(x, y, w):
        return [f'    LTEXT           "{left}", {left_id}, {x}, {y}, {w // 2}, 8',
                f'    RTEXT           "{right}", {right_id}, {x + w // 2}, {y}, {w - w // 2}, 8']
    return 9, write


def trackbar(ident):
    return 16, lambda x, y, w: [f'    CONTROL         "", {ident}, "msctls_trackbar32", TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS '
                                f'| WS_TABSTOP, {x - 2}, {y}, {w + 4}, 14']


def animation_panel():
    p = Panel('IDD_ANIMATION_PANEL', 'Animation paths and their tool: segment time, curve, display, fades and preview speed.')
    t = title('Animation Path', 'IDC_ANIMATION_TITLE')
    p.lines += t[1](LEFT, p.y, INNER)
    p.y += t[0]
    p.group('Segment', -1, [label('Segment Length:', 'IDC_ANIMATION_SEGMENT_LABEL'),
                            (EDIT_H + 3, lambda x, y, w: [
                                f'    EDITTEXT        IDC_ANIMATION_SEGMENT_TIME, {x}, {y}, 20, {EDIT_H}, PANEL_EDIT',
                                f'    LTEXT           "(seconds)", IDC_ANIMATION_SECONDS, {x + 23}, {y + 2}, {w - 23}, 8'])])
    p.group('Curve', 'IDC_ANIMATION_CURVE_GROUP', [button('Adjust...', 'IDC_CURVE_ADJUST'),
                                                   button('Straighten', 'IDC_CURVE_STRAIGHTEN')])
    p.group('Display', 'IDC_ANIMATION_DISPLAY_GROUP', [check('Elevations', 'IDC_ANIMATION_ELEVATIONS'),
                                                       check('Segment Time', 'IDC_ANIMATION_SEGMENT_TIMES'),
                                                       check('View Angle', 'IDC_ANIMATION_VIEW_ANGLE'),
                                                       check('Path Name', 'IDC_ANIMATION_NAME')])
    p.group('Fade', 'IDC_ANIMATION_FADE_GROUP', [check('Path Beginning', 'IDC_ANIMATION_FADE_IN'),
                                                 check('Path End', 'IDC_ANIMATION_FADE_OUT')])
    p.group('Preview Speed', 'IDC_ANIMATION_SPEED_GROUP', [trackbar('IDC_ANIMATION_SPEED'),
                                                          two_labels('Slower', -1, 'Faster', -1)])
    return p.end()


def area_readout():
    """"Calc. Area" and, under it, the label and the value it shows (hidden until pressed)."""
    def write(x, y, w):
        return [f'    PUSHBUTTON      "Calc. Area", IDC_DECK_CALC_AREA, {x}, {y}, {w}, 14, WS_TABSTOP',
                f'    LTEXT           "Area:", IDC_DECK_AREA_LABEL, {x}, {y + 17}, 18, 8, NOT WS_VISIBLE',
                f'    LTEXT           "0000", IDC_DECK_AREA, {x + 19}, {y + 17}, {w - 19}, 8, NOT WS_VISIBLE']
    return 28, write


def deck_handrail_rows(include):
    rows = [check('Include', 'IDC_DECK_HANDRAILS')] if include else []
    return rows + [label('Height:', 'IDC_DECK_HANDRAIL_HEIGHT_LABEL'), edit('IDC_DECK_HANDRAIL_HEIGHT'),
                   label('Baluster Spacing:', 'IDC_DECK_BALUSTER_LABEL'), edit('IDC_DECK_BALUSTER_SPACING')]


def deck_panel():
    p = Panel('IDD_DECK_PANEL', 'Decks: height, skirting, area, handrails, posts, steps, curves, dimensions, reflectivity.')
    p.group('Deck', 'IDC_DECK_GROUP', [label('Height:', 'IDC_DECK_HEIGHT_LABEL'), edit('IDC_DECK_HEIGHT'),
                                       check('Skirting', 'IDC_DECK_SKIRTING'), area_readout()])
    p.group('Handrails', 'IDC_DECK_HANDRAIL_GROUP', deck_handrail_rows(True) + [check('Post', 'IDC_DECK_POST')])
    p.group('Steps', 'IDC_DECK_STEPS_GROUP', [button('Insert New', 'IDC_DECK_INSERT_STEPS'),
                                              check('Open', 'IDC_DECK_OPEN_STEPS')])
    p.group('Curve', 'IDC_CURVE_GROUP', [button('Adjust...', 'IDC_CURVE_ADJUST'),
                                         button('Straighten', 'IDC_CURVE_STRAIGHTEN')])
    p.lines += check('Auto-Dim', 'IDC_DECK_AUTO_DIM')[1](LEFT + PAD, p.y, INNER - 2 * PAD)
    p.y += ROW + GROUP_GAP
    p.group('Reflectivity', 'IDC_REFLECTIVITY_GROUP', [reflectivity_bar('IDC_REFLECTIVITY')])
    return p.end()


def method_buttons(size=32):
    """The drawing method's picture button and, beside it, the way's button, or in its place an
    empty frame for the methods that have no ways."""
    def write(x, y, w):
        second = x + w - size
        return [f'    PUSHBUTTON      "", IDC_DECK_METHOD, {x}, {y}, {size}, {size}, BS_BITMAP | WS_TABSTOP',
                f'    GROUPBOX        "", IDC_DECK_SUB_METHOD_FRAME, {second}, {y - 3}, {size}, {size + 3}',
                f'    PUSHBUTTON      "", IDC_DECK_SUB_METHOD, {second}, {y}, {size}, {size}, BS_BITMAP | WS_TABSTOP']
    return size + 3, write


def sides_row():
    def write(x, y, w):
        return [f'    LTEXT           "#Sides:", IDC_DECK_SIDES_LABEL, {x}, {y + 2}, 26, 8',
                f'    EDITTEXT        IDC_DECK_SIDES, {x + 28}, {y}, 24, {EDIT_H}, PANEL_EDIT']
    return EDIT_H + 3, write


def deck_tool_panel(trace):
    if trace:
        p = Panel('IDD_DECK_TRACE_TOOL_PANEL', 'The Deck Wall Trace tools: the next deck\'s height, skirting and handrails.')
    else:
        p = Panel('IDD_DECK_TOOL_PANEL', 'The Deck tools: the next deck\'s height, skirting, handrails and how its outline is drawn.')
    p.group('Deck', 'IDC_DECK_GROUP', [label('Height:', 'IDC_DECK_HEIGHT_LABEL'), edit('IDC_DECK_HEIGHT'),
                                       check('Skirting', 'IDC_DECK_SKIRTING')])
    p.group('Handrails', 'IDC_DECK_HANDRAIL_GROUP', deck_handrail_rows(trace))
    if not trace:
        p.group('Draw Methods', 'IDC_DECK_METHOD_GROUP', [method_buttons()])
        p.group('Multigon', 'IDC_DECK_MULTIGON_GROUP', [sides_row()])
    return p.end()


def deck_stairs_panel():
    p = Panel('IDD_DECK_STAIRS_PANEL', 'Deck steps: width, total height and handrails.')
    p.group('Steps', 'IDC_DECK_STAIRS_GROUP', [label('Width:', -1), edit('IDC_DECK_STEP_WIDTH'),
                                               label('Total Height:', -1), edit('IDC_DECK_STEP_HEIGHT')])
    p.group('Handrails', 'IDC_DECK_STAIRS_HANDRAIL_GROUP', [check('Left', 'IDC_DECK_STEP_LEFT'),
                                                           check('Right', 'IDC_DECK_STEP_RIGHT')])
    return p.end()


def light_slider(ident, group_text, group_id, low, low_id, high, high_id, frame_id, value_id):
    """A slider group: the two end labels with the value in its frame between them, the bar below."""
    def write(x, y, w):
        return [
            f'    LTEXT           "{low}", {low_id}, {x}, {y + 1}, 20, 8',
            f'    CONTROL         "", {frame_id}, "Static", SS_SUNKEN, {x + w // 2 - 10}, {y}, 20, 10',
            f'    CTEXT           "000", {value_id}, {x + w // 2 - 9}, {y + 1}, 18, 8',
            f'    RTEXT           "{high}", {high_id}, {x + w - 22}, {y + 1}, 22, 8',
            f'    SCROLLBAR       {ident}, {x}, {y + 12}, {w}, 10, WS_TABSTOP',
        ]
    return group_text, group_id, [(25, write)]


LIGHT_SLIDERS = [
    light_slider('IDC_LIGHT_DIMMER', 'Dimmer', 'IDC_LIGHT_DIMMER_GROUP', 'Dim', 'IDC_LIGHT_DIMMER_LOW', 'Bright',
                 'IDC_LIGHT_DIMMER_HIGH', 'IDC_LIGHT_DIMMER_FRAME', 'IDC_LIGHT_DIMMER_VALUE'),
    light_slider('IDC_LIGHT_RADIUS', 'Radius', 'IDC_LIGHT_RADIUS_GROUP', 'Thin', 'IDC_LIGHT_RADIUS_LOW', 'Wide',
                 'IDC_LIGHT_RADIUS_HIGH', 'IDC_LIGHT_RADIUS_FRAME', 'IDC_LIGHT_RADIUS_VALUE'),
    light_slider('IDC_LIGHT_FALLOFF', 'Falloff', 'IDC_LIGHT_FALLOFF_GROUP', 'Low', 'IDC_LIGHT_FALLOFF_LOW', 'High',
                 'IDC_LIGHT_FALLOFF_HIGH', 'IDC_LIGHT_FALLOFF_FRAME', 'IDC_LIGHT_FALLOFF_VALUE'),
]
GLOW_SLIDERS = [
    light_slider('IDC_LIGHT_GLOW_DIMMER', 'Glow Dimmer', 'IDC_LIGHT_GLOW_DIMMER_GROUP', 'Dim',
                 'IDC_LIGHT_GLOW_DIMMER_LOW', 'Bright', 'IDC_LIGHT_GLOW_DIMMER_HIGH', 'IDC_LIGHT_GLOW_DIMMER_FRAME',
                 'IDC_LIGHT_GLOW_DIMMER_VALUE'),
    light_slider('IDC_LIGHT_GLOW_SIZE', 'Glow Size', 'IDC_LIGHT_GLOW_SIZE_GROUP', 'Small', 'IDC_LIGHT_GLOW_SIZE_LOW',
                 'Large', 'IDC_LIGHT_GLOW_SIZE_HIGH', 'IDC_LIGHT_GLOW_SIZE_FRAME', 'IDC_LIGHT_GLOW_SIZE_VALUE'),
]


def light_panel(name, comment, panel_title, beam, ambient, tool):
    """The fixture lights' panel, the Fixture Light tool's (`tool`: the style button shows and
    Apply is left out) and the flood lights' (no Ambient). A style button a panel does not use is
    kept hidden at the bottom, where it leaves no gap."""
    p = Panel(name, comment)
    t = title(panel_title, 'IDC_LIGHT_TITLE')
    p.lines += t[1](LEFT, p.y, INNER)
    p.y += t[0]
    style = picture_button('Light Style:', 'IDC_LIGHT_STYLE_LABEL', 'IDC_LIGHT_STYLE')
    if tool:
        p.group('Style', -1, [style])
    switch = [check(beam, 'IDC_LIGHT_SWITCH')] + ([check('Ambient', 'IDC_LIGHT_AMBIENT')] if ambient else [])
    p.group('On/Off Switch', 'IDC_LIGHT_SWITCH_GROUP', switch)
    for text, ident, rows in LIGHT_SLIDERS:
        p.group(text, ident, rows)
    p.lines += check('Glow', 'IDC_LIGHT_GLOW')[1](LEFT + PAD, p.y, INNER - 2 * PAD)
    p.y += ROW
    for text, ident, rows in GLOW_SLIDERS:
        p.group(text, ident, rows)
    if not tool:
        p.lines += button('Apply', 'IDC_LIGHT_APPLY')[1](LEFT + PAD, p.y, INNER - 2 * PAD)
        p.y += 17
        label_line, button_line = style[1](LEFT + PAD, p.y, INNER - 2 * PAD)
        p.lines += [label_line + ', NOT WS_VISIBLE', button_line.replace('WS_TABSTOP', 'NOT WS_VISIBLE')]
    assert p.y <= PANEL_H, name
    return p.end()


def workshop_object_panel():
    p = Panel('IDD_WORKSHOP_OBJECT_PANEL', 'Objects made in the 3D object workshop: angle, shadow and smooth surfaces.')
    t = title('Vextor Object', 'IDC_WORKSHOP_TITLE')
    p.lines += t[1](LEFT, p.y, INNER)
    p.y += t[0]
    p.group('Object', -1, [label('Angle:', 'IDC_WORKSHOP_ANGLE_LABEL'), edit('IDC_WORKSHOP_ANGLE'),
                           check('Cast Shadow', 'IDC_WORKSHOP_CAST_SHADOW'),
                           check('Smooth Surfaces', 'IDC_WORKSHOP_SMOOTH')])
    return p.end()


def auto_foundation_dialog():
    w = 186
    return [
        '// "Auto-Foundation Framing": the foundation framing of the selected rooms.',
        f'IDD_AUTO_FOUNDATION DIALOGEX 0, 0, {w}, 130',
        'STYLE DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU',
        'CAPTION "Auto-Foundation Framing"',
        'FONT 8, "MS Sans Serif"',
        'BEGIN',
        '    AUTOCHECKBOX    "Automatically update foundation framing", IDC_FOUNDATION_AUTO_UPDATE, 7, 7, 172, 10, WS_TABSTOP',
        '    AUTOCHECKBOX    "Frame Floor Joist", IDC_FOUNDATION_JOISTS, 7, 24, 90, 10, WS_TABSTOP',
        '    RTEXT           "Spacing:", IDC_FOUNDATION_SPACING_LABEL, 12, 40, 34, 8',
        '    EDITTEXT        IDC_FOUNDATION_SPACING, 50, 38, 44, 12, ES_AUTOHSCROLL | WS_TABSTOP',
        '    RTEXT           "Angle:", IDC_FOUNDATION_ANGLE_LABEL, 12, 56, 34, 8',
        '    EDITTEXT        IDC_FOUNDATION_ANGLE, 50, 54, 44, 12, ES_AUTOHSCROLL | WS_TABSTOP',
        '    AUTOCHECKBOX    "Frame Rim Joist", IDC_FOUNDATION_RIM_JOIST, 7, 74, 90, 10, WS_TABSTOP',
        '    GROUPBOX        "Framing Material", IDC_FOUNDATION_MATERIAL_GROUP, 106, 22, 73, 62',
        '    AUTORADIOBUTTON "Wood", IDC_FOUNDATION_WOOD, 114, 36, 58, 10, WS_GROUP | WS_TABSTOP',
        '    AUTORADIOBUTTON "Steel", IDC_FOUNDATION_STEEL, 114, 50, 58, 10',
        '    AUTORADIOBUTTON "Concrete", IDC_FOUNDATION_CONCRETE, 114, 64, 58, 10',
        f'    DEFPUSHBUTTON   "OK", IDOK, {w - 114}, 106, 50, 14, WS_GROUP',
        f'    PUSHBUTTON      "Cancel", IDCANCEL, {w - 57}, 106, 50, 14',
        'END',
    ]


def auto_roof_options_dialog():
    w, h = 252, 222
    return [
        '// "Automatic Roof Options": pitch, soffit, roof switches and rafters of the selected perimeters.',
        f'IDD_AUTO_ROOF_OPTIONS DIALOGEX 0, 0, {w}, {h}',
        'STYLE DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU',
        'CAPTION "Automatic Roof Options"',
        'FONT 8, "MS Sans Serif"',
        'BEGIN',
        '    GROUPBOX        "Pitch", IDC_AUTO_ROOF_PITCH_GROUP, 7, 7, 150, 52',
        # The two radios come first so that they make one group; the fields follow in tab order.
        '    AUTORADIOBUTTON "&Ratio:", IDC_AUTO_ROOF_BY_RATIO, 14, 21, 40, 10, WS_GROUP | WS_TABSTOP',
        '    AUTORADIOBUTTON "&Angle:", IDC_AUTO_ROOF_BY_ANGLE, 14, 39, 40, 10',
        '    EDITTEXT        IDC_AUTO_ROOF_RATIO, 58, 20, 50, 12, ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP',
        '    LTEXT           ": 12", IDC_AUTO_ROOF_RATIO_BASE, 112, 22, 36, 8',
        '    EDITTEXT        IDC_AUTO_ROOF_ANGLE, 58, 38, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP',
        '    LTEXT           "&Soffit Depth:", IDC_AUTO_ROOF_SOFFIT_LABEL, 14, 70, 44, 8',
        '    EDITTEXT        IDC_AUTO_ROOF_SOFFIT, 58, 68, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP',
        '    CONTROL         "", IDC_AUTO_ROOF_PICTURE, "Static", SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN, '
        '165, 10, 80, 60',
        '    GROUPBOX        "This perimeter", IDC_AUTO_ROOF_PERIMETER_GROUP, 7, 88, 238, 52',
        '    AUTOCHECKBOX    "automatically generates panels", IDC_AUTO_ROOF_GENERATE, 14, 100, 224, 10, WS_TABSTOP',
        '    AUTOCHECKBOX    "clips automatic roofs on lower floors", IDC_AUTO_ROOF_CLIP_LOWER, 14, 112, 224, 10, '
        'WS_TABSTOP',
        '    AUTOCHECKBOX    "generates eaves", IDC_AUTO_ROOF_EAVES, 14, 124, 224, 10, WS_TABSTOP',
        '    GROUPBOX        "Rafters", IDC_AUTO_ROOF_RAFTER_GROUP, 7, 146, 150, 48',
        '    LTEXT           "Rafter Size: 2x", IDC_AUTO_ROOF_RAFTER_SIZE_LABEL, 14, 160, 56, 8',
        '    EDITTEXT        IDC_AUTO_ROOF_RAFTER_SIZE, 74, 158, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP',
        '    LTEXT           "Rafter Spacing:", IDC_AUTO_ROOF_RAFTER_SPACING_LABEL, 14, 176, 56, 8',
        '    EDITTEXT        IDC_AUTO_ROOF_RAFTER_SPACING, 74, 174, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP',
        '    GROUPBOX        "Framing Material", IDC_AUTO_ROOF_MATERIAL_GROUP, 165, 146, 80, 48',
        '    AUTORADIOBUTTON "Wood", IDC_AUTO_ROOF_WOOD, 173, 160, 60, 10, WS_GROUP | WS_TABSTOP',
        '    AUTORADIOBUTTON "Steel", IDC_AUTO_ROOF_STEEL, 173, 176, 60, 10',
        f'    DEFPUSHBUTTON   "OK", IDOK, {w - 114}, {h - 22}, 50, 14, WS_GROUP',
        f'    PUSHBUTTON      "Cancel", IDCANCEL, {w - 57}, {h - 22}, 50, 14',
        'END',
    ]


# --- Terrain lines -----------------------------------------------------------------------------------
# The terrain and framer panels are one unit wider than the others: their longest label
# ("Laminated Veneer Lumber (LVL)") needs it.
WIDE_PANEL_W = 91


# About this many characters of a button text fit on one line of the panels' narrow groups; a
# longer text wraps onto more lines.
LONGEST_ONE_LINE = 13


def two_line_style(text, style):
    lines = 1 + (len(text) - 1) // LONGEST_ONE_LINE
    if lines == 1:
        return ROW, 10, style
    return ROW + 8 * (lines - 1), 10 + 8 * (lines - 1), ' | '.join(part for part in ('BS_MULTILINE', style) if part)


def radio(text, ident, first=False):
    height, box, style = two_line_style(text, 'WS_GROUP | WS_TABSTOP' if first else '')
    return height, lambda x, y, w: [f'    AUTORADIOBUTTON "{text}", {ident}, {x}, {y}, {w}, {box}{", " + style if style else ""}']


def wrapping_check(text, ident):
    height, box, style = two_line_style(text, 'WS_TABSTOP')
    return height, lambda x, y, w: [f'    AUTOCHECKBOX    "{text}", {ident}, {x}, {y}, {w}, {box}, {style}']


def read_only_edit(ident, width=48):
    return EDIT_H + 3, lambda x, y, w: [
        f'    EDITTEXT        {ident}, {x + 4}, {y}, {min(width, w - 4)}, {EDIT_H}, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER']


def edit_with_note(ident, note, note_id):
    """A short field with a note after it on the same line."""
    def write(x, y, w):
        return [f'    EDITTEXT        {ident}, {x}, {y}, 30, {EDIT_H}, PANEL_EDIT',
                f'    LTEXT           "{note}", {note_id}, {x + 32}, {y + 2}, {w - 32}, 8']
    return EDIT_H + 3, write


def prefixed_edit(prefix, prefix_id, ident):
    """A field with a short text before it ("2x")."""
    def write(x, y, w):
        return [f'    LTEXT           "{prefix}", {prefix_id}, {x}, {y + 2}, 9, 8',
                f'    EDITTEXT        {ident}, {x + 10}, {y}, 40, {EDIT_H}, PANEL_EDIT']
    return EDIT_H + 3, write


def topo_slope_panel():
    p = Panel('IDD_TOPO_SLOPE_PANEL', 'Slopes and the slope tools: start elevation, the end it reaches and the descent angle.',
              WIDE_PANEL_W)
    t = title('Topography', 'IDC_TOPO_TITLE')
    p.lines += t[1](LEFT, p.y, INNER)
    p.y += t[0]
    p.group('Slope', 'IDC_TOPO_SLOPE_GROUP', [
        label('Start Elevation:', 'IDC_TOPO_START_LABEL'), edit('IDC_TOPO_START_ELEVATION'),
        label('End Elevation:', 'IDC_TOPO_END_LABEL'), read_only_edit('IDC_TOPO_END_ELEVATION'),
        label('Descent Angle:', 'IDC_TOPO_ANGLE_LABEL'),
        edit_with_note('IDC_TOPO_SLOPE_ANGLE', '(degrees)', 'IDC_TOPO_DEGREES')])
    return p.end()


def topo_elevation_rows(text):
    return [label(text, 'IDC_TOPO_ELEVATION_LABEL'), edit('IDC_TOPO_ELEVATION'),
            two_labels('(+ Raise)', 'IDC_TOPO_RAISE', '(- Lower)', 'IDC_TOPO_LOWER')]


def topo_object_panel():
    p = Panel('IDD_TOPO_OBJECT_PANEL', 'Topography lines: elevation, edit level, open or closed outline, building pads, curves.',
              WIDE_PANEL_W)
    p.group('Topo', 'IDC_TOPO_GROUP', topo_elevation_rows('Elevation:'))
    p.group('Edit Level', 'IDC_TOPO_EDIT_LEVEL_GROUP', [radio('Object', 'IDC_TOPO_EDIT_OBJECT', True),
                                                        radio('Points', 'IDC_TOPO_EDIT_POINTS')])
    p.group('Outline', 'IDC_TOPO_OUTLINE_GROUP', [radio('Open', 'IDC_TOPO_OPEN', True),
                                                  radio('Closed', 'IDC_TOPO_CLOSED')])
    p.group('Building Pad', 'IDC_TOPO_PAD_GROUP', [
        (31, lambda x, y, w: [f'    PUSHBUTTON      "Convert To Build Pad or Contour", IDC_TOPO_CONVERT, {x}, {y}, {w}, 28, '
                              'BS_MULTILINE | WS_TABSTOP']),
        check('Sharp Slopes', 'IDC_TOPO_SHARP_SLOPES')])
    p.group('Curve', 'IDC_TOPO_CURVE_GROUP', [button('Adjust...', 'IDC_CURVE_ADJUST'),
                                              button('Straighten', 'IDC_CURVE_STRAIGHTEN')])
    return p.end()


def topo_method_buttons(size=32):
    """The draw method's picture button and beside it the variant's, or in its place an empty frame."""
    def write(x, y, w):
        second = x + w - size
        return [f'    PUSHBUTTON      "", IDC_TOPO_METHOD, {x}, {y}, {size}, {size}, BS_BITMAP | WS_TABSTOP',
                f'    GROUPBOX        "", IDC_TOPO_VARIANT_FRAME, {second}, {y - 3}, {size}, {size + 3}',
                f'    PUSHBUTTON      "Send to Back", IDC_TOPO_VARIANT, {second}, {y}, {size}, {size}, BS_BITMAP | WS_TABSTOP']
    return size + 3, write


def topo_tool_panel():
    p = Panel('IDD_TOPO_TOOL_PANEL', 'The topography tools: the elevation of new lines and how they are drawn.',
              WIDE_PANEL_W)
    p.group('Elevation', 'IDC_TOPO_GROUP', topo_elevation_rows('Topography Line'))
    p.group('Draw Methods', 'IDC_TOPO_METHOD_GROUP', [topo_method_buttons()])

    def sides(x, y, w):
        return [f'    LTEXT           "#Sides:", IDC_TOPO_SIDES_LABEL, {x}, {y + 2}, 26, 8',
                f'    EDITTEXT        IDC_TOPO_SIDES, {x + 28}, {y}, 24, {EDIT_H}, PANEL_EDIT']
    p.group('Multigon', 'IDC_TOPO_MULTIGON_GROUP', [(EDIT_H + 3, sides)])
    return p.end()


# --- Framing members -----------------------------------------------------------------------------------

def framer_panel(name, comment, title_text, rows, materials):
    p = Panel(name, comment, WIDE_PANEL_W)
    t = title(title_text, -1)
    p.lines += t[1](LEFT, p.y, INNER)
    p.y += t[0]
    p.group('Size', -1, rows)
    p.group('Type', -1, [radio(text, ident, i == 0) for i, (text, ident) in enumerate(materials)])
    return p.end()


def joist_panel():
    return framer_panel('IDD_JOIST_PANEL', 'Floor joist objects and the Joist tool: angle, spacing, size, rim joists, material.',
                        'Joists', [label('Joist Angle:', -1), edit('IDC_FRAMER_JOIST_ANGLE'),
                                   label('Joist Spacing:', -1), edit('IDC_FRAMER_JOIST_SPACING'),
                                   label('Joist Size:', -1), prefixed_edit('2x', -1, 'IDC_FRAMER_JOIST_SIZE'),
                                   wrapping_check('Rim Joist (Headers)', 'IDC_FRAMER_RIM_JOIST')],
                        [('Wood', 'IDC_FRAMER_MATERIAL_FIRST'), ('Steel', 'IDC_FRAMER_MATERIAL_FIRST + 1')])


def beam_panel():
    return framer_panel('IDD_BEAM_PANEL', 'Framing beams and the Beam tool: width, depth and beam type.',
                        'Beam', [label('Width:', -1), edit('IDC_FRAMER_WIDTH'),
                                 label('Depth:', -1), edit('IDC_FRAMER_DEPTH')],
                        [('Steel', 'IDC_FRAMER_MATERIAL_FIRST'), ('Solid Wood', 'IDC_FRAMER_MATERIAL_FIRST + 1'),
                         ('Built Up Wood', 'IDC_FRAMER_MATERIAL_FIRST + 2'),
                         ('Laminated Wood', 'IDC_FRAMER_MATERIAL_FIRST + 3'),
                         ('Laminated Veneer Lumber (LVL)', 'IDC_FRAMER_MATERIAL_FIRST + 4'),
                         ('Parallel Strand Lumber (PSL)', 'IDC_FRAMER_MATERIAL_FIRST + 5')])


def column_panel():
    return framer_panel('IDD_COLUMN_PANEL', 'Framing columns and the Column tool: height, width or diameter, material.',
                        'Column', [label('Height:', -1), edit('IDC_FRAMER_HEIGHT'),
                                   label('Width / Diameter:', -1), edit('IDC_FRAMER_DIAMETER')],
                        [('Steel', 'IDC_FRAMER_MATERIAL_FIRST'), ('Wood', 'IDC_FRAMER_MATERIAL_FIRST + 1')])


# --- Framing Properties dialogs ------------------------------------------------------------------------

class FramingDialog:
    """Groups stacked in a left column 136 units wide; the material group and the check boxes under
    it in a right column, or alone in a narrow dialog when there is no left column."""

    def __init__(self, name, caption, comment, left=True):
        self.name, self.caption, self.comment = name, caption, comment
        self.body = []
        self.left_y = 7
        self.right_x = 150 if left else 7
        self.right_y = 7

    def group(self, text, ident, items):
        """`items`: ('check' | 'radio-first' | 'radio' | 'field', text, id) top-down."""
        y0 = self.left_y
        y = y0 + 13
        rows = []
        for kind, text_, ident_ in items:
            if kind == 'field':
                rows += [f'    LTEXT           "{text_}", -1, 16, {y + 2}, 56, 8',
                         f'    EDITTEXT        {ident_}, 74, {y}, 56, 12, ES_AUTOHSCROLL | WS_TABSTOP']
                y += 16
                continue
            control = 'AUTOCHECKBOX   ' if kind == 'check' else 'AUTORADIOBUTTON'
            extra = ', WS_GROUP | WS_TABSTOP' if kind in ('check', 'radio-first') else ''
            rows.append(f'    {control} "{text_}", {ident_}, 12, {y}, 120, 10{extra}')
            y += 13
        self.body += [f'    GROUPBOX        "{text}", {ident}, 7, {y0}, 136, {y - y0 + 3}'] + rows
        self.left_y = y + 8

    def materials(self, names):
        x, y0 = self.right_x, self.right_y
        y = y0 + 13
        rows = []
        for i, text in enumerate(names):
            extra = ', WS_GROUP | WS_TABSTOP' if i == 0 else ''
            rows.append(f'    AUTORADIOBUTTON "{text}", {40 + i}, {x + 8}, {y}, 70, 10{extra}')
            y += 13
        self.body += [f'    GROUPBOX        "Framing Material", 4000, {x}, {y0}, 86, {y - y0 + 3}'] + rows
        self.right_y = y + 8

    def checks(self, items):
        for text, ident in items:
            self.body.append(f'    AUTOCHECKBOX    "{text}", {ident}, {self.right_x + 4}, {self.right_y}, 80, 10, '
                             'WS_GROUP | WS_TABSTOP')
            self.right_y += 13

    def end(self):
        w = self.right_x + 93 if self.right_x > 7 else 120
        h = max(self.left_y, self.right_y) + 22
        return ([f'// "{self.caption}": {self.comment}', f'{self.name} DIALOGEX 0, 0, {w}, {h}',
                 'STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU',
                 f'CAPTION "{self.caption}"', 'FONT 8, "MS Sans Serif"', 'BEGIN'] + self.body +
                [f'    DEFPUSHBUTTON   "OK", IDOK, {w - 111}, {h - 21}, 50, 14, WS_GROUP',
                 f'    PUSHBUTTON      "Cancel", IDCANCEL, {w - 57}, {h - 21}, 50, 14', 'END'])


def framing_dialogs():
    two = ['Wood', 'Steel']
    deck = FramingDialog('IDD_FRAMING_DECK', 'Deck Framing', 'decking boards, joists, post piers and material.')
    deck.group('Decking Board', 1000, [('check', 'Frame Decking', 52), ('field', 'Width:', 10),
                                       ('field', 'Angle:', 11)])
    deck.group('Joist', 2000, [('check', 'Frame Deck Joist', 50), ('check', 'Frame Rim Joist', 51),
                               ('field', 'Size: 2x', 20), ('field', 'Spacing:', 21), ('field', 'Angle:', 22)])
    deck.group('Post Piers', 3000, [('field', 'Diameter:', 30), ('field', 'Depth:', 31)])
    deck.materials(two)

    roof = FramingDialog('IDD_FRAMING_ROOF', 'Roof Framing', 'rafters or trusses, their sizes and material.')
    roof.group('Framing Type', 1000, [('radio-first', 'Frame Rafters', 10), ('field', 'Rafter Spacing:', 20),
                                      ('field', 'Rafter Size:  2x', 21), ('radio', 'Frame Trusses', 11),
                                      ('field', 'Truss Spacing:', 30)])
    roof.materials(two)

    panel = FramingDialog('IDD_FRAMING_ROOF_PANEL', 'Roof Framing', 'a roof panel\'s rafters and material.')
    panel.group('Rafters', -1, [('field', 'Rafter Spacing:', 20), ('field', 'Rafter Size:  2x', 21)])
    panel.materials(two)

    floor = FramingDialog('IDD_FRAMING_FLOOR', 'Floor Framing', 'floor joists, rim joists and material.')
    floor.group('Joist', 1000, [('check', 'Frame Floor Joist', 50), ('field', 'Spacing:', 20),
                                ('field', 'Angle:', 21), ('check', 'Frame Rim Joist', 51)])
    floor.materials(['Wood', 'Steel', 'Concrete'])

    stairs = FramingDialog('IDD_FRAMING_STAIRS', 'Stair Framing', 'the stairway\'s framing material.', left=False)
    stairs.materials(two)

    wall = FramingDialog('IDD_FRAMING_WALL', 'Wall Framing', 'the selected segments\' material, load bearing and insulation.', left=False)
    wall.materials(['Wood', 'Steel', 'Concrete', 'Block', 'Foam'])
    wall.checks([('Load Bearing', 50), ('Insulated', 51)])

    cutout = FramingDialog('IDD_FRAMING_CUTOUT', 'Cutout Framing', 'the cutout\'s framing material.', left=False)
    cutout.materials(two)
    return [d.end() for d in (deck, roof, panel, floor, stairs, wall, cutout)]


# --- Plumbing fixtures, heating units and edging -----------------------------------------------
# Each holds the drop-down catalog button (200) at the top, whose bitmap face names the family and
# shows the arrow; the fixtures add their sizes and Flip, the edging its block sizes and curve.
CATALOG_BUTTON = '    PUSHBUTTON      "Windows", 200, 10, 3, 70, 13, BS_BITMAP | WS_TABSTOP'
FIXTURE_PANELS = [('IDD_TOILET_PANEL', 'Toilet'), ('IDD_SINK_PANEL', 'Sink'), ('IDD_TUB_PANEL', 'Tub'),
                  ('IDD_SHOWER_PANEL', 'Shower')]
UNIT_PANELS = [('IDD_CEILING_FAN_PANEL', 'ceiling fans'), ('IDD_WATER_HEATER_PANEL', 'water heaters'),
               ('IDD_FURNACE_PANEL', 'furnaces'), ('IDD_AIR_CONDITIONER_PANEL', 'air conditioners'),
               ('IDD_HEAT_PUMP_PANEL', 'heat pumps')]


def labelled_edit(text, label_id, ident, y):
    return [f'    RTEXT           "{text}", {label_id}, 3, {y + 2}, 28, 8',
            f'    EDITTEXT        {ident}, 34, {y}, 44, {EDIT_H}, PANEL_EDIT']


def fixture_panel(name, family):
    lines = [f'// {family}s on a wall: length, width, offset from the wall, Flip and the catalog button.',
             f'{name} DIALOGEX 0, 0, {PANEL_W}, {PANEL_H}', PANEL_STYLE, PANEL_FONT, 'BEGIN', CATALOG_BUTTON,
             f'    CTEXT           "{family}", 10011, 3, 21, 76, 9']
    lines += labelled_edit('Length:', 10012, 50, 34)
    lines += labelled_edit('Width:', 10013, 51, 50)
    lines += labelled_edit('Offset:', 10015, 53, 66)
    lines += ['    PUSHBUTTON      "Flip", 300, 8, 84, 66, 14, WS_TABSTOP',
              '    CONTROL         "", -1, "Static", SS_ETCHEDHORZ, 8, 103, 66, 1', 'END']
    return lines


def unit_panel(name, family):
    return [f'// Free-standing {family}: the catalog button of their components.',
            f'{name} DIALOGEX 0, 0, {PANEL_W}, {PANEL_H}', PANEL_STYLE, PANEL_FONT, 'BEGIN', CATALOG_BUTTON, 'END']


def edging_panel():
    p = Panel('IDD_EDGING_PANEL', 'Edging: block width, depth, height and spacing, face and heights, curve and catalog.')
    p.lines.append(CATALOG_BUTTON)
    p.y = 20
    p.group('Edging Properties', 10023, [label('Width:', 10050), edit(50), label('Depth:', 10051), edit(51),
                                         check('Flip Face', 55), label('Height:', 10052), edit(52),
                                         check('Vary Heights', 54), label('Spacing:', 10053), edit(53)])
    p.group('Curve', 10003, [button('Adjust...', 102), button('Straighten', 103)])
    return p.end()


# --- Detail shapes, foundation items, symbol styles, plants, pictures, texts, dimensions and
# library objects ----------------------------------------------------------------------------------

def titled(p, text, ident):
    t = title(text, ident)
    p.lines += t[1](LEFT, p.y, INNER)
    p.y += t[0]


def loose(p, row):
    """A row outside any group, at the group's inner margin."""
    h, write = row
    p.lines += write(LEFT + PAD, p.y, INNER - 2 * PAD)
    p.y += h + GROUP_GAP


def edit_level_group(p):
    p.group('Edit Level', 'IDC_DETAIL_EDIT_LEVEL_GROUP', [radio('Object', 'IDC_DETAIL_EDIT_OBJECT', True),
                                                          radio('Points', 'IDC_DETAIL_EDIT_POINTS')])


def order_buttons():
    return 17, lambda x, y, w: [
        f'    PUSHBUTTON      "Bring to Front", IDC_DETAIL_TO_FRONT, {x}, {y}, {w}, 14, WS_TABSTOP',
        f'    PUSHBUTTON      "Send to Back", IDC_DETAIL_TO_BACK, {x}, {y + 17}, {w}, 14, WS_TABSTOP']


def convert_button():
    """The Convert To button: its picture names it and points left, where its menu opens."""
    return 17, lambda x, y, w: [
        f'    PUSHBUTTON      "Convert To", IDC_DETAIL_CONVERT, {x}, {y}, {w}, 14, BS_BITMAP | WS_TABSTOP']


def detail_area_readout():
    def write(x, y, w):
        return [f'    PUSHBUTTON      "Calc. Area", IDC_DETAIL_CALC_AREA, {x}, {y}, {w}, 14, WS_TABSTOP',
                f'    LTEXT           "Area:", IDC_DETAIL_AREA_LABEL, {x}, {y + 17}, 18, 8, NOT WS_VISIBLE',
                f'    LTEXT           "0000", IDC_DETAIL_AREA, {x + 19}, {y + 17}, {w - 19}, 8, NOT WS_VISIBLE']
    return 28, write


def detail_method_button(hidden=False):
    size = 32
    style = 'BS_BITMAP | NOT WS_VISIBLE' if hidden else 'BS_BITMAP | WS_TABSTOP'
    return size + 3, lambda x, y, w: [
        f'    PUSHBUTTON      "", IDC_DETAIL_METHOD, {x + (w - size) // 2}, {y}, {size}, {size}, {style}']


def detail_panel():
    p = Panel('IDD_DETAIL_PANEL', 'Detail shapes: edit level, drawing order, curve, Convert To, area and automatic dimensions.')
    titled(p, 'Detail Object', 'IDC_DETAIL_TITLE')
    edit_level_group(p)
    loose(p, order_buttons())
    p.y += 17
    p.group('Curve', 'IDC_DETAIL_CURVE_GROUP', [button('Adjust...', 'IDC_CURVE_ADJUST'),
                                                 button('Straighten', 'IDC_CURVE_STRAIGHTEN')])
    loose(p, convert_button())
    loose(p, detail_area_readout())
    loose(p, check('Auto-Dim', 'IDC_DETAIL_AUTO_DIM'))
    return p.end()


def circular_arc_tool_panel():
    p = Panel('IDD_CIRCULAR_ARC_TOOL_PANEL', 'The Circular Arc tool: edit level and automatic dimensions of the next arc.')
    titled(p, 'Detail Object', 'IDC_DETAIL_TITLE')
    edit_level_group(p)
    loose(p, check('Auto-Dim', 'IDC_DETAIL_AUTO_DIM'))
    return p.end()


def shape_tool_panel():
    p = Panel('IDD_SHAPE_TOOL_PANEL', 'The shape tools: how the next shape is drawn, its edit level and automatic dimensions.')
    titled(p, 'Detail Object', 'IDC_DETAIL_TITLE')
    p.group('Method', 'IDC_DETAIL_METHOD_GROUP', [detail_method_button()])
    edit_level_group(p)
    loose(p, check('Auto-Dim', 'IDC_DETAIL_AUTO_DIM'))
    return p.end()


def multigon_tool_panel():
    p = Panel('IDD_MULTIGON_TOOL_PANEL', 'The Multigon tool: the side count, edit level and automatic dimensions.')
    titled(p, 'Detail Object', 'IDC_DETAIL_TITLE')

    def sides(x, y, w):
        return [f'    LTEXT           "#Sides:", IDC_DETAIL_SIDES_LABEL, {x}, {y + 2}, 26, 8',
                f'    EDITTEXT        IDC_DETAIL_SIDES, {x + 28}, {y}, 24, {EDIT_H}, PANEL_EDIT']
    p.group('Multigon', 'IDC_DETAIL_MULTIGON_GROUP', [(EDIT_H + 3, sides)])
    edit_level_group(p)
    loose(p, order_buttons())
    p.y += 17
    p.group('Curve', 'IDC_DETAIL_CURVE_GROUP', [button('Adjust...', 'IDC_CURVE_ADJUST'),
                                                 button('Straighten', 'IDC_CURVE_STRAIGHTEN')])
    loose(p, convert_button())
    loose(p, detail_method_button(True))
    loose(p, check('Auto-Dim', 'IDC_DETAIL_AUTO_DIM'))
    return p.end()


def stiffener_beam_panel():
    p = Panel('IDD_STIFFENER_BEAM_PANEL', 'Foundation stiffener beams and their tool: width and depth.')
    p.group('Beam', 'IDC_FOUNDATION_GROUP', [label('Width:', -1), edit('IDC_FOUNDATION_FIRST'),
                                             label('Depth:', -1), edit('IDC_FOUNDATION_SECOND')])
    return p.end()


def pier_panel():
    p = Panel('IDD_PIER_PANEL', 'Foundation piers and their tool: diameter and depth.')
    titled(p, 'Pier', 'IDC_PIER_TITLE')
    p.group('Size', -1, [label('Diameter:', -1), edit('IDC_FOUNDATION_FIRST'),
                         label('Depth:', -1), edit('IDC_FOUNDATION_SECOND')])
    return p.end()


def symbol_style_panel(name, comment, text):
    p = Panel(name, comment)
    p.group('Style', -1, [picture_button(text, 'IDC_SYMBOL_STYLE_LABEL', 'IDC_SYMBOL_STYLE')])
    return p.end()


def plant_panel():
    p = Panel('IDD_PLANT_PANEL', 'Plants and the plant tool: the age at which they were planted.')
    titled(p, 'Plant', 'IDC_PLANT_TITLE')
    p.group('Growth', -1, [label('Age Planted:', 'IDC_PLANT_AGE_LABEL'),
                           edit_with_note('IDC_PLANT_AGE', '(years)', 'IDC_PLANT_YEARS')])
    return p.end()


def vistalux_panel():
    p = Panel('IDD_VISTALUX_PANEL', 'Picture boards: width, height, shadow, flip, the picture and its preview.')
    p.group('Vistalux', 'IDC_BOARD_GROUP', [label('Width:', -1), edit('IDC_BOARD_WIDTH'),
                                               label('Height:', -1), edit('IDC_BOARD_HEIGHT'),
                                               check('Cast Shadow', 'IDC_BOARD_SHADOW'),
                                               button('<< Flip >>', 'IDC_BOARD_FLIP')])
    p.group('Image', -1, [button('Set Image...', 'IDC_BOARD_SET_IMAGE'),
                          button('Image Info...', 'IDC_BOARD_INFO'),
                          (58, lambda x, y, w: [f'    CONTROL         "", IDC_BOARD_PREVIEW, "Button", BS_OWNERDRAW | '
                                                f'WS_DISABLED, {x}, {y}, {w}, 54'])])
    return p.end()


def text_panel():
    p = Panel('IDD_TEXT_PANEL', 'Texts: their alignment and the text editor.')
    p.group('Text', 'IDC_TEXT_GROUP', [button('Edit...', 'IDC_TEXT_EDIT_BUTTON')])
    p.group('Align', 'IDC_TEXT_ALIGN_GROUP', [radio('Left', 'IDC_TEXT_LEFT', True), radio('Center', 'IDC_TEXT_CENTER'),
                                              radio('Right', 'IDC_TEXT_RIGHT')])
    return p.end()


def rotated_text_panel():
    p = Panel('IDD_ROTATED_TEXT_PANEL', 'Rotated texts: the text editor.')
    p.group('Text', 'IDC_TEXT_GROUP', [button('Edit...', 'IDC_TEXT_EDIT_BUTTON')])
    return p.end()


def wall_dimension_panel():
    p = Panel('IDD_WALL_DIMENSION_PANEL', 'Wall dimensions and their tool: measured between wall centres or surfaces.')
    p.group('Dimension', 'IDC_WALL_DIMENSION_GROUP', [radio('Centers', 'IDC_WALL_DIMENSION_CENTERS', True),
                                                      radio('Surfaces', 'IDC_WALL_DIMENSION_SURFACES')])
    return p.end()


def percent_edit(ident):
    def write(x, y, w):
        return [f'    EDITTEXT        {ident}, {x + 4}, {y}, 48, {EDIT_H}, PANEL_EDIT',
                f'    LTEXT           "%", -1, {x + 55}, {y + 2}, 8, 8']
    return EDIT_H + 3, write


def library_object_panel():
    p = Panel('IDD_LIBRARY_OBJECT_PANEL', 'Library objects: size by value or per cent, angle, shadow and smooth surfaces.')
    titled(p, 'Workshop Object', 'IDC_LIBRARY_TITLE')
    p.group('Rotation', -1, [label('Angle:', 'IDC_LIBRARY_ANGLE_LABEL'), edit('IDC_LIBRARY_ANGLE')])
    p.group('Direct Sizing', -1, [label('Width:', -1), edit('IDC_LIBRARY_WIDTH'),
                                  label('Height:', -1), edit('IDC_LIBRARY_HEIGHT'),
                                  label('Depth:', -1), edit('IDC_LIBRARY_DEPTH')])
    p.group('Percent Sizing', -1, [label('Width:', -1), percent_edit('IDC_LIBRARY_WIDTH_PERCENT'),
                                   label('Height:', -1), percent_edit('IDC_LIBRARY_HEIGHT_PERCENT'),
                                   label('Depth:', -1), percent_edit('IDC_LIBRARY_DEPTH_PERCENT')])
    loose(p, check('Cast Shadow', 'IDC_LIBRARY_SHADOW'))
    p.y -= GROUP_GAP
    loose(p, wrapping_check('Workshop Smooth Surfaces', 'IDC_LIBRARY_SMOOTH'))
    return p.end()


def drafting_panels():
    return (detail_panel(), circular_arc_tool_panel(), shape_tool_panel(), multigon_tool_panel(),
            stiffener_beam_panel(), pier_panel(),
            symbol_style_panel('IDD_RECEPTACLE_STYLE_PANEL', 'The receptacle tools: the receptacle placed next.',
                               'Recept Style:'),
            symbol_style_panel('IDD_SWITCH_STYLE_PANEL', 'The switch tools: the switch placed next.', 'Switch Style:'),
            plant_panel(), vistalux_panel(), text_panel(), rotated_text_panel(), wall_dimension_panel(),
            library_object_panel())


def main():
    lines = [
        '// Written by tools/object_panel_dialogs.py; change the generator, not this file.',
        '#include <windows.h>',
        '#include <commctrl.h>',
        '#include "building/panels/panel_ids.h"',
        '',
        '#ifndef PANEL_EDIT',
        '#define PANEL_EDIT ES_MULTILINE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP',
        '#endif',
        '',
    ]
    lights = (
        light_panel('IDD_LIGHT_PANEL', 'Selected fixture lights: switch, ambient, the five sliders, glow and Apply.',
                    'Lights', 'Beam', True, False),
        light_panel('IDD_LIGHT_TOOL_PANEL', 'The Fixture Light tool: the next fixture\'s style and light.', 'Lights',
                    'Beam', True, True),
        light_panel('IDD_FLOOD_LIGHT_PANEL', 'Flood lights and their tool: switch, the five sliders, glow and Apply.',
                    'Flood Light', 'Beams', False, False),
    )
    for block in (room_panel(), perimeter_panel(), bay_wall_panel(), animation_panel()) + lights + (
            workshop_object_panel(), deck_panel(), deck_tool_panel(False), deck_tool_panel(True),
            deck_stairs_panel(), auto_foundation_dialog(), auto_roof_options_dialog(), topo_slope_panel(),
            topo_object_panel(), topo_tool_panel(), joist_panel(), beam_panel(), column_panel()) + tuple(
            framing_dialogs()) + tuple(fixture_panel(n, f) for n, f in FIXTURE_PANELS) + tuple(
            unit_panel(n, f) for n, f in UNIT_PANELS) + (edging_panel(),) + drafting_panels():
        lines += block + ['']
    # The deck tools' panels once more under their numbers: a lookup by name that compares in lower
    # case, over a table sorted in upper case, can miss a name whose '_' meets a letter of its
    # neighbour's ("PROP_DECK_TOOL", "PROP_DECKAUTO_TOOL"); the panel asks for the number then.
    for block, number in ((deck_tool_panel(False), 'IDD_DECK_TOOL_PANEL_NUMBER'),
                          (deck_tool_panel(True), 'IDD_DECK_TRACE_TOOL_PANEL_NUMBER')):
        block[1] = number + block[1][block[1].index(' DIALOGEX'):]
        lines += block + ['']
    with open(OUT, 'w', newline='\n') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
