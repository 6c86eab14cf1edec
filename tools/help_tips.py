"""The tips file QuarnTT.QTT of Help > Tips & Tricks: a section per tip topic with <topic>Count and
<topic>1, <topic>2, ... (one line of text each).

The topics and the tools that share them are read from the dialog's own table
(src/shell/tips_dialog.cpp). A topic's tips say what its tools do and how they are used, from the
status-line help of the tool catalogue; a tip for the way the tool is used (placed with a drag,
drawn point by point, set on a wall); and the tips written below for the topic. "Gen" holds the
general tips the dialog falls back to."""
import os
import re

import help_catalogue

TIPS_SOURCE = os.path.join(help_catalogue.SRC, "shell", "tips_dialog.cpp")
TIPS_FILE = "QuarnTT.QTT"
# The longest tip the dialog reads.
LONGEST_TIP = 1019

GENERAL = [
    "Tips & Tricks shows the tips of the tool that is selected: pick a tool first, then open Help > Tips & Tricks.",
    "Double-click the Select Objects tool to move the selected objects by a distance you type.",
    "Press the middle mouse button and drag to pan the plan; double-click the middle mouse button to fit the "
    "whole design into the window.",
    "The Tab key steps through the snap modes while you draw; double-click a snap tool to lock it on.",
    "The Training Center (Help menu) shows a video and a help page for every tool, and the tutorials with their "
    "designs.",
    "File > Open Sample Plan... opens a ready-made house as a new design: browse the plans by style and look at "
    "them in 2D and 3D first.",
    "A new design starts on the QuickStart screen: drag rooms into place, then press Start to turn them into walls, "
    "rooms and roofs.",
    "Hold the mouse button on a tool button with a small arrow to open the tools grouped under it.",
]

# By the way a tool is used, as its status line says; {name} is what the tool makes.
POINTS = ("Each click sets the next point of the {name}; a right-click ends it at the last point set. Tab switches "
          "the active snap on and off while you draw.")
PLACE = ("Click-and-drag in the plan to place the {name}; it goes onto the current working floor, so choose the "
         "floor with the floor button first. The Select Objects tool moves it afterwards.")
ON_WALL = ("The {name} is set into a wall: press on an existing wall segment and drag along it to where it "
           "belongs. Draw the walls first.")
ON_FENCE = ("The {name} is set into a fence: press on an existing fence segment and drag along it to where it "
            "belongs. Draw the fence first.")
DRAG = "Press where the {name} begins and drag; it is made when you release the mouse."
# Usages the tip of the way of use says already.
PLAIN_USAGES = ("click-and-drag", "click-and-drag to place", "click-and-release to set points, right-click to end",
                "click-and-drag on an existing wall segment", "click-and-drag on a wall segment")

