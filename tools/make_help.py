#!/usr/bin/env python3
"""Writes the program's help: the sources of the help files and the installed help content.

From the tool catalogue and the menu tables (help_catalogue) and the tutorials (help_tutorials):

- OUT/Domivo: the project of Domivo.chm: a topic per tool id (its name, its status line and what
  it does, the pane it is on) and per menu command (its menu path, shortcut and help line), a
  contents by menu and by pane, an index, and the [MAP] and [ALIAS] sections whose numbers are the
  ids, so HTML Help opens a tool's or a command's topic by its id.
- OUT/Tutorials: the project of Tutorials.chm: a topic of steps per tutorial, mapped by its help id.
- OUT/content: the files installed in the program folder: Tutorials\\QNTutorMenu.ini (the tutorial
  commands), Tutorials\\Tutorials.ini (the Training Center's entries: one per tool, its help id the
  tool id, and one per tutorial), Tutorials\\Default\\index.html, the entries' pages, and the
  tutorials' folders (their designs are copied in by the build), and the tips of Tips & Tricks
  (QuarnTT.QTT, help_tips).

Usage: make_help.py OUT [SAMPLE_PLANS_FOLDER]   (the folder of the sample plans' design files, from
which each tutorial's design is copied)
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import help_catalogue  # noqa: E402
from help_project import STYLE, esc, facts, page, project, sitemap, sitemap_item, write  # noqa: E402
import help_tips  # noqa: E402
from help_tutorials import TUTORIALS  # noqa: E402

PRODUCT = "Domivo"

# The maker's online service and the product code its pages take; the panes never go there by
# themselves, their home pages only name it.
SERVICE = "www.quarnsoftware.com"
PRODUCT_CODE = "D15"

# The frame's web panes: title, what the service's page offers.
WEB_PANES = [
    ("Support", "support", "Answers to common questions, updates of the program and its libraries, and a way to "
     "ask the support team about your design."),
    ("Shop", "shop", "More objects, materials and plants for the libraries, and add-ons that work with your "
     "designs."),
    ("Plot", "plot", "Ready-made house plans to start a design from, by style, size and number of floors."),
    ("Contractors", "contractors", "Builders, architects and suppliers near you who can turn your design into "
     "a house."),
]

# What each pane holds, as its book is titled; a pane not named here is titled by its first tool.
PANE_TITLES = {
    1: "Select and Text Tools", 10: "Foundation Tools", 11: "Floor Plan Tools", 12: "Electrical Tools",
    13: "Plumbing Tools", 14: "Roofing Tools", 15: "HVAC Tools", 16: "Landscape Tools", 17: "Deck Tools",
    18: "Detail Tools", 91: "Framing Tools", 3: "3D View Tools", 6: "3D Navigation", 31: "3D Rendering",
    32: "3D Final Quality", 92: "Photo-Realistic Rendering", 93: "Photo-Realistic Render",
    54: "View Layout", 52: "Green Tips and View Layout", 53: "View Layout in Elevation", 30: "Floors",
    46: "Plant Inventory", 19: "QuickStart Rooms", 51: "Side Pane Tabs", 90: "Elevation Tools",
    55: "Elevation Openings", 4: "Snaps", 7: "Line Weight, Line Style and Fill",
}

class HelpSet:
    """Everything read once: panes, tools, menus and the id of each topic."""

    def __init__(self):
        self.panes, self.tools = help_catalogue.panes_and_tools()
        self.menus = help_catalogue.menu_bar()
        self.items = help_catalogue.menu_items(self.menus)
        self.pane_of = {}
        for pane in self.panes:
            for tool_id in pane.tool_ids:
                self.pane_of.setdefault(tool_id, pane)
        self.items_by_command = {item.command: item for item in self.items}

    def pane_title(self, pane):
        return PANE_TITLES.get(pane.kind) or "%s Tools" % self.tools[pane.tool_ids[0]].name

    @staticmethod
    def tool_topic(tool_id):
        return "tools/%d.htm" % tool_id

    def menu_topic(self, command):
        # A command that is also a tool shares the tool's topic, so one id opens one page.
        return self.tool_topic(command) if command in self.tools else "menus/%d.htm" % command

    def tool_body(self, tool, link_menu):
        """The description of a tool; `link_menu` links the commands that share its id."""
        body = "<p class=\"lead\">%s</p>\n" % esc(tool.summary[:1].upper() + tool.summary[1:]) if tool.summary else ""
        pane = self.pane_of.get(tool.id)
        rows = [("Where", esc("%s pane" % self.pane_title(pane)) if pane else ""),
                ("How to use it", esc(tool.usage[:1].upper() + tool.usage[1:]) if tool.usage else ""),
                ("Status line", esc(tool.status)),
                ("Tool id", str(tool.id))]
        body += facts(rows)
        item = self.items_by_command.get(tool.id)
        if item and link_menu:
            body += "<h2>From the menu</h2>\n" + self.menu_body(item)
        return body

    @staticmethod
    def menu_body(item):
        path = " &gt; ".join(esc(p) for p in item.path + [item.text])
        rows = [("Menu", "<span class=\"path\">%s</span>" % path),
                ("Shortcut", "<span class=\"shortcut\">%s</span>" % esc(item.shortcut) if item.shortcut else ""),
                ("Command id", str(item.command))]
        lead = "<p class=\"lead\">%s.</p>\n" % esc(item.help) if item.help else ""
        return lead + facts(rows)


def write_program_help(hs, out):
    root = os.path.join(out, PRODUCT)
    shutil.rmtree(root, ignore_errors=True)
    files = ["default.htm", "style.css"]
    write(os.path.join(root, "style.css"), STYLE)
    aliases = []
    index = []

    for tool in hs.tools.values():
        topic = hs.tool_topic(tool.id)
        write(os.path.join(root, topic), page(tool.name, hs.tool_body(tool, True), "../style.css"))
        files.append(topic)
        aliases.append((tool.id, topic))
        index.append((tool.name, topic))
    for item in hs.items:
        if item.command in hs.tools:
            index.append((item.text, hs.tool_topic(item.command)))
            continue
        topic = hs.menu_topic(item.command)
        write(os.path.join(root, topic), page(item.text, hs.menu_body(item), "../style.css"))
        files.append(topic)
        aliases.append((item.command, topic))
        index.append((item.text, topic))

    def menu_books(entries):
        text = ""
        for entry in entries:
            if isinstance(entry, help_catalogue.Menu):
                text += sitemap_item(entry.title, "default.htm", "<UL>\n%s</UL>\n" % menu_books(entry.entries))
            else:
                text += sitemap_item(entry.text, hs.menu_topic(entry.command))
        return text

    pane_books = "".join(
        sitemap_item(hs.pane_title(pane), hs.tool_topic(pane.tool_ids[0]),
                     "<UL>\n%s</UL>\n" % "".join(sitemap_item(hs.tools[i].name, hs.tool_topic(i))
                                                 for i in pane.tool_ids))
        for pane in hs.panes)
    contents = (sitemap_item("Welcome to %s Help" % PRODUCT, "default.htm") +
                sitemap_item("Menus", "default.htm", "<UL>\n%s</UL>\n" % menu_books(hs.menus)) +
                sitemap_item("Tools by Pane", "default.htm", "<UL>\n%s</UL>\n" % pane_books))
    write(os.path.join(root, PRODUCT + ".hhc"), sitemap(contents))
    index.sort(key=lambda entry: entry[0].lower())
    write(os.path.join(root, PRODUCT + ".hhk"), sitemap("".join(sitemap_item(n, t) for n, t in index)))

    welcome = ("<p class=\"lead\">%s designs a house and its lot: ten plans on up to three floors, walls, doors, "
               "windows, roofs, stairs, decks and the site, with a live 3D view of the design.</p>\n"
               "<p>Press F1 at any time for the topic of the tool you are using. The Contents list every "
               "menu command by its menu and every tool by the pane that holds it; the Index lists them "
               "by name.</p>\n<h2>Menus</h2>\n<ul>\n%s</ul>\n<h2>Tool panes</h2>\n<ul>\n%s</ul>\n" % (
                   PRODUCT,
                   "".join("<li>%s</li>\n" % esc(m.title) for m in hs.menus),
                   "".join("<li><a href=\"%s\">%s</a></li>\n" % (hs.tool_topic(p.tool_ids[0]), esc(hs.pane_title(p)))
                           for p in hs.panes)))
    write(os.path.join(root, "default.htm"), page("Welcome to %s Help" % PRODUCT, welcome, "style.css"))
    write(os.path.join(root, PRODUCT + ".hhp"),
          project(PRODUCT, "%s Help" % PRODUCT, "default.htm", files, aliases))


def tutorial_body(hs, tutorial):
    steps = "".join("<li>%s</li>\n" % esc(s) for s in tutorial.steps)
    tools = "".join("<li>%s</li>\n" % esc(hs.tools[i].name) for i in tutorial.tools if i in hs.tools)
    return ("<p class=\"lead\">%s</p>\n<h2>Steps</h2>\n<ol>\n%s</ol>\n<h2>Tools used</h2>\n<ul>\n%s</ul>\n"
            "<p>The tutorial's design, <b>%s</b>, opens from the Tutorials menu and from the Training "
            "Center; it opens untitled, so saving it asks for a name of its own.</p>\n" % (
                esc(tutorial.summary), steps, tools, esc(tutorial.design_file)))


def do_it_body(tutorial):
    """The "Do It" page of a tutorial: its steps to follow in the program, one at a time."""
    steps = "".join("<li>%s</li>\n" % esc(s) for s in tutorial.steps)
    return ("<p class=\"lead\">Now do it yourself: open the tutorial's design with <b>Open Design File</b> "
            "below the list, then follow the steps.</p>\n<ol>\n%s</ol>\n" % steps)


def write_tutorials_help(hs, out):
    root = os.path.join(out, "Tutorials")
    shutil.rmtree(root, ignore_errors=True)
    write(os.path.join(root, "style.css"), STYLE)
    files = ["default.htm", "style.css"]
    aliases = []
    items = ""
    for tutorial in TUTORIALS:
        topic = "%s.htm" % tutorial.folder
        write(os.path.join(root, topic), page(tutorial.title, tutorial_body(hs, tutorial), "style.css"))
        files.append(topic)
        aliases.append((tutorial.help_id, topic))
        items += sitemap_item(tutorial.title, topic)
    welcome = "<p class=\"lead\">Step-by-step lessons, each with a design to open and a video.</p>\n<ul>\n%s</ul>\n" % (
        "".join("<li><a href=\"%s.htm\">%s</a></li>\n" % (t.folder, esc(t.title)) for t in TUTORIALS))
    write(os.path.join(root, "default.htm"), page("%s Tutorials" % PRODUCT, welcome, "style.css"))
    write(os.path.join(root, "Tutorials.hhc"), sitemap(sitemap_item("Tutorials", "default.htm", "<UL>\n%s</UL>\n" % items)))
    write(os.path.join(root, "Tutorials.hhk"),
          sitemap("".join(sitemap_item(t.title, "%s.htm" % t.folder) for t in sorted(TUTORIALS, key=lambda t: t.title))))
    write(os.path.join(root, "Tutorials.hhp"), project("Tutorials", "%s Tutorials" % PRODUCT, "default.htm", files, aliases))


def ini(sections):
    text = ""
    for name, keys in sections:
        text += "[%s]\n" % name + "".join("%s=%s\n" % (k, v) for k, v in keys) + "\n"
    return text


# The Green Information Center's tips: the tool id whose objects each is for, its page and text.
# 7066 (an object made in the workshop) shows the object's own description and has no page.
GREEN_TIPS = [
    (7050, "Walls.htm", "Walls", "Insulate exterior walls to the level your climate calls for, and seal the joints "
     "around windows, doors and outlets: air leaks can waste more heat than thin insulation."),
    (7306, "Roofs.htm", "Roofs", "A light-coloured or reflective roof keeps the attic cooler in summer; insulate and "
     "ventilate the attic so the roof stays dry and the rooms below stay comfortable."),
    (7057, "Doors.htm", "Doors", "Choose insulated exterior doors with good weather-stripping, and add a storm door or "
     "a covered entry where winters are cold."),
    (7058, "Windows.htm", "Windows", "Double- or triple-glazed, low-e windows cut heat loss in winter and heat gain in "
     "summer. Place larger windows to the south for winter sun and shade them in summer."),
    (7065, "Accessories.htm", "Wall accessories", "Seal and insulate behind anything mounted on an exterior wall, and "
     "keep vents and openings to the outside to the ones that are needed."),
    (7066, "", "", ""),
    (7310, "Skylights.htm", "Skylights", "Skylights bring daylight deep into a room; choose low-e glazing, place them "
     "away from the afternoon sun and consider ones that open to let hot air out."),
    (7105, "Switches.htm", "Switches", "Put switches where people leave a room so lights get turned off, and consider "
     "occupancy sensors in rooms that are often left lit."),
    (7106, "MultiWaySwitches.htm", "Three- and four-way switches", "Switches at every entrance of a hall or stair let "
     "lights be turned off from wherever people leave."),
    (7107, "Dimmers.htm", "Dimmers", "A dimmed light uses less power; pair dimmers with bulbs made for dimming."),
    (7110, "FloodLights.htm", "Flood lights", "Use LED flood lights with motion sensors or timers so outdoor lights "
     "burn only when needed."),
    (7203, "Toilets.htm", "Toilets", "Low-flow and dual-flush toilets use a fraction of the water of older ones."),
    (7210, "Showers.htm", "Showers", "A low-flow shower head saves water and the energy that heats it."),
    (7407, "BaseboardHeaters.htm", "Baseboard heaters", "Give each room its own thermostat and keep furniture and "
     "curtains clear of the heaters."),
    (7109, "Lights.htm", "Light fixtures", "LED fixtures use a fraction of the power of incandescent ones and last "
     "many times longer; put daylight to use before electric light."),
    (7211, "WaterHeaters.htm", "Water heaters", "Place the water heater near the kitchen and baths, insulate hot-water "
     "pipes, and consider a heat-pump or tankless heater."),
    (7404, "Furnaces.htm", "Furnaces", "A high-efficiency furnace and sealed, insulated ducts keep the heat where it is "
     "wanted; a programmable thermostat lowers it while you are away."),
    (7405, "AirConditioners.htm", "Air conditioners", "Size the air conditioner to the house, shade its outdoor unit "
     "and keep it clear of plants; a high-efficiency unit pays for itself in hot climates."),
    (7406, "HeatPumps.htm", "Heat pumps", "A heat pump moves heat instead of making it, heating and cooling with "
     "far less energy than resistance heat."),
    (7508, "Sprinklers.htm", "Sprinklers", "Water early in the morning, use drip lines for beds and a rain sensor, and "
     "choose plants suited to the local rainfall."),
]


def write_green_tips(root):
    """GreenTools.ini and the tip pages under GreenToolTips, with the general tips page."""
    keys = [("Count", len(GREEN_TIPS))]
    for i, (tool_id, page_file, _title, _text) in enumerate(GREEN_TIPS):
        keys += [("%dToolID" % i, tool_id), ("%dToolFile" % i, page_file)]
    write(os.path.join(root, "GreenTools.ini"), ini([("GreenTools", keys)]))
    folder = os.path.join(root, "GreenToolTips")
    write(os.path.join(folder, "style.css"), STYLE)
    for _tool_id, page_file, title, text in GREEN_TIPS:
        if page_file:
            write(os.path.join(folder, page_file), page(title, "<p class=\"lead\">%s</p>\n" % esc(text), "style.css"))
    general = ("<p class=\"lead\">Click an object in the plan to see how to make it use less energy and water.</p>\n"
               "<ul>\n<li>Face the longest walls and most windows south, and shade them in summer.</li>\n"
               "<li>Insulate and seal the whole envelope: walls, roof, floor and the joints between them.</li>\n"
               "<li>Use efficient heating, cooling, lighting and plumbing fixtures.</li>\n"
               "<li>Plant trees to shade the house in summer and shelter it from winter winds.</li>\n</ul>\n")
    write(os.path.join(folder, "GeneralTips.htm"), page("Green Tips", general, "style.css"))


def write_web_pane_pages(root):
    """The home pages of the frame's web panes: installed pages that say what the service offers."""
    for title, path, text in WEB_PANES:
        body = ("<p class=\"lead\">%s</p>\n<p>This page comes with %s. The service's own page is at "
                "<b>%s/%s/%s</b>; open it in your web browser when you are connected to the Internet.</p>\n"
                "<p>Use the buttons above to go back, forward, home or to show this page again.</p>\n" % (
                    esc(text), PRODUCT, SERVICE, path, PRODUCT_CODE))
        write(os.path.join(root, "WebPanes", "%s.html" % title), page(title, body, "style.css"))
    write(os.path.join(root, "WebPanes", "style.css"), STYLE)


