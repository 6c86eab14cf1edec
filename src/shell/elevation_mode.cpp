// The elevation view's tab strip and the switch of the frame into and out of elevation mode.
#include "shell/elevation_mode.h"

#include <cstdio>
#include <initializer_list>

#include "content/content_list.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "content/images/gdiplus_images.h"
#include "shell/design_guards.h"
#include "shell/frame_keys.h"
#include "shell/plan_tabs.h"
#include "shell/render_pane_window.h"
#include "shell/shell_windows.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/scene_views.h"

namespace {

// Paints and works the row of direction tabs and switches the frame between the plan and the
// elevation view. One window procedure serves two windows, told apart by their window long: the
// strip, which takes presses, and the front tab, which is moved over the selected tab. A press
// stores the new tab in g_App.elevationDirection, then SelectElevationTab turns the view, moves
// the front tab and repaints it from that value. EnterElevationMode swaps the plan's tabs and
// tools for the elevation ones and sets the rendering mode aside; LeaveElevationMode swaps them
// back and restores the mode.
constexpr LONG_PTR kStrip = 1;
constexpr LONG_PTR kFrontTab = 2;
constexpr int kTabCount = 5;
// SelectElevationTab treats this tab specially both ways: leaving it hands its angle over first,
// and entering it leaves the current tool alone.
constexpr int kCustomTab = 4;
constexpr int kFloatingPanelElevation = 3;
constexpr int kFloatingPanelPlan = 1;
// The 3D window's own place in the pane outside elevation mode: under the pane's tool bars and
// right of the cut-away slider.
constexpr int kViewTop = 43;
constexpr int kViewBottomMargin = 45;

// The frame's strips of the elevation tools: the annotation tools, the custom angle, the
// placement tools.
constexpr int kElevationStripKinds[] = {kElevationPaneKind, kElevationOpeningsPaneKind, kRightLayoutPaneKind};

// Indexed by the same tab number as kTabDirections, so both tables must keep one order: entry 2 is
// the left picture here and IDM_3D_LEFT_VIEW there.
const char* const kTabPictures[kTabCount] = {"FCTabFront.PNG", "FCTabBack.PNG", "FCTabLeft.PNG", "FCTabRight.PNG",
                                            "FCTabCustom.PNG"};
// The direction command of each tab.
const int16_t kTabDirections[kTabCount] = {IDM_3D_FRONT_VIEW, IDM_3D_BACK_VIEW, IDM_3D_LEFT_VIEW, IDM_3D_RIGHT_VIEW,
                                           kCustomElevationDirection};

// Written on entering elevation mode and read on leaving it. It starts as the mode that entering
// sets, so leaving with no entry before it ends in 3D rendering.
int16_t g_savedRenderingMode = IDM_3D_RENDERING_MODE_3D_RENDERING;

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

void Show(HWND window, bool shown) {
    if (window) {
        ShowWindow(window, shown ? SW_SHOWNA : SW_HIDE);
    }
}

void RepaintNow(HWND window) {
    if (window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void DrawInstalledPicture(HDC dc, const char* name) {
    char path[MAX_PATH];
    // snprintf returns the length the whole text needs, so a result of MAX_PATH or more means the
    // path was cut, and nothing is drawn.
    if (g_App.programFolder &&
        snprintf(path, sizeof path, "%s\\QuarnSys\\%s", g_App.programFolder, name) < static_cast<int>(sizeof path)) {
        DrawImageFile(dc, 0, 0, path, 0, 0);
    }
}

void PaintTabWindow(HWND window) {
    // Without an update region there is nothing to paint or validate, so BeginPaint is not called.
    if (!GetUpdateRect(window, nullptr, FALSE)) {
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    if (GetWindowLongPtrA(window, 0) == kStrip) {
        COLORREF top, bottom;
        PlanStripColours(&top, &bottom);
        FillGradientRect(dc, 0, 0, client.right, kElevationTabHeight, 0, 0, 0, kElevationTabHeight, top, bottom, 255,
                         255);
        DrawInstalledPicture(dc, "FCTABS.PNG");
    } else {
        FillGradientRect(dc, 0, 0, client.right, kElevationTabHeight, 0, 0, 0, kElevationTabHeight, g_App.themeColor2,
                         g_App.themeColor1, 255, 255);
        // The picture follows the stored direction, which must therefore be set before the front
        // tab is repainted. A direction outside 0 to 4 falls back to tab 0, as in
        // EnterElevationMode, so picture and place agree.
        const int tab = g_App.elevationDirection >= 0 && g_App.elevationDirection < kTabCount
                            ? g_App.elevationDirection
                            : 0;
        DrawInstalledPicture(dc, kTabPictures[tab]);
    }
    EndPaint(window, &paint);
}

// The front tab over the tab `tab` of the strip, at the top of the z-order.
void PlaceFrontTab(int tab) {
    HWND front = g_Windows.elevationTabMarkerWindow;
    HWND strip = g_Windows.elevationTabWindow;
    HWND frame = g_Windows.frameWindow;
    if (!front || !frame) {
        return;
    }
    // The strip's screen corner is turned into frame client coordinates; without a strip the
    // frame's own corner serves. With the strip at x 200, tab 2 puts the front tab at 200 + 2 * 97
    // + 1 = 395.
    POINT origin = {0, 0};
    if (strip) {
        RECT r;
        GetWindowRect(strip, &r);
        origin = {r.left, r.top};
        ScreenToClient(frame, &origin);
    }
    SetWindowPos(front, HWND_TOP, origin.x + tab * kElevationTabPitch + 1, origin.y, kElevationTabWidth,
                 kElevationTabHeight, SWP_NOACTIVATE);
}

} // namespace

// Compares x with the right end of each pitch in turn, so the gap between tabs counts as part of a
// tab: 96 gives 0, 97 gives 1, 484 gives 4 and 485 gives -1. A negative x gives 0.
int ElevationTabAt(int x) {
    for (int i = 1; i <= kTabCount; ++i) {
        if (x < i * kElevationTabPitch) {
            return i - 1;
        }
    }
    return -1;
}

int16_t SavedRenderingMode() {
    return g_savedRenderingMode;
}

LRESULT CALLBACK ElevationTabsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Claims the erase as done, since PaintTabWindow covers the background with its own
        // gradient and a separate erase would flicker.
        return 1;
    case WM_PAINT:
        PaintTabWindow(window);
        return 0;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
        HandleElevationTabClick(window, lParam);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void HandleElevationTabClick(HWND window, LPARAM lParam) {
    if (!DesignFreeForTabPress()) {
        return;
    }
    // The casts to short keep the sign of the packed coordinates, which LOWORD and HIWORD alone
    // would lose.
    POINT press = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (HDC dc = GetDC(window)) {
        DPtoLP(dc, &press, 1);
        ReleaseDC(window, dc);
    }
    // The front tab shares this handler, but it already marks the selected direction, so a press
    // on it changes nothing.
    if (GetWindowLongPtrA(window, 0) != kStrip) {
        return;
    }
    const int tab = ElevationTabAt(press.x);
    if (tab < 0 || tab == g_App.elevationDirection) {
        return;
    }
    const int16_t previous = g_App.elevationDirection;
    // Stored before the call, because SelectElevationTab repaints the front tab at once and that
    // paint picks its picture from this field.
    g_App.elevationDirection = static_cast<int16_t>(tab);
    SelectElevationTab(previous, static_cast<int16_t>(tab));
}

void SelectElevationTab(int16_t oldTab, int16_t newTab) {
    DesignSettings* s = CurrentSettings();
    if (newTab < 0 || newTab >= kTabCount || !g_Windows.elevationTabMarkerWindow || !g_Windows.frameWindow || !s) {
        return;
    }
    // The custom angle is taken from the settings before SetElevationDirection runs for the new
    // tab.
    if (oldTab == kCustomTab) {
        SetCustomElevationAngle(s->ElevationView[0]);
    }
    SetElevationDirection(kTabDirections[newTab]);
    PlaceFrontTab(newTab);
    RepaintNow(g_Windows.elevationTabMarkerWindow);
    if (newTab != kCustomTab) {
        RevertToSelectTool(1);
    }
    // Not null here, since CurrentSettings reached the settings through it.
    Document* doc = g_App.currentDocument;
    ApplyObjectCommandToAllFloors(doc->firstLayer, 0, kCommandRecomputeExtents, nullptr);
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    RedrawDesignViews();
}

void EnterElevationMode() {
    DesignSettings* s = CurrentSettings();
    HWND frame = g_Windows.frameWindow;
    if (!frame || !s) {
        return;
    }
    // A design coming into the elevation view starts at the current tab's direction; one that
    // already holds an elevation view (a saved view being applied) keeps its pan and zoom.
    const bool fresh = !s->ElevationViewShown;
    // Set only after `fresh` has read the old value, on which the direction command further down
    // depends.
    s->ElevationViewShown = 1;
    // The current mode has to be saved before the next line replaces it.
    g_savedRenderingMode = g_App.renderMode;
    g_App.renderMode = IDM_3D_RENDERING_MODE_3D_RENDERING;

    Show(g_Windows.planTabWindow, false);
    Show(g_Windows.planTabMarkerWindow, false);
    ShowPlanToolPane(false);

    const int tab = g_App.elevationDirection >= 0 && g_App.elevationDirection < kTabCount ? g_App.elevationDirection : 0;
    // Placed before it is shown, so the front tab does not first appear over the tab of an earlier
    // visit.
    PlaceFrontTab(tab);
    for (HWND window : {g_Windows.elevationTabWindow, g_Windows.elevationTabMarkerWindow}) {
        Show(window, true);
        RepaintNow(window);
    }
    for (int kind : kElevationStripKinds) {
        Show(g_Windows.toolWindows[kind], true);
    }
    if (HWND pane = g_Windows.pane3DWindow) {
        // The pane gets its elevation layout while it may still be hidden, and a stale scene is
        // rebuilt before the topography and the redraws that follow.
        LayoutRenderPane(pane, 1);
        ShowWindow(pane, SW_SHOWNA);
        if (g_App.sceneStale) {
            Rebuild3DScene();
        }
        RegenerateTopography(1, 0);
    }
    if (fresh) {
        SetElevationDirection(kTabDirections[tab]);
    }
    CollapseContentList();
    PositionFloatingPanel(kFloatingPanelElevation);
    RepaintNow(frame);
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 0);
    // Set ahead of the repaint, because RDW_UPDATENOW makes the window paint before RepaintNow
    // returns.
    g_App.view3DFrameStale = 1;
    RepaintNow(g_Windows.view3DWindow);
    DrawElevViewAngleLabel();
    SetViewCursorForTool();
    RedrawDesignViews();
}

void LeaveElevationMode() {
    DesignSettings* s = CurrentSettings();
    // The flag makes a second call in a row do nothing, so the saved rendering mode cannot
    // overwrite one chosen since.
    if (!s || !s->ElevationViewShown) {
        return;
    }
    s->ElevationViewShown = 0;
    g_App.renderMode = g_savedRenderingMode;

    Show(g_Windows.elevationTabWindow, false);
    Show(g_Windows.elevationTabMarkerWindow, false);
    for (int kind : kElevationStripKinds) {
        Show(g_Windows.toolWindows[kind], false);
    }
    Show(g_Windows.pane3DWindow, false);
    CollapseContentList();
    PositionFloatingPanel(kFloatingPanelPlan);
    HWND pane = g_Windows.pane3DWindow;
    RECT client;
    // The pane, hidden just above, takes the frame's client area less the task bar and stays
    // hidden here.
    if (pane && g_Windows.frameWindow && GetClientRect(g_Windows.frameWindow, &client)) {
        MoveWindow(pane, client.left, client.top, client.right - client.left,
                   client.bottom - client.top - g_App.taskBarHeight, TRUE);
    }
    Show(g_Windows.planTabWindow, true);
    Show(g_Windows.planTabMarkerWindow, true);
    ShowPlanToolPane(true);
    // Sized from the pane's client area, so this must come after the pane's move. A pane 700 high
    // gives a window 655 high from 43 down to 698. With a slice pane the left edge moves right by
    // kCutawayTabWidth and the width shrinks by as much.
    if (pane && g_Windows.view3DWindow && !s->FoldariMode) {
        RECT area;
        GetClientRect(pane, &area);
        const int left = g_RenderPane.slicePane ? kCutawayTabWidth : 0;
        MoveWindow(g_Windows.view3DWindow, left, kViewTop, area.right - left, area.bottom - kViewBottomMargin, TRUE);
    }
    RedrawDesignViews();
}
