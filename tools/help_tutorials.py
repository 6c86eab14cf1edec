"""The tutorials that come with the program: each has a help topic of steps, a design to open (one
of the sample plans, tools/sample_plans) and a video. The n-th tutorial's help id, which is also
its first command id, is FIRST_TUTORIAL_ID + TUTORIAL_ID_STEP * n: the frame plays the video on it,
opens the topic on the next id and the design on the one after."""

FIRST_TUTORIAL_ID = 6100
TUTORIAL_ID_STEP = 10


class Tutorial:
    def __init__(self, folder, title, category, plan, summary, steps, tools):
        self.folder = folder        # its folder under the program folder's Tutorials folder
        self.title = title
        self.category = category    # its group in the Training Center's Tutorials tab
        self.plan = plan            # the sample plan its design is written from
        self.summary = summary
        self.steps = steps
        self.tools = tools          # tool ids the steps use, linked from the topic
        self.help_id = 0

    @property
    def design_file(self):
        return self.folder + ".QRO"

    @property
    def video_file(self):
        return "Tutorial%d.AVI" % self.help_id


TUTORIALS = [
    Tutorial("FirstHouse", "Drawing Your First House", "Getting Started", "house",
             "Draw the outside walls of a small house, divide it with an interior wall, and put in its "
             "doors and windows.",
             ["Click the Floor plan tab and choose the Wall tool on the Floor pane.",
              "Press where the first corner goes and drag to the next corner; release, then go on "
              "corner by corner. Right-click to end the wall; end on the first corner to close the house.",
              "Draw an interior wall from one outside wall to the other: it joins both at their faces.",
              "Choose the Door tool and click on a wall where the door goes; the door swings into the "
              "room on the side you clicked.",
              "Choose the Window tool and click on the outside walls where windows go.",
              "Open the 3D view from the Window menu to look at the house you drew."],
             [7050, 7057, 7058]),
    Tutorial("DoorStyles", "Doors and Their Styles", "Doors and Windows", "doors",
             "Look at every door style on one wall and change the swing of a door.",
             ["Open the tutorial design: a wall carries one door of each style.",
              "Select a door with the Select Objects tool; its properties show its style and swing.",
              "Change the style in the property panel and watch the plan symbol change.",
              "Drag a door along its wall: it keeps to the wall and stops at the wall's ends."],
             [200, 7057]),
    Tutorial("Floors", "Working on Several Floors", "Floors and Decks", "floors",
             "Move between the floors of a design and add a deck beside the house.",
             ["Open the tutorial design: each of its three floors holds a block of walls and a deck.",
              "Use the floor button on the status strip to change the working floor; the other "
              "floors show in the inactive colour.",
              "Choose the Deck tool on the Deck pane and draw the deck's outline corner by corner.",
              "Add a railing along the open edges of the deck with the Railing tool."],
             [3300, 7600, 7603]),
    Tutorial("Notes", "Dimensions, Notes and Fences", "Annotating the Plan", "notes",
             "Add dimensions, leaders and text to a plan, and draw a fence with a gate.",
             ["Choose the Length Dimension tool and drag from one point to another, then place the "
              "dimension line and click.",
              "Use the Leader Dimension tool to point a note at an object.",
              "Choose the Text tool and click where the text goes, then type.",
              "Draw a fence on the Landscape pane and add a gate to it."],
             [211, 213, 206, 7505]),
    Tutorial("Symbols", "Symbols of Every Plan", "Annotating the Plan", "symbols",
             "Place the plan symbols of the electrical, plumbing, foundation and HVAC plans.",
             ["Open the tutorial design: it shows one of each plan symbol.",
              "Choose the 110v Receptacle tool and click on a wall to place a receptacle.",
              "Choose the Bath Tub tool and place a tub against a wall.",
              "Turn on automatic dimensions and draw an air duct with the Air Duct tool."],
             [7100, 7208, 7400]),
]

for _n, _tutorial in enumerate(TUTORIALS):
    _tutorial.help_id = FIRST_TUTORIAL_ID + TUTORIAL_ID_STEP * _n