def write_quick_start_introduction(root):
    """Tutorials\\Intro\\Quickstart.html, the page the welcome's first link shows: a floor plan from
    the QuickStart rooms in a minute."""
    rooms = help_catalogue.string_table("shell/tool_strings.rc")
    names = [rooms[i].split(" - ", 1)[0] for i in range(7800, 7811) if i in rooms]
    steps = [
        "Start a new design (<b>File &gt; New</b>): it opens on the QuickStart screen, with a row of rooms "
        "above the plan.",
        "Drag a room from the row into the plan: %s." % esc(", ".join(names)),
        "Drag a room's corners to give it its size, and place the next room beside it.",
        "Press <b>Start</b> at the right of the row: the rooms become walls and named rooms, each with its "
        "roof, and every tool of the program is at hand.",
        "Look at your house in 3D, then add doors and windows with the Floor Plan tools.",
    ]
    body = ("<p class=\"lead\">A complete floor plan in 59 seconds: lay out the rooms, press Start, and "
            "the house is built for you.</p>\n<ol>\n%s</ol>\n"
            "<p>Press <b>Design &gt; QuickStart Screen</b> later to lay out rooms again.</p>\n" % (
                "".join("<li>%s</li>\n" % step for step in steps)))
    write(os.path.join(root, "Tutorials", "Intro", "Quickstart.html"), page("QuickStart", body, "../style.css"))


