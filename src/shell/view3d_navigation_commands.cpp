// Switching the 3D view between walking, flying around and looking down, putting its camera back
// where a new design starts, and choosing how fast the camera moves.
#include "shell/view3d_navigation_commands.h"

#include "content/library_panes.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "core/cursor_ids.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/language.h"
#include "core/layers.h"
#include "core/needs_plan_view.h"
#include "core/needs_shell.h"
#include "core/plan_units.h"
#include "io/undo_ring.h"
#include "shell/shell_windows.h"
#include "view3d/elevation_windows.h"
#include "view3d/scene_state.h"
#include "view3d/scene_views.h"

namespace {

constexpr WORD kWalkThrough = IDM_3D_WALK_THROUGH;
constexpr WORD kFlyAround = IDM_3D_FLY_AROUND;
constexpr WORD kAerial = IDM_3D_AERIAL_TOP_DOWN;
constexpr WORD kReset3DView = IDM_3D_RESET_3D_VIEW;
constexpr WORD kShow3DView = IDM_SHOW3D_WINDOW;
constexpr WORD kSlowSpeed = 5267;
constexpr WORD kUltraFastSpeed = 5269;
constexpr int16_t kViewpointTool = 205;

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The camera commands work on the 3D view: it is shown first when it is hidden.
void EnsureView3D(HWND frame) {
    HWND pane = g_Windows.pane3DWindow, view = g_Windows.view3DWindow;
    if (!pane || !view) {
        return;
    }
    if (!IsWindowVisible(view) && frame) {
        SendMessageA(frame, WM_COMMAND, kShow3DView, 0);
    }
    SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const DesignSettings* s = CurrentSettings();
    PositionFloatingPanel(s && s->ElevationViewShown ? 3 : 2);
}

// A new frame now, drawn afresh rather than from the cached lists, and the plan's camera marker.
void RedrawWithNewCamera() {
    g_App.view3DFrameStale = 1;
    if (g_Windows.view3DWindow) {
        RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    DeleteSceneDisplayList();
    RedrawDesignViews();
}

void SetNavigationMode(HWND frame, WORD id) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    if (id == kWalkThrough && s->ElevationViewShown) {
        LeaveElevationMode();
    }
    EnsureView3D(frame);
    if (id == kWalkThrough && g_App.currentToolId != kViewpointTool && g_Windows.planViewWindow) {
        SetClassLongPtrA(g_Windows.planViewWindow, GCLP_HCURSOR,
                         reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_ARROW)));
    }
    s->NavigationMode = id == kWalkThrough ? 1 : (id == kFlyAround ? 2 : 3);
    // The view shows the new mode's cursor (the select and eye-dropper tools keep theirs).
    SetViewCursorForTool();
    UpdateBackdropIfShown(0.0f, 0.0f, 0.0f);
    RedrawWithNewCamera();
}

// The camera a new design starts with: the eye at half the working floor's height near the
// design area's front edge looking in, the orbit and aerial cameras at their first angles.
void Reset3DCamera(HWND frame) {
    EnsureView3D(frame);
    CollapseContentList();
    DesignSettings* s = CurrentSettings();
    Document* doc = g_App.currentDocument;
    if (!s || !doc) {
        return;
    }
    if (const Layer* floor = doc->activeLayer) {
        s->WalkthroughElevation = PlanUnitsToDisplay(GetLayerBaseElevation(floor) + floor->Height / 2.0f, s, false);
    }
    s->EyePosition[0] = 0.0f;
    s->EyePosition[1] = 0.0f;
    s->EyePosition[2] = s->BoundsMaxZ - 125.0f;
    s->EyeTilt = 0.0f;
    s->ViewHeading = 270.0f;
    s->FlyAroundRadius = 2400.0f;
    s->CameraTilt = 20.0f;
    s->CameraHeading = 330.0f;
    s->FlyAroundDistance = 1500.0f;
    UpdateBackdropIfShown(0.0f, 0.0f, 0.0f);
    RedrawWithNewCamera();
    StoreUndoState(GetLocalizedString("Reset 3D View"));
}

} // namespace

bool HandleView3DNavigationCommand(HWND frame, WORD id) {
    switch (id) {
    case kWalkThrough:
    case kFlyAround:
    case kAerial:
        SetNavigationMode(frame, id);
        return true;
    case kReset3DView:
        Reset3DCamera(frame);
        return true;
    default:
        break;
    }
    if (id >= kSlowSpeed && id <= kUltraFastSpeed) {
        if (DesignSettings* s = CurrentSettings()) {
            s->MovementSpeed = (int16_t)(6 + (id - kSlowSpeed));
        }
        return true;
    }
    return false;
}
