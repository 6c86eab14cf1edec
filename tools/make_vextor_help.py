#!/usr/bin/env python3
"""Writes the sources of the object workshop's help file, Vextor.chm: a topic for every button of
its strips and every command of its menu, a welcome page, the contents by strip and by menu, an
index, and the context map by which the program opens a topic by number: the buttons' help
contexts (1853 and up; the drawing tools have one for the 3D tools and one for the 2D tools) and
each menu command's id.

The menu is read from the workshop's resource script and its ids from its id header, so a command
added to the menu gets its topic; its text is the status-bar hint of the string table or, failing
that, the line below.

Usage: make_vextor_help.py SOURCE_FOLDER OUT    (reads SOURCE/src/workshop, writes OUT/Vextor)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from help_project import STYLE, esc, facts, page, project, sitemap, sitemap_item, write  # noqa: E402

PRODUCT = "Vextor"
TITLE = "Quarn 3D Vextor"

# The strips: title, then the buttons (id, name, what it does, help contexts for 3D and 2D tools).
STRIPS = [
    ("Transform Tools", [
        (200, "Move/Resize", "Selects shapes with a click or a box dragged around them, moves them, and resizes them "
         "by their handles.", (1855,)),
        (201, "Select In Polygon", "Selects the shapes inside a polygon you click point by point.", ()),
        (202, "Rotate", "Turns the selection about its centre as you drag. Double-click the button to type an "
         "angle in the Rotate dialog.", (1856,)),
        (203, "Skew", "Slants the selection as you drag. Double-click the button to type the shear in the Skew "
         "dialog.", (1857,)),
        (204, "Extrude", "Pulls a flat shape out into a solid as you drag. Double-click the button to type the "
         "depth in the Extrude dialog.", (1858,)),
    ]),
    ("Drawing Tools", [
        (300, "Rectangle", "Draws a rectangle: drag its diagonal, then, with the 3D tools, move the mouse to give "
         "it depth and click.", (1862, 1873)),
        (301, "Oval", "Draws an oval inside the box you drag.", (1867, 1878)),
        (302, "Multigon", "Draws a regular polygon from its centre; the number of sides is a custom option.",
         (1863, 1874)),
        (303, "Closed Polygon", "Draws a closed outline a click per corner; double-click to close it.",
         (1868, 1879)),
        (304, "Closed Arc", "Draws an elliptical arc closed by its chord.", (1864, 1875)),
        (305, "Closed Circular Arc", "Draws a circular arc closed by its chord.", (1869, 1880)),
        (306, "Closed Curve", "Draws a smooth closed curve through the points you click.", (1871, 1882)),
        (307, "Open Polygon", "Draws an open line of straight segments, a click per point.", (1868, 1879)),
        (308, "Open Arc", "Draws an open elliptical arc.", (1865, 1876)),
        (309, "Open Circular Arc", "Draws an open circular arc.", (1870, 1881)),
        (310, "Line", "Draws one straight line.", (1866, 1877)),
        (311, "Open Curve", "Draws a smooth open curve through the points you click.", (1871, 1882)),
    ]),
    ("View Tools", [
        (550, "Pan", "Slides the view as you drag.", (1859,)),
        (551, "Zoom", "Zooms as you drag up or down. Double-click the button to type the zoom.", (1860,)),
        (552, "Fly-Around", "Turns the view around the rotation origin as you drag.", (1853,)),
    ]),
    ("Snap Buttons", [
        (500, "No Snap", "Points go where you click.", ()),
        (501, "Snap To Endpoint", "Points land on the nearest end of a segment.", ()),
        (502, "Snap To Segment-Center", "Points land on the middle of the nearest segment.", ()),
        (503, "Snap To Object-Center", "Points land on the centre of the nearest shape.", ()),
        (504, "Snap To Object-Corner", "Points land on the nearest corner of a shape's box.", ()),
        (505, "Snap To Intersection", "Points land where two segments cross.", ()),
        (506, "Snap To On Segment", "Points land on the nearest segment.", ()),
    ]),
    ("Grid Buttons", [
        (700, "Front Grid (X-Y Axis)", "Draws on the front grid.", ()),
        (701, "Floor Grid (X-Z Axis)", "Draws on the floor grid.", ()),
        (702, "Side Grid (Z-Y Axis)", "Draws on the side grid.", ()),
        (1800, "Toggle Snap To Grid", "Turns the snap of points to the grid on or off.", ()),
        (1801, "Grid Properties", "Opens the Grid Spacing dialog: the grid's size and spacing.", ()),
    ]),
    ("Edit Buttons", [
        (1000, "Group", "Makes the selected shapes one group. Shapes of other layers are moved to the active "
         "layer after a question.", (1884,)),
        (1001, "Ungroup", "Breaks the selected groups into their shapes.", (1888,)),
        (1002, "Lock", "Keeps the selected shapes from being moved or changed.", (1885,)),
        (1003, "Unlock", "Lets locked shapes be moved and changed again.", (1889,)),
        (1004, "Flip Vertical", "Turns the selection upside down in place.", (1886,)),
        (1005, "Flip Horizontal", "Turns the selection left to right in place.", (1890,)),
        (1006, "Mirror Vertical", "Adds a copy of the selection mirrored above it.", (1887,)),
        (1007, "Mirror Horizontal", "Adds a copy of the selection mirrored beside it.", (1891,)),
        (1008, "Hide Detection", "Keeps clicks from finding the selected shapes.", ()),
        (1009, "Detect All", "Makes every shape detectable again.", ()),
        (1011, "Duplicate Properties", "Opens the Duplicate Properties dialog: the offsets and the number of "
         "copies.", ()),
    ]),
    ("View Buttons", [
        (7000, "Show/Hide Elevation Slider", "Shows or hides the elevation slider left of the design window.", ()),
        (7100, "Reset View", "Returns to the starting 3D view.", ()),
        (7101, "2D Top View", "Looks straight down on the object.", ()),
        (7102, "2D Bottom View", "Looks straight up at the object.", ()),
        (7103, "2D Front View", "Looks at the object's front.", ()),
        (7104, "2D Back View", "Looks at the object's back.", ()),
        (7105, "2D Left View", "Looks at the object's left side.", ()),
        (7106, "2D Right View", "Looks at the object's right side.", ()),
        (7107, "Edit 2D Profile", "Edits the flat picture the design program shows of the object in plans.", ()),
        (7200, "Toggle 2D/3D Design Tools", "Switches the drawing tools between flat shapes and solids.", ()),
        (11051, "Render Final Quality", "Draws the 3D view at the final quality chosen in the View menu.", ()),
        (11052, "Toggle Trensa", "Turns the Trensa look of the 3D view on or off.", ()),
        (11080, "Custom Options", "Opens the Custom Options dialog: the drawing tools' settings.", ()),
        (11085, "Select Material/Color", "Picks the material of the surface you click next.", ()),
    ]),
]

# What the menu commands do where the string table has no hint (by the id's name in the header).
MORE = {
    "SAVE_TO_LIBRARY": "Saves the object into the design program's object library.",
    "SAVE_TO_COMPONENTS": "Saves the object into the component library.",
    "EXPORT_BMP": "Saves the 3D view as a picture file.", "EXPORT_JPEG": "Saves the 3D view as a picture file.",
    "EXPORT_PNG": "Saves the 3D view as a picture file.", "EXPORT_TIFF": "Saves the 3D view as a picture file.",
    "EXPORT_DXF_2D": "Writes the object's outlines to a 2D drawing exchange file.",
    "EXPORT_DXF_3D": "Writes the object's faces to a 3D drawing exchange file.",
    "IMPORT_3DS": "Reads the shapes of a 3D model file into the design.",
    "PRINTER_SETUP": "Chooses the printer and its paper.", "PRINT_WIREFRAME": "Prints the wire-frame view.",
    "PRINT_LOW": "Prints the 3D view at this quality.", "PRINT_HIGH": "Prints the 3D view at this quality.",
    "PRINT_ULTRA": "Prints the 3D view at this quality.", "PRINT_EXCELLENT": "Prints the 3D view at this quality.",
    "UNDO_PREFERENCES": "Sets how many changes Undo can take back (1 to 50).",
    "DUPLICATE": "Adds a copy of the selection at the offset of Duplicate Properties.",
    "DUPLICATE_PROPERTIES": "Sets the offsets and the number of copies Duplicate makes.",
    "FLIP_HORIZONTAL": "Turns the selection left to right in place.",
    "FLIP_VERTICAL": "Turns the selection upside down in place.",
    "MIRROR_HORIZONTAL": "Adds a copy of the selection mirrored beside it.",
    "MIRROR_VERTICAL": "Adds a copy of the selection mirrored above it.",
    "GROUP": "Makes the selected shapes one group.", "UNGROUP": "Breaks the selected groups into their shapes.",
    "ROTATE": "Turns the selection by the angle you type.",
    "NUDGE_UP": "Moves the selection a scroll step.", "NUDGE_DOWN": "Moves the selection a scroll step.",
    "NUDGE_LEFT": "Moves the selection a scroll step.", "NUDGE_RIGHT": "Moves the selection a scroll step.",
    "REVOLVE": "Turns a flat shape about an axis into a solid, by the angle and in the steps you type.",
    "EXTRUDE": "Gives a flat shape the depth you type.",
    "GRID_PROPERTIES": "Sets the grid's size and spacing.",
    "IMAGE_TRACE_PROPERTIES": "Chooses a picture to show on a grid, to draw over it.",
    "LAYER_PROPERTIES": "Names the layers and chooses which show and which can be selected.",
    "ACTIVE_LAYER_FIRST": "Makes the layer the one new shapes go to.",
    "SHOW_ALL_LAYERS": "Shows every layer.",
    "OBJECT_SIZE": "Sets the selection's width, height and depth.",
    "TRANSLUCENCY": "Sets how much the selected shapes let the view through.",
    "PLANAR_MAPPING": "Lays materials on the selection flat, from one side.",
    "SURFACE_MAPPING": "Lays materials on the selection along its surfaces.",
    "OBJECT_SELECTION": "Clicks select whole shapes.", "POINT_SELECTION": "Clicks select single points.",
    "DRAW_FROM_CORNER": "Shapes are drawn from a corner.", "DRAW_FROM_CENTER": "Shapes are drawn from their centre.",
    "SMOOTH": "Rounds the selected outlines into curves.", "UNSMOOTH": "Straightens the selected curves.",
    "CURVE_TENSION": "Sets how tightly curves follow their points (1 to 50).",
    "CUSTOM_OPTIONS": "Sets the drawing tools' options.",
    "PRECISION_PLACEHOLDER": "Chooses how precisely lengths are shown.",
    "ROTATION_ORIGIN_VISIBLE": "Shows the point the view turns around.",
    "EDIT_PROFILE": "Edits the flat picture the design program shows of the object in plans.",
    "AUTO_PROFILE": "Makes the flat picture from the object itself.",
    "RESET_SCROLL": "Centres the view again.",
    "VIEW_TOP": "Looks straight down on the object.", "VIEW_BOTTOM": "Looks straight up at the object.",
    "VIEW_LEFT": "Looks at the object's left side.", "VIEW_RIGHT": "Looks at the object's right side.",
    "VIEW_FRONT": "Looks at the object's front.", "VIEW_BACK": "Looks at the object's back.",
    "CAMERA_TOP": "Turns the 3D view to look from this side.", "CAMERA_BOTTOM": "Turns the 3D view to look from "
    "this side.", "CAMERA_LEFT": "Turns the 3D view to look from this side.",
    "CAMERA_RIGHT": "Turns the 3D view to look from this side.",
    "CAMERA_FRONT": "Turns the 3D view to look from this side.",
    "CAMERA_BACK": "Turns the 3D view to look from this side.",
    "PERSPECTIVE": "Shows near things larger than far ones.", "ORTHOGRAPHIC": "Shows sizes without perspective.",
    "TRENSA": "Shows the object in the Trensa look.",
    "2D_TOOLS": "The drawing tools draw flat shapes.", "3D_TOOLS": "The drawing tools draw solids.",
    "LIGHTING": "Sets the direction and brightness of the light.",
    "SET_ZOOM": "Sets the zoom (0.05 to 10).",
    "ROTATION_ELEVATION": "Sets the height of the point the view turns around.",
    "RENDER_FINAL": "Draws the 3D view at the chosen final quality.",
    "QUALITY_LOW": "Chooses the final quality.", "QUALITY_HIGH": "Chooses the final quality.",
    "QUALITY_ULTRA": "Chooses the final quality.", "QUALITY_EXCELLENT": "Chooses the final quality.",
    "VIEW_TOOLBAR": "Shows or hides the row of view buttons.",
    "SHOW_3D_OBJECTS": "Shows the design program's objects beside the one you edit.",
    "HELP_CONTENTS": "Opens this help at its contents.", "HELP_INDEX": "Opens this help at its index.",
    "ALIGN_GRID_TOP_LEFT": "Moves the selection so its corner lies on the grid.",
    "ALIGN_GRID_TOP_RIGHT": "Moves the selection so its corner lies on the grid.",
    "ALIGN_GRID_BOTTOM_RIGHT": "Moves the selection so its corner lies on the grid.",
    "ALIGN_GRID_BOTTOM_LEFT": "Moves the selection so its corner lies on the grid.",
}
ALIGN = "Lines the selected shapes up with the first one selected."


def read_ids(header):
    ids = {}
    for name, value in re.findall(r"#define\s+IDM_WS_(\w+)\s+(\d+)", open(header).read()):
        ids[name] = int(value)
    return ids


def read_menu(script, ids):
    """The menu's commands in order: (id, id name, menu path, caption, shortcut), and the hints."""
    text = open(script, encoding="latin-1").read()
    hints = dict((name, hint) for name, hint in re.findall(r"^\s+IDM_WS_(\w+)\s+\"([^\"]*)\"", text, re.M))
    menu = text[text.index("IDR_WS_MAIN_MENU MENU"):]
    path, commands, depth = [], [], 0
    for line in menu.splitlines()[1:]:
        line = line.strip()
        popup = re.match(r"POPUP\s+\"([^\"]*)\"", line)
        item = re.match(r"MENUITEM\s+\"([^\"]*)\",\s*IDM_WS_(\w+)", line)
        if popup:
            path.append(popup.group(1).replace("&", ""))
        elif item:
            caption, shortcut = (item.group(1).replace("&", "").split("\\t") + [""])[:2]
            name = item.group(2)
            commands.append((ids[name], name, list(path), caption, shortcut))
        elif line == "BEGIN":
            depth += 1
        elif line == "END":
            depth -= 1
            if depth == 0:
                break
            path.pop()
    return commands, hints


