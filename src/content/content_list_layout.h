// The geometry and choices of the content list (the accordion of library rows at the right of the
// frame), as plain functions of their inputs: where the list stands for each frame layout and when
// opened, which header a point hits, where each header lies, how high the property panel and the
// navigation pane are, and what each library row lists. The window code (content/library_panes.cpp)
// reads the frame's state into these inputs and carries the answers out.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr int kContentRowHeight = 17;
constexpr int kContentListWidth = 114;
constexpr int kContentRowCount = 8;
// The colour ramp window stands over the top of the bar, which moves down and shrinks by this.
constexpr int kColourRampBarOffset = 30;

// What the placement of the list depends on. `client` is the frame's client rectangle.
struct ContentListFrame {
    RECT client;
    int scrollBarWidth;       // the system's vertical scroll-bar width (below 1 counts as 15)
    bool paletteBarShown;
    bool view3DShown;
    bool view3DFillsDesign;   // the 3D pane fills the design area
    bool sideBySide;          // plan and 3D side by side
    bool lowerBarShown;       // the 3D pane's lower bar
    bool designOpen;
    bool plantBarShown;
    int taskBarHeight;        // 1 for the mini task bar, 95 otherwise
};

// The list's top-left corner for a frame layout: 1 3D pane hidden, 2 3D pane beside the plan, 3
// 3D pane filling the design area. False for layout 4 (the list only comes to the top) and any
// other value: the list keeps its place.
bool FloatingPanelOrigin(int layout, const ContentListFrame& frame, POINT* origin);

// The list's rectangle (frame client coordinates) when a row opens while all were closed; its
// height may come out below the headers' on a tiny frame, and the caller keeps at least those.
RECT OpenContentListRect(const ContentListFrame& frame);

// The list's rectangle once its open row has closed: the headers and one pixel.
RECT ClosedContentListRect(const ContentListFrame& frame, int rowCount);

// The row (1 to rowCount) whose header holds client y, with `openRow` open (0 none) and the
// bottom group's headers ending at `clientBottom`; 0 for a point in the content area or below.
int HitContentHeader(int y, int openRow, int rowCount, int clientBottom);

// The top of a row's header: in the top group (rows up to the open one, all rows when none is
// open) 17 (row - 1) down, in the bottom group counted up from the client bottom.
int ContentHeaderTop(int row, int openRow, int rowCount, int clientBottom);

// The point a click from code uses to open `row`: two pixels into its header.
int ContentHeaderClickY(int row, int openRow, int rowCount, int clientBottom);

// The height of the property panel in row 1 for the bar mode a component panel set: fixed for
// windows, doors and the component kinds, the whole content height H for every other mode.
int PropertyPanelHeight(int16_t barMode, int contentHeight);

// The navigation pane's height over a library row: one line per text row that is not empty, two
// pixels, and the folder line of every row but the templates'.
int NavigationPaneHeight(bool firstText, bool secondText, bool thirdText, int row);

// What a library row lists: the row choices the navigation pane and its menus keep.
struct ContentRowChoices {
    int16_t objectRow;        // 0 2D symbols, 1 3D objects, other accessories
    int16_t textureRow;       // nonzero library textures, 0 custom materials
    int16_t colorRow;         // 0 colours, 1 colour ramp, 2 paints
    int16_t plantRow;         // nonzero library plants, 0 custom plants
    int16_t panelingRow;      // nonzero paneling and wainscot
    uint8_t standardTrims;    // standard base or crown trims instead of trim profile files
};

// The bar's lister for a row's content.
enum class ContentRowLister {
    Symbols,
    Objects,
    Accessories,
    Templates,
    IdRange,
    Trims,
    CustomMaterials,
    Paints,
    CustomPlants,
    MaterialLibrary,
};

struct ContentRowContent {
    int16_t panelMode;        // LibraryPanelMode of the row
    int16_t barMode;
    int16_t category;
    int16_t rememberedMode;   // the bar mode whose remembered entry becomes the selected one
    ContentRowLister lister;
    bool listTwice;           // listed from the top, then again at its remembered place
    bool colourRamp;          // the colour ramp window shows, the bar stands 30 pixels lower
};

// The content of library row 2 to 8 under the given choices; false for any other row.
bool ChooseContentRow(int row, const ContentRowChoices& choices, ContentRowContent* content);
