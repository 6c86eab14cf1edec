// The quick-start screen of a new design: the frame gives the design window the room under its
// banner and shows only the strip of quick-start tools; every other tool and side pane waits until
// the user starts the design or turns to another one.
#include "content/library_panes.h"
#include "shell/help_centres.h"

#include <commctrl.h>

#include "building/roofs/room_roofs.h"
#include "building/walls/quick_room_walls.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"

namespace {

constexpr int kPlanLayoutCommand = IDM_PLAN_VIEW_LAYOUT;
// The right-hand panes the design setting chooses between, the elevation direction pane and the
// frame's other tool panes: none of them belongs on the quick-start screen.
constexpr int16_t kCameraPaneKind = 90;
// A quick-start design snaps to a foot (25 cm); a started one to the design default step.
constexpr float kImperialSnapStep = 1.0f;
constexpr float kMetricSnapStep = 1.9685039f;   // 5 cm

void Show(HWND window, bool show) {
    if (window) {
        ShowWindow(window, show ? SW_SHOWNA : SW_HIDE);
    }
}

void ShowAndPaint(HWND window) {
    if (window) {
        ShowWindow(window, SW_SHOWNA);
        UpdateWindow(window);
    }
}

HWND Pane(int16_t kind) {
    return g_Windows.toolWindows[kind];
}

// The one of the two right-hand panes the design's view selects: the elevation view has its own.
int16_t ChosenRightPane(const DesignSettings* settings) {
    return settings && settings->ElevationViewShown ? kRightLayoutPaneKind : kGreenTipsPaneKind;
}

// The design as the start button leaves it: ordinary snap steps and dimensions, its room blocks
// turned into walls and rooms, roofed, and a change to save when it holds anything.
void StartDesign(Document* doc) {
    DesignSettings* s = doc->settings;
    const float step = s->UnitSystem == kUnitSystemImperial ? kImperialSnapStep : kMetricSnapStep;
    s->SnapGridX = s->SnapGridZ = step;
    s->AutoDimensions = 1;
    // The room blocks laid out on the quick-start screen become walls and named rooms, and every
    // wall perimeter is roofed.
    DetectRooms();
    bool holdsObjects = false;
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        BuildFloorRoomRoofs(layer, true);
        holdsObjects = holdsObjects || layer->FirstObject;
    }
    if (holdsObjects) {
        doc->redoCount++;
    }
}

} // namespace

void EnterQuickStartMode() {
    if (Document* doc = g_App.currentDocument) {
        if (g_Windows.pane3DWindow && IsWindowVisible(g_Windows.pane3DWindow)) {
            g_App.pane3DFlag = 0;
            ShowWindow(g_Windows.pane3DWindow, SW_HIDE);
            if (g_Windows.frameWindow) {
                SendMessageA(g_Windows.frameWindow, WM_COMMAND, kPlanLayoutCommand, 0);
            }
        }
        doc->viewModeFlag = 1;
    }
    ShowPlanToolPane(false);
    for (HWND window : {Pane(kGreenTipsPaneKind), Pane(kRightLayoutPaneKind), g_Windows.planTabWindow,
                        g_Windows.planTabMarkerWindow, g_Windows.elevationPaneWindow, g_Windows.contentPaneWindow,
                        g_Windows.plantBarWindow, g_Windows.plantBarButtonWindow, g_Windows.elevationTabWindow,
                        g_Windows.elevationTabMarkerWindow, Pane(kElevationOpeningsPaneKind), Pane(kCameraPaneKind),
                        Pane(kSelectPaneKind), g_Windows.taskBarWindow}) {
        Show(window, false);
    }
    ShowAndPaint(Pane(kQuickStartPaneKind));
    if (g_Windows.frameWindow) {
        LayoutFramePanes(g_Windows.frameWindow);
    }
}

void LeaveQuickStartMode(int initialise) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    if (initialise) {
        StartDesign(doc);
    }
    doc->viewModeFlag = 0;
    if (g_Windows.toolTipWindow) {
        SendMessageA(g_Windows.toolTipWindow, TTM_SETMAXTIPWIDTH, 0, g_App.toolTipMaxWidth);
    }
    // The design as the user starts to work on it is the first undo state.
    if (initialise) {
        ResetUndoRing();
    }
    ShowPlanToolPane(true);
    Show(Pane(kQuickStartPaneKind), false);
    for (HWND window : {Pane(ChosenRightPane(doc->settings)), Pane(kSelectPaneKind), g_Windows.planTabWindow,
                        g_Windows.planTabMarkerWindow, g_Windows.elevationPaneWindow}) {
        ShowAndPaint(window);
    }
    ShowContentList(g_Windows.contentPaneWindow, true);
    if (HWND plantBar = g_Windows.plantBarWindow) {
        Show(plantBar, g_App.plantBarShown != 0);
        InvalidateRect(plantBar, nullptr, TRUE);
    }
    if (HWND frame = g_Windows.frameWindow) {
        LayoutFramePanes(frame);
    }
    ShowAndPaint(g_Windows.taskBarWindow);
    if (HWND frame = g_Windows.frameWindow) {
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}
