#!/usr/bin/env python3
"""Writes the sources of the estimator's help file, Estimator.chm: a topic for every command of its
menus and keys (mapped by the command's id, so the estimator could open one by number), one for
every sheet and every dialog, a welcome page, the contents by menu, sheet and dialog, and an index.

Usage: make_estimator_help.py OUT    (writes the project to OUT/Estimator)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from help_project import STYLE, esc, facts, page, project, sitemap, sitemap_item, write  # noqa: E402

PRODUCT = "Estimator"
TITLE = "Quarn Estimator"

# The sheets, in the order of their tabs: command, title, what the sheet lists.
SHEETS = [
    (3000, "Full Estimate", "every item of the estimate, category by category, with the total of each category "
     "and of the whole design"),
    (3001, "Foundation", "the footings, foundation walls, slabs, piers and the concrete and reinforcement they take"),
    (3002, "Floor", "the framing, sheathing, walls, doors, windows, trim, floor and wall finishes of every floor"),
    (3003, "Electrical", "the outlets, switches, fixtures and lights placed in the design"),
    (3004, "Plumbing", "the fixtures, sinks, tubs and appliances that need water"),
    (3005, "Roofing", "the roof framing, sheathing, roofing, fascia and gutters, in squares when asked"),
    (3006, "HVAC", "the heating, cooling and ventilation units, registers and ducts"),
    (3007, "Deck", "the deck planks, joists, beams, posts, railings and steps"),
    (3008, "Landscaping", "the plants, fences, pathways, edging and ground fills of the lot"),
    (3009, "Totals", "the total of each category and of the whole estimate, with the markup and tax rows you "
     "fill in"),
]

# The dialogs: file name, title, what it is for, its controls (name, what it does).
DIALOGS = [
    ("setup_options", "Setup Options",
     "Decides how quantities are measured. The estimate is worked out again when you click OK.",
     [("Dry Wall Estimation", "Include or exclude the area of windows and doors from the dry wall."),
      ("Wall Material Estimation", "Include or exclude window and door areas and the base trim area."),
      ("Insulation", "Include or exclude the area of windows and doors."),
      ("Floor & Deck Estimation", "Include or exclude the area of floor and deck cut-outs."),
      ("Calculate Roofing Squares", "On counts roofing in squares of the size you type; Off counts it by area."),
      ("Board Purchasing Lengths", "The lengths you buy rafters, joists, studs on gable wall tops and deck "
       "flooring in, and the scrap you allow.")]),
    ("cost_list", "Cost List",
     "Shows the plan cost list: every item the design uses with its unit and unit cost, which you can edit.",
     [("Update Estimate", "Takes your changes and fills the sheets again."),
      ("Cancel", "Closes the list without changing the estimate."),
      ("Save as a Master", "Keeps this list as the master list that new estimates start from."),
      ("Open Master List", "Reads a cost list you saved before in place of this one."),
      ("Filter Cost List", "Shows only the items the current design uses.")]),
    ("print_setup", "Print Preview Setup",
     "Chooses what a printed sheet shows before you preview or print it.",
     [("Row Headers, Column Headers", "Print the numbers and letters along the sheet's edges."),
      ("Shadows, Color, Border, Grid", "Print the sheet's shading, colours, outer border and cell lines."),
      ("Data Cells Only", "Print only the cells that hold values."),
      ("Portrait, Landscape", "The orientation of the page."),
      ("Preview", "Shows the pages as they will print."),
      ("Print", "Prints the visible sheet at once."),
      ("Printer Setup", "Chooses the printer and its paper.")]),
    ("print_preview", "Print Preview",
     "Shows the visible sheet page by page as it will print.",
     [("Print", "Prints the sheet."), ("<- Back", "Returns to Print Preview Setup."),
      ("Cancel", "Closes the preview without printing.")]),
    ("colors", "Colors",
     "Chooses the colours of the sheets.",
     [("Cells Background, Text", "The colour of the cells and of their text."),
      ("Schedule Headers, Category Headers", "The colours of the headers of each schedule and category."),
      ("Unit Cost Cell, Total Row", "The colours of the unit cost cells you can type into and of the totals."),
      ("Reset", "Each puts its colour back as the estimator first showed it."),
      ("Reset All", "Puts every colour back.")]),
]

# The commands: id, menu path (empty for a key only), shortcut, title, what it does, related dialog.
COMMANDS = [
    (4003, ["File", "Export"], "", "Excel File...", "Writes the visible sheet to a spreadsheet file you name.", None),
    (4004, ["File", "Export"], "", "Comma Delimited...",
     "Writes the visible sheet as text with its cells separated by commas.", None),
    (4005, ["File", "Export"], "", "Tab Delimited...",
     "Writes the visible sheet as text with its cells separated by tabs.", None),
    (4013, ["File", "Export"], "", "HTML File...", "Writes the visible sheet as a web page.", None),
    (4014, ["File", "Export"], "", "QuickBooks Item List...",
     "Writes the items of the estimate as an item list that accounting programs import.", None),
    (4011, ["File"], "Ctrl+P", "Print...", "Prints the visible sheet after asking how it should look.", "print_setup"),
    (4012, ["File"], "Ctrl+Q", "Exit Zapkit",
     "Closes the estimator. It asks whether to keep the changes you made to the cost list.", None),
    (4200, ["View"], "Ctrl+L", "Plan Cost List...", "Shows and edits the cost list of the design.", "cost_list"),
    (4300, ["Options"], "Ctrl+O", "Setup Options...",
     "Chooses how quantities are measured and works the estimate out again.", "setup_options"),
    (4400, ["Options"], "", "Set Colors...", "Chooses the colours of the sheets.", "colors"),
    (4401, [], "Ctrl+T", "Item Icons", "Shows or hides the column of item pictures on the sheets.", None),
    (4402, ["Options"], "", "Font...", "Chooses the font of every sheet.", None),
    (4403, ["Options"], "", "Reset Prices", "Sets every unit cost to 0 and fills the sheets again.", None),
    (5111, ["Help"], "F1", "Contents...", "Opens this help at its contents.", None),
    (5218, ["Help"], "", "Index...", "Opens this help at its index.", None),
    (5113, ["Help"], "", "About Quarn Estimator", "Shows the estimator's version.", None),
    (4000, [], "", "Open Estimate", "Reads an estimation file saved before, with its cost list and the values you "
     "typed. The design program asks for it; the estimator's own menus have no item.", None),
    (4001, [], "", "Save Estimate", "Saves the estimate to its estimation file.", None),
    (4002, [], "", "Save Estimate As", "Saves the estimate to an estimation file you name.", None),
]


def sheet_topic(command):
    return "sheets/%d.htm" % command


def command_topic(command):
    return "commands/%d.htm" % command


def dialog_topic(name):
    return "dialogs/%s.htm" % name


def sheet_body(command, title, lists):
    path = "View &gt; Estimates &gt; %s" % esc("Full Estimate" if command == 3000 else title + " Sheet")
    body = "<p class=\"lead\">The %s sheet lists %s.</p>\n" % (esc(title), esc(lists))
    body += ("<p>Click its tab along the top of the window, or choose it from the View menu, to bring it "
             "forward. Type a unit cost into a white cell and the sheet and the totals follow at once.</p>\n")
    return body + facts([("Menu", "<span class=\"path\">%s</span>" % path), ("Command id", str(command))])


def command_body(command, path, shortcut, text, related):
    rows = [("Menu", "<span class=\"path\">%s</span>" % " &gt; ".join(esc(p) for p in path + [text]) if path else ""),
            ("Shortcut", "<span class=\"shortcut\">%s</span>" % esc(shortcut) if shortcut else ""),
            ("Command id", str(command))]
    body = facts(rows)
    if related:
        title = next(d[1] for d in DIALOGS if d[0] == related)
        body += "<p>See <a href=\"../%s\">%s</a>.</p>\n" % (dialog_topic(related), esc(title))
    return body


def dialog_body(lead, controls):
    return "<p class=\"lead\">%s</p>\n%s" % (esc(lead), facts([(name, esc(what)) for name, what in controls]))


def main():
    out = sys.argv[1]
    root = os.path.join(out, PRODUCT)
    write(os.path.join(root, "style.css"), STYLE)
    files, aliases, index = ["default.htm", "style.css"], [], []

    for command, title, lists in SHEETS:
        topic = sheet_topic(command)
        write(os.path.join(root, topic), page("The %s Sheet" % title, sheet_body(command, title, lists), "../style.css"))
        files.append(topic)
        aliases.append((command, topic))
        index.append(("%s sheet" % title, topic))
    for command, path, shortcut, text, what, related in COMMANDS:
        topic = command_topic(command)
        body = "<p class=\"lead\">%s</p>\n" % esc(what) + command_body(command, path, shortcut, text, related)
        write(os.path.join(root, topic), page(text.rstrip("."), body, "../style.css"))
        files.append(topic)
        aliases.append((command, topic))
        index.append((text.rstrip("."), topic))
    for name, title, lead, controls in DIALOGS:
        topic = dialog_topic(name)
        write(os.path.join(root, topic), page("%s Dialog" % title, dialog_body(lead, controls), "../style.css"))
        files.append(topic)
        index.append(("%s dialog" % title, topic))

    welcome = ("<p class=\"lead\">The estimator turns the design you drew into a cost estimate: it counts what "
               "the design takes, category by category, and multiplies it by the unit costs of its cost list.</p>\n"
               "<p>Start it from the design program. Each category has a sheet of its own, chosen by the tabs "
               "along the top of the window; the Totals sheet adds them up. Type your own unit costs into the "
               "sheets or the cost list, and save the estimate to come back to it later.</p>\n"
               "<h2>Sheets</h2>\n<ul>\n%s</ul>\n<h2>Dialogs</h2>\n<ul>\n%s</ul>\n" % (
                   "".join("<li><a href=\"%s\">%s</a></li>\n" % (sheet_topic(c), esc(t)) for c, t, _ in SHEETS),
                   "".join("<li><a href=\"%s\">%s</a></li>\n" % (dialog_topic(n), esc(t)) for n, t, _, _ in DIALOGS)))
    write(os.path.join(root, "default.htm"), page("Welcome to %s Help" % TITLE, welcome, "style.css"))

    menus = {}
    for command, path, _, text, _, _ in COMMANDS:
        menus.setdefault(path[0] if path else "Keys and Files", []).append((text.rstrip("."), command_topic(command)))
    menu_books = "".join(sitemap_item(menu, "default.htm", "<UL>\n%s</UL>\n" % "".join(
        sitemap_item(t, topic) for t, topic in items)) for menu, items in menus.items())
    contents = (sitemap_item("Welcome to %s Help" % TITLE, "default.htm") +
                sitemap_item("Sheets", sheet_topic(3000), "<UL>\n%s</UL>\n" % "".join(
                    sitemap_item(t, sheet_topic(c)) for c, t, _ in SHEETS)) +
                sitemap_item("Menus", "default.htm", "<UL>\n%s</UL>\n" % menu_books) +
                sitemap_item("Dialogs", dialog_topic(DIALOGS[0][0]), "<UL>\n%s</UL>\n" % "".join(
                    sitemap_item(t, dialog_topic(n)) for n, t, _, _ in DIALOGS)))
    write(os.path.join(root, PRODUCT + ".hhc"), sitemap(contents))
    index.sort(key=lambda entry: entry[0].lower())
    write(os.path.join(root, PRODUCT + ".hhk"), sitemap("".join(sitemap_item(n, t) for n, t in index)))
    write(os.path.join(root, PRODUCT + ".hhp"), project(PRODUCT, "%s Help" % TITLE, "default.htm", files, aliases))


if __name__ == "__main__":
    main()