# Tips of a topic of its own; the first entries of topics whose tools have no status line say what
# the tool does.
TOPIC_TIPS = {
    "Photo": ["Vistalux renders a photo-realistic picture of the 3D view: set up the view in 3D first, then "
              "render it.",
              "Sunlight, lighting and render quality are set with the buttons beside the rendering style."],
    "ResizeSeg": ["Click a segment, then type its new length: the segment keeps its direction and the "
                  "segments joined to it follow."],
    "Rotate": ["Hold SHIFT while dragging to turn the selection freely instead of in angle steps.",
               "Double-click the Rotate tool to turn the selection by an angle you type."],
    "Zoom": ["Drag up to zoom in and down to zoom out.",
             "Double-click the Zoom tool to type the zoom you want."],
    "Pan": ["The middle mouse button pans the plan with any tool, so you rarely need to change tools to pan."],
    "VPoint": ["The ViewPoint is the eye of the 3D view: drag it in the plan to move where the 3D view looks "
               "from, and drag its arrow to turn the view."],
    "Text": ["Text is placed on the current plan and floor and prints with the plan.",
             "Double-click a text with the Select Objects tool to edit what it says."],
    "Dim": ["Double-click a dimension tool to open the properties of the design's dimensions.",
            "Tab switches the active snap on and off while you place a dimension, so its ends can land on "
            "the endpoints of walls."],
    "LDim": ["Leaders point out a detail: place the arrow on the detail first, then the tail where the note "
             "goes."],
    "Movarel": ["Each point of an animation path keeps the 3D settings of the segment after it: change the 3D "
                "view while a point is selected to change them.",
                "Edit animation paths in a split 2D/3D view to see the camera follow the path."],
    "Select3D": ["Click an object in the 3D view to select it in the plan; only objects on the active floor and on "
                 "visible plans can be picked.",
                 "Hold CTRL while clicking to find plants."],
    "EyeDrop": ["Click a surface in 3D to find its material, paint or plant in the library.",
                "Hold SHIFT while clicking to make a colour from the point you clicked."],
    "FP": ["The Foundation Perimeter tool draws the outline of a foundation slab point by point; a right-click "
           "closes it.",
           "Draw the foundation on the Foundation plan under the walls it carries."],
    "Pier": ["Foundation piers carry floors and decks: place them under the beams they support."],
    "FSlope": ["Drag in the direction the slab falls: the arrow shows the slope's direction in the plan."],
    "EW": ["Release the mouse over another wall's endpoint to join the two walls into one corner.",
           "Hold CTRL while drawing to lock the wall's angle; hold SHIFT to release the angle constraint.",
           "Draw the outer walls as one closed loop: the rooms inside are found and roofed from it."],
    "EWCL": ["Click where the wall begins, then type its length: the wall goes the way the mouse points.",
             "Typed lengths make an exact plan quickly: draw each outer wall by its length from the last corner."],
    "IW": ["The Interior Wall tool draws thinner walls that divide the house into rooms: start and end them on "
           "the outer walls so the rooms close.",
           "Release over a wall's endpoint or on a wall to join the interior wall to it."],
    "IWCL": ["Click where the interior wall begins, then type its length.",
             "Start interior walls on an outer wall, so that the rooms on both sides close."],
    "CW": ["Drag the chord first, then move the mouse to set how far the wall bulges, and click."],
    "BayWall": ["A bay wall replaces the part of the wall segment you drag over with a bay that stands out of "
                "the wall."],
    "WB": ["Break a wall where one part should differ from the rest: each part can then have its own height, "
           "thickness or material."],
    "Door": ["Select a door and open its properties to change its style, size and swing."],
    "Window": ["Select a window and open its properties to change its style, size and sill height."],
    "SStair": ["Set the stair's points from the bottom step to the top: the number of steps follows the "
               "floor height."],
    "CStair": ["A curved stair follows the points you set; more points give a smoother curve."],
    "SRail": ["Railings are drawn point by point along the edge they guard, such as a balcony or a stair "
              "opening."],
    "CRail": ["A curved railing follows the points you set; a right-click ends it."],
    "Floor": ["Flooring is drawn on the current working floor; draw it inside the walls of the room it covers."],
    "Floorout": ["Set the cutout's elevation and height to match the flooring it cuts, such as over a stair."],
    "Object": ["The Object Library places furniture and other objects from the library: pick one in the library "
               "pane, then click-and-drag in the plan.",
               "Objects are placed on the current working floor."],
    "CO": ["A cased opening is an opening in a wall without a door: drag along an existing wall segment to "
           "place it."],
    "Cabinet": ["Drag on a wall segment to set a cabinet against the wall, or click in the room to place an "
                "island cabinet."],
    "Connect": ["Drag from a switch to each light it controls; the connection is drawn in the electrical plan."],
    "Conduit": ["Draw conduit runs point by point between the boxes they join."],
    "SSink": ["The Sink tool places a single sink: click-and-drag in the plan to place it."],
    "DSink": ["The Double Sink tool places a sink of two bowls: click-and-drag in the plan to place it."],
    "TSink": ["The Triple Sink tool places a sink of three bowls: click-and-drag in the plan to place it."],
    "Gable": ["Drag over the walls the roof covers: the ridge runs along the direction you drag."],
    "Hip": ["A hip roof slopes down on all four sides from its ridge."],
    "FH": ["A freehand roof follows the points you set: use it for roof planes the roof tools do not cover."],
    "FourFH": ["Type the overhang, click the wall, then drag away from the wall: the roof plane overhangs the "
               "wall by the distance typed."],
    "ThreeFH": ["Type the overhang, click the wall, then drag away from the wall: the three-point plane "
                "overhangs the wall by the distance typed."],
    "DormerCO": ["A dormer cutout must lie on a single roof piece: set its points inside that roof plane."],
    "SkyLT": ["Click on a roof to place a skylight; it must lie on a single roof piece."],
    "Duct": ["Draw air ducts point by point from the furnace to the registers they feed."],
    "PLine": ["Double-click the Property Line tool to enter the lot's survey coordinates instead of drawing "
              "it."],
    "Fence": ["Draw the fence point by point, then place gates on it with the Gate tool."],
    "ETopo": ["Excavating cuts the topography away inside the outline you draw, for a basement or a pool."],
    "Slope": ["The Slope Lot tool tilts the ground of the lot: drag in the direction the ground falls."],
    "CTopo": ["Curved topography rounds the ground between the points you set."],
    "STopo": ["The Straight-Edge Topography tool raises or lowers the ground inside the outline you draw, with "
              "straight edges between its points."],
    "SlopeSect": ["Drag a section line across a sloped lot to see the ground's profile along it."],
    "Plant": ["The Plant Library places plants from the library: pick a plant, then click-and-drag in the "
              "Landscape plan.",
              "The plant bar (Show/Hide the Plant Inventory Bar) lists the plants of the design."],
    "DeckWR": ["Decks are drawn point by point; this one gets a railing along its open edges."],
    "DeckwoR": ["Decks are drawn point by point; this one has no railing, as for a deck at ground level."],
    "DeckCO": ["Cut out a part of a deck to place a pool or another object in the opening."],
    "DeckTrace": ["Drag from a wall segment to the deck's width and release: the deck runs along the wall."],
    "CustDeckTrace": ["Drag from a wall to set the direction the deck is built in, then click on the wall where "
                      "it should end."],
    "Rect": ["Detail shapes draw in the Detail plan with the line weight, line style and fill chosen in the "
             "pane."],
    "Multi": ["A multigon is a regular shape of equal sides: drag from its centre outwards."],
    "Spline": ["The curve passes smoothly through the points you set; a right-click ends it."],
    "FramingBeam": ["The Framing Beam tool draws a beam of the framing plan: click-and-drag from one support "
                    "to the other."],
    "FramingJoist": ["The Framing Joist tool draws a floor joist: click-and-drag from one support to the "
                     "other.",
                     "Framing shows in 3D while the design shows framing."],
    "FramingColumn": ["The Framing Column tool places a support column under a beam: click where the column "
                      "stands."],
}