def write_content(hs, out, plans):
    """The installed tutorial lists, the Training Center's pages and the tutorials' designs."""
    root = os.path.join(out, "content")
    shutil.rmtree(root, ignore_errors=True)
    tutorials = os.path.join(root, "Tutorials")

    menu = [("TutorialsCount", len(TUTORIALS))]
    for n, t in enumerate(TUTORIALS, 1):
        menu += [("%dTutHelpID" % n, t.help_id), ("%dTutMenuString" % n, t.title),
                 ("%dTutVideoFileName" % n, t.video_file), ("%dTutProFileName" % n, "%s\\%s" % (t.folder, t.design_file))]
    write(os.path.join(tutorials, "QNTutorMenu.ini"), ini([("TUTORIALS", menu)]))

    entries = []
    for pane in hs.panes:
        for tool_id in pane.tool_ids:
            if any(e[1] == tool_id and e[0] == 0 for e in entries):
                continue
            entries.append((0, tool_id, hs.pane_title(pane), hs.tools[tool_id].name, "", "Tools", "%d.htm" % tool_id, ""))
    for t in TUTORIALS:
        entries.append((1, t.help_id, t.category, t.title, "Tutorials\\%s\\doit.htm" % t.folder, t.folder, "index.htm",
                        t.design_file))
    keys = [("EntryCount", len(entries))]
    names = ("InfoCenterType", "InfoCenterHelpID", "InfoCenterCategory", "InfoCenterString", "InfoCenterHowToURL",
             "InfoCenterDirectory", "InfoCenterVideoFileName", "InfoCenterPROFileName")
    for n, entry in enumerate(entries, 1):
        keys += [("%d%s" % (n, name), value) for name, value in zip(names, entry)]
    write(os.path.join(tutorials, "Tutorials.ini"), ini([("INFOCENTER", keys)]))

    write(os.path.join(tutorials, "style.css"), STYLE)
    for tool in hs.tools.values():
        write(os.path.join(tutorials, "Tools", "%d.htm" % tool.id), page(tool.name, hs.tool_body(tool, False), "../style.css"))
    for t in TUTORIALS:
        write(os.path.join(tutorials, t.folder, "index.htm"), page(t.title, tutorial_body(hs, t), "../style.css"))
        write(os.path.join(tutorials, t.folder, "doit.htm"), page(t.title, do_it_body(t), "../style.css"))
        if plans:
            shutil.copyfile(os.path.join(plans, t.plan + ".QRO"), os.path.join(tutorials, t.folder, t.design_file))
    write_web_pane_pages(root)
    write_green_tips(root)
    help_tips.write_tips(os.path.join(root, help_tips.TIPS_FILE))
    write_quick_start_introduction(root)
    welcome = ("<p class=\"lead\">Learn %s one tool and one lesson at a time.</p>\n"
               "<p>Choose <b>Tools</b> or <b>Tutorials</b> above the list on the left, then an entry: its page "
               "shows here. Under the list, <b>Other Tasks</b> opens the entry's help topic or its tutorial "
               "design.</p>\n<h2>Tutorials</h2>\n<ul>\n%s</ul>\n" % (
                   PRODUCT, "".join("<li>%s</li>\n" % esc(t.title) for t in TUTORIALS)))
    write(os.path.join(tutorials, "Default", "index.html"), page("Training Center", welcome, "../style.css"))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = sys.argv[1]
    hs = HelpSet()
    write_program_help(hs, out)
    write_tutorials_help(hs, out)
    write_content(hs, out, sys.argv[2] if len(sys.argv) == 3 else None)


if __name__ == "__main__":
    main()
