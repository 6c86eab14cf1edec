// The multiple-document frame: its creation with every child window, its layout on resize, the
// routing of commands, keys and the mouse wheel, and its closing.
#pragma once
#include <windows.h>

#include <cstdint>

// One row of the frame's docked tool windows.
struct ToolWindowRow {
    int16_t paneKind;
    int16_t baseId;
    int16_t buttonCount;
    int x, y;                    // x < 0: measured from the client's right edge (see CreateFrameChildren)
    int width, height;
    int childId;
    bool shown;
};

// Child ids of the frame's windows.
enum FrameChildId {
    kMdiClientId = 1,
    kCatalogToolbarId = 9,
    kPane3DId = 11,
    kStatusBarId = 12,
    kLibraryBarId = 13,
    kPlanTabsId = 15,
    kPlanTabMarkerId = 16,
    kElevationPaneId = 17,
    kAddonListId = 19,
    kContentPaneId = 155,
    kElevationTabsId = 157,
    kElevationTabMarkerId = 158,
    kLibraryNavId = 300,
    kPlantBarId = 303,
    kFirstDesignWindowId = 25000,
};

constexpr int kElevationTabCount = 5;

// Creates the frame window of class FrameClass over the screen (start-up step), with the menu
// bar `menu`. Its creation creates every child window. Returns the frame or null.
HWND CreateFrameWindow(HMENU menu);

// The frame's children in creation order (the flyouts' rows included), for tests.
const ToolWindowRow* FrameToolWindowRows(int* count);

// The scroll-bar width the frame's layout uses: SM_CXVSCROLL (15 when below 1) plus 1.
int FrameScrollBarWidth();

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A wheel turn over the plan view: the view scrolls to the cursor, the cursor goes to the view's
// centre, and the zoom changes by 0.10 a notch (forward raises it) within the design's limits.
void ZoomPlanViewByWheel(int delta, POINT screenPoint);