def topics():
    """(topic, [tool ids]) in the dialog's table order."""
    with open(TIPS_SOURCE, encoding="latin-1") as f:
        text = f.read()
    constants = help_catalogue._constants()
    order, ids = [], {}
    for m in re.finditer(r'\{(\w+), "([^"]*)", "([^"]*)"\}', text):
        tool_id, topic = help_catalogue._value(m.group(1), constants), m.group(2)
        if topic not in ids:
            order.append(topic)
            ids[topic] = []
        ids[topic].append(tool_id)
    return [(t, ids[t]) for t in order]


def _sentence(text):
    text = text.strip()
    text = text[0].upper() + text[1:]
    return text if text.endswith((".", "!", "?")) else text + "."


def _thing(name):
    """What a tool makes, from its name: "Flat Screen Television Tool" gives "flat screen television";
    words with capitals inside or digits (CAT5, 3/4/5-Way) keep their spelling."""
    name = re.sub(r"\s*\([^()]*\)", "", name).strip()
    name = re.sub(r"\s+Tool$", "", name)
    words = []
    for word in name.split():
        plain = word[:1].isupper() and word[1:].islower() and word.isalpha()
        words.append(word.lower() if plain else word)
    return " ".join(words)


def _tool_tips(tool_id, status):
    """What the tool does and how it is used, from its status line, and its way of use."""
    name = status.split(" - ", 1)[0] if " - " in status else ""
    summary, usage = help_catalogue._split_status(status)
    thing = _thing(name) if name else ""
    tips = []
    if thing and summary.startswith("used "):
        tips.append("The %s tool is %s." % (thing[0].upper() + thing[1:], summary.rstrip(".")))
    elif summary and name and summary != status:
        tips.append(_sentence(summary))
    if usage and usage.lower() not in PLAIN_USAGES:
        tips.append("How to use it: %s" % _sentence(usage))
    if not thing:
        return tips
    if "set points" in usage:
        tips.append(POINTS.format(name=thing))
    elif "fence segment" in usage:
        tips.append(ON_FENCE.format(name=thing))
    elif "existing wall segment" in usage:
        tips.append(ON_WALL.format(name=thing))
    elif usage == "click-and-drag to place":
        tips.append(PLACE.format(name=thing))
    elif usage == "click-and-drag":
        tips.append(DRAG.format(name=thing))
    return tips


def topic_tips(topic, tool_ids, status):
    if topic == "Gen":
        return list(GENERAL)
    tips = []
    for n, tool_id in enumerate(tool_ids):
        own = _tool_tips(tool_id, status.get(tool_id, ""))
        for tip in own if n == 0 else own[:1]:
            if tip not in tips:
                tips.append(tip)
    for tip in TOPIC_TIPS.get(topic, []):
        if tip not in tips:
            tips.append(tip)
    return tips


def write_tips(path):
    status = help_catalogue.string_table("shell/tool_strings.rc")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = []
    for topic, tool_ids in topics():
        tips = topic_tips(topic, tool_ids, status)
        if not tips:
            raise SystemExit("the tips topic %s has no tips" % topic)
        lines.append("[%s]" % topic)
        lines.append("%sCount=%d" % (topic, len(tips)))
        for n, tip in enumerate(tips, 1):
            if len(tip) > LONGEST_TIP or "\n" in tip:
                raise SystemExit("the tip %s%d does not fit on one line" % (topic, n))
            lines.append("%s%d=%s" % (topic, n, tip))
        lines.append("")
    with open(path, "w", encoding="latin-1", newline="\r\n") as f:
        f.write("\n".join(lines))
