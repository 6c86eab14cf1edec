// The frame's fixed pixel layout: a 23-pixel tab row, the 43-pixel tool row (the work area starts
// at y = 66), a 30-pixel column on the left for the elevation pane, the MDI client, the 15-pixel
// status bar and the task bar at the bottom (95 pixels, 1 when hidden). No splitters.
#pragma once
#include <windows.h>

#include <cstdint>

struct ToolPaneDescriptor;

// What the layout depends on besides the client rectangle.
struct FrameLayoutInput {
    RECT client;
    int taskBarHeight;      // 95, or 1 when hidden
    bool plantBarShown;     // reserves 72 pixels above the task bar
    bool quickStart;        // a design is open and shows the quick-start screen
    bool splitView;         // the plan view and the 3D view share the frame
};

// Where the frame's panes go; each rectangle is (x, y, width, height) in frame client pixels.
struct FramePlacement {
    int x, y, width, height;
};

struct FrameLayout {
    FramePlacement mdiClient;
    FramePlacement statusBar;
    FramePlacement elevationPane;
    FramePlacement webPane;
    FramePlacement taskBar;
    int taskButtonStep;     // distance between task bar buttons (each 125 wide)
    bool showElevationPane;
    bool showTaskBar;
};

constexpr int kTabRowHeight = 23;
constexpr int kWorkAreaTop = 66;
constexpr int kLeftColumnWidth = 30;
constexpr int kStatusBarHeight = 15;
constexpr int kTaskButtonWidth = 125;
constexpr int kPlantBarAllowance = 72;
constexpr int kSidePanelWidth = 124;

// The layout arithmetic alone. `taskBarClientWidth` is the task bar's client width when it
// exists (its buttons are spread over it), or -1 to take the computed width.
FrameLayout ComputeFrameLayout(const FrameLayoutInput& input, int taskBarClientWidth = -1);

// Lays out the MDI client, status bar, elevation pane and its slider, web panes, the Detail-plan
// tool window and the task bar with its buttons. Nothing without the frame or the MDI client.
// Returns the result of the last window call.
BOOL LayoutFramePanes(HWND frame);

// Narrows the MDI client for a 124-pixel side panel on its right (true) or gives the room back.
void NarrowMdiClient(HWND frame, bool narrow);

// Lays the content pane's children out again; nothing for a null record.
void RelayoutLibraryPanel(void* record);

// Hides every web pane (AnyFloatingPaneVisible, core/needs/needs_shell.h, tells whether one shows).
void HideFloatingPanes();

// Creates one docked tool window of class ToolClass from a copy of the descriptor (owned by the
// window) and fills it with its buttons. Flyouts (kinds 56 to 84 except 58) are made 2 pixels
// higher, 4 wider and 2 taller. Null for a null descriptor, no memory or a failed window.
HWND CreateToolWindow(const ToolPaneDescriptor* descriptor, int x, int y, int width, int height, int childId,
                      HWND parent);

// True in quick-start mode: a design is open and shows the quick-start screen.
bool IsQuickStartMode();