def button_topic(button):
    return "buttons/%d.htm" % button


def command_topic(command):
    return "commands/%d.htm" % command


def main():
    source, out = sys.argv[1], sys.argv[2]
    workshop = os.path.join(source, "src", "workshop")
    ids = read_ids(os.path.join(workshop, "app", "workshop_ids.h"))
    commands, hints = read_menu(os.path.join(workshop, "workshop.rc"), ids)
    root = os.path.join(out, PRODUCT)
    write(os.path.join(root, "style.css"), STYLE)
    files, aliases, index, mapped = ["default.htm", "style.css"], [], [], set()

    for strip, buttons in STRIPS:
        for button, name, what, contexts in buttons:
            # A drawing tool has a page for the 3D design tools and one for the 2D design tools, each
            # with its own context (the help compiler takes one context per page).
            variants = [("", "", contexts[:1])]
            if len(contexts) == 2:
                variants = [("", " (3D design tools)", contexts[:1]), ("_2d", " (2D design tools)", contexts[1:])]
            for suffix, kind, context in variants:
                topic = "buttons/%d%s.htm" % (button, suffix)
                rows = [("Strip", esc(strip)), ("Button id", str(button))]
                if context:
                    rows.append(("Help context", str(context[0])))
                lead = what
                if kind:
                    lead += (" With the 3D design tools the shape gets depth." if suffix == "" else
                             " With the 2D design tools the shape stays flat on the grid.")
                body = "<p class=\"lead\">%s</p>\n%s" % (esc(lead), facts(rows))
                write(os.path.join(root, topic), page(name + kind, body, "../style.css"))
                files.append(topic)
                index.append((name + kind, topic))
                # Two tools share a context (open and closed polygons, open and closed curves):
                # it opens the first one's page.
                for number in context:
                    if number not in mapped:
                        aliases.append((number, topic))
                        mapped.add(number)

    menus = {}
    for command, name, path, caption, shortcut in commands:
        what = hints.get(name) or MORE.get(name) or (ALIGN if name.startswith("ALIGN_") else "")
        if not what:
            sys.exit("make_vextor_help.py: no text for the menu command %s" % name)
        if not what.endswith("."):
            what += "."
        topic = command_topic(command)
        title = caption.rstrip(".")
        rows = [("Menu", "<span class=\"path\">%s</span>" % " &gt; ".join(esc(p) for p in path + [caption])),
                ("Shortcut", "<span class=\"shortcut\">%s</span>" % esc(shortcut) if shortcut else ""),
                ("Command id", str(command))]
        write(os.path.join(root, topic), page(title, "<p class=\"lead\">%s</p>\n%s" % (esc(what), facts(rows)),
                                              "../style.css"))
        files.append(topic)
        if command not in mapped:
            aliases.append((command, topic))
            mapped.add(command)
        index.append(("%s (%s menu)" % (title, path[-1]), topic))
        menus.setdefault(path[0], []).append((" > ".join(path[1:] + [title]), topic))

    welcome = ("<p class=\"lead\">The workshop builds the objects of the design program's library: draw flat "
               "shapes on its grids, turn them into solids, give them materials and hand the object back.</p>\n"
               "<p>Pick a tool from the strips around the design window, then draw with the mouse. The strips "
               "hold the transform tools on the left, the drawing tools and grids along the top, the editing "
               "buttons on the right and the readouts of the selection's size below.</p>\n"
               "<h2>Strips</h2>\n<ul>\n%s</ul>\n<h2>Menus</h2>\n<ul>\n%s</ul>\n" % (
                   "".join("<li><a href=\"%s\">%s</a></li>\n" % (button_topic(buttons[0][0]), esc(strip))
                           for strip, buttons in STRIPS),
                   "".join("<li><a href=\"%s\">%s</a></li>\n" % (items[0][1], esc(menu))
                           for menu, items in menus.items())))
    write(os.path.join(root, "default.htm"), page("Welcome to %s Help" % TITLE, welcome, "style.css"))

    strip_books = "".join(sitemap_item(strip, button_topic(buttons[0][0]), "<UL>\n%s</UL>\n" % "".join(
        sitemap_item(name, button_topic(button)) for button, name, _, _ in buttons)) for strip, buttons in STRIPS)
    menu_books = "".join(sitemap_item(menu, items[0][1], "<UL>\n%s</UL>\n" % "".join(
        sitemap_item(t, topic) for t, topic in items)) for menu, items in menus.items())
    contents = (sitemap_item("Welcome to %s Help" % TITLE, "default.htm") +
                sitemap_item("Buttons", "default.htm", "<UL>\n%s</UL>\n" % strip_books) +
                sitemap_item("Menus", "default.htm", "<UL>\n%s</UL>\n" % menu_books))
    write(os.path.join(root, PRODUCT + ".hhc"), sitemap(contents))
    index.sort(key=lambda entry: entry[0].lower())
    write(os.path.join(root, PRODUCT + ".hhk"), sitemap("".join(sitemap_item(n, t) for n, t in index)))
    write(os.path.join(root, PRODUCT + ".hhp"), project(PRODUCT, "%s Help" % TITLE, "default.htm", files, aliases))


if __name__ == "__main__":
    main()
