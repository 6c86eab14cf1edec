// The plan-side drags of the views. The zoom drag draws the plan into an off-screen picture and
// copies it out in one block, so the plan does not flicker while it grows or shrinks; the marker
// drags show every change in the 3D view with the fast frame, and the plan's marker follows by
// inversion.
#include "view3d/window/plan_camera_drags.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "plan/view/plan_grid.h"
#include "plan/view/plan_painting.h"
#include "view3d/drawing/colour_shading.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/scene_upkeep.h"
#include "view3d/window/navigation_3d.h"

namespace {

constexpr int16_t kWalkThrough = 1;
constexpr float kPixelsPerZoomStep = 200.0f;
constexpr COLORREF kDragTextColour = RGB(192, 192, 192);
constexpr int32_t kPaintTopView = 1;
constexpr int32_t kPaintOtherView = 1024;
constexpr int16_t kStyleStroked = 1;
constexpr int16_t kStyleShadedA = 3;
constexpr int16_t kStyleShadedB = 5;

// The design, its settings, the plan and 3D windows and the two floor layers every drag needs.
DesignSettings* MarkerDragSettings() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !PlanViewWindow() || !View3DWindow() || !FindLayerByName(kFirstFloorName) ||
        !FindLayerByName(kThirdFloorName)) {
        return nullptr;
    }
    return doc->settings;
}

bool ProjectedOtherFactor() {
    return g_ViewProjection.Perspective && g_ViewProjection.PerspectiveScale != 1.0f;
}

float ClampedZoom(float zoom) {
    const float smallest = GetMinimumZoom(), largest = GetMaximumZoom();
    return zoom < smallest ? smallest : (zoom > largest ? largest : zoom);
}

void SetProgramCursor(int id) {
    if (HCURSOR cursor = ProgramCursor(id)) {
        SetCursor(cursor);
    }
}

void DrawFastFrame(DesignSettings* s) {
    if (g_Scene.backdropShown) {
        UpdateBackdropScroll(s);
    }
    DrawScene3DFast(s);
    DrawSceneStyled(g_Scene.firstRecord);
    SwapBuffers3D();
}

// The polled cursor in the plan view's logical units (its scroll is the context's origin).
void PolledPlanCursor(POINT* point) {
    HWND plan = PlanViewWindow();
    GetPolledCursorPos(point);
    ScreenToClient(plan, point);
    if (HDC dc = GetDC(plan)) {
        DPtoLP(dc, point, 1);
        ReleaseDC(plan, dc);
    }
}

// Until the buttons are up: each new cursor place (plan logical units) goes to `move`, which
// writes camera fields between the two drawings of the plan's marker, then a fast frame shows it.
// The interaction flag is cleared and the views redrawn at the end.
template <typename Move> void FollowPlanCursor(DesignSettings* s, Move move) {
    POINT last = {LONG_MIN, LONG_MIN};
    while (GetMouseButtonState()) {
        POINT cursor;
        PolledPlanCursor(&cursor);
        if (cursor.x == last.x && cursor.y == last.y) {
            Sleep(1);
            continue;
        }
        last = cursor;
        {
            CameraMarkerUpdate update;
            move(cursor);
        }
        DrawFastFrame(s);
    }
    g_App.outlineOnlyPass = 0;
    RedrawDesignViews();
}

} // namespace

ZoomDragStart BeginZoomDrag(const DesignSettings* settings) {
    const float zoom = settings && settings->PlanZoom != 0.0f ? settings->PlanZoom : 1.0f;
    ZoomDragStart start = {{g_ViewProjection.EyeX, g_ViewProjection.EyeY, g_App.viewOffset}};
    if (zoom != 1.0f) {
        for (float& offset : start.offsets) {
            offset /= zoom;
        }
    }
    return start;
}

void ApplyZoomDragStep(DesignSettings* s, const ZoomDragStart& start, int previousY, int y) {
    if (!s) {
        return;
    }
    if (!ProjectedOtherFactor()) {
        const float zoom = ClampedZoom(s->PlanZoom + (previousY - y) / kPixelsPerZoomStep);
        s->PlanZoom = zoom;
        g_ViewProjection.EyeX = start.offsets[0] * zoom;
        g_ViewProjection.EyeY = start.offsets[1] * zoom;
        g_App.viewOffset = start.offsets[2] * zoom;
        if (g_ViewProjection.PerspectiveScale == 1.0f) {
            ResetViewOffset();
        }
        return;
    }
    // A turned view pans instead: the drag moves the offset that runs up and down the window at the
    // view's angle.
    const float dy = static_cast<float>(y - previousY);
    const float angle = g_ViewProjection.Yaw;
    if (angle < 45.0f || angle >= 315.0f) {
        g_ViewProjection.EyeY += dy;
    } else if (angle < 135.0f) {
        g_ViewProjection.EyeX += dy;
    } else if (angle < 225.0f) {
        g_ViewProjection.EyeY -= dy;
    } else {
        g_ViewProjection.EyeX -= dy;
    }
}

void DrawZoomDragStep(HWND plan, HDC buffer, const RECT& client) {
    Document* doc = g_App.currentDocument;
    if (!plan || !buffer || !doc || !doc->settings) {
        return;
    }
    const DesignSettings* s = doc->settings;
    const float area[4] = {s->BoundsMinZ, s->BoundsMinX, s->BoundsMaxZ, s->BoundsMaxX};
    DrawMajorGrid(buffer, area);
    DrawAllLayers(buffer, doc->firstLayer, &client, 0, nullptr);
    if (HDC window = GetDC(plan)) {
        BlitClientArea(plan, window, buffer);
        ReleaseDC(plan, window);
    }
    FillDesignBackground(plan, buffer, &client);
}

float MarkerHeadingTowards(POINT marker, POINT cursor) {
    float length = 0.0f;
    const float angle = VectorAngleAndLength(static_cast<float>(marker.x), static_cast<float>(marker.y),
                                             static_cast<float>(cursor.x), static_cast<float>(cursor.y), &length);
    return WrapCameraAngle(angle * 57.29578f - 90.0f);
}

void PlanZoomDrag() {
    Document* doc = g_App.currentDocument;
    HWND plan = PlanViewWindow();
    if (!plan || !doc || !doc->settings || !FindLayerByName(kFirstFloorName) || !FindLayerByName(kThirdFloorName)) {
        return;
    }
    DesignSettings* s = doc->settings;
    const int view = GetViewDirectionCommand();
    if (s->RenderStyle == kStyleShadedA || s->RenderStyle == kStyleShadedB) {
        UpdateLightDirection();
    }
    HBITMAP oldBitmap = nullptr;
    HDC buffer = CreateViewMemoryDC(plan, &oldBitmap, true);
    RECT client = {};
    GetClientRect(plan, &client);
    if (buffer) {
        DPtoLP(buffer, reinterpret_cast<POINT*>(&client), 2);
        SetTextColor(buffer, kDragTextColour);
        FillDesignBackground(plan, buffer, &client);
        const ZoomDragStart start = BeginZoomDrag(s);
        POINT previous = {};
        int shownCursor = -1;
        bool passed = false;
        while (GetMouseButtonState()) {
            POINT cursor;
            GetPolledCursorPos(&cursor);
            // The drag counts from where the pointer is at its first reading, the pressed point.
            if (!passed) {
                previous = cursor;
            }
            if (cursor.y == previous.y && passed) {
                Sleep(1);
                continue;
            }
            passed = true;
            const int wanted = cursor.y > previous.y ? kCursorZoomCursorOut : kCursorZoomCursorIn;
            if (wanted != shownCursor) {
                SetProgramCursor(wanted);
                shownCursor = wanted;
            }
            ApplyZoomDragStep(s, start, previous.y, cursor.y);
            DrawZoomDragStep(plan, buffer, client);
            previous = cursor;
        }
        DeleteMemoryDC(buffer, oldBitmap);
    }
    SetProgramCursor(kCursorZoomCursor);
    g_App.outlineOnlyPass = 0;
    UpdatePlanScrollRanges(doc->scrollBars[0], doc->scrollBars[1]);
    PaintPlanBackground(nullptr, view == IDM_TOP_VIEW || s->RenderStyle == kStyleStroked ? kPaintTopView : kPaintOtherView,
                        true);
    if (view == IDM_TOP_VIEW) {
        s->PrintZoom = s->PlanZoom;
    } else if (view == IDM_CLOSE_PERSPECTIVE_VIEW || view == IDM_ORTHOGRAPHIC_VIEW) {
        g_Frame.sideViewScale = s->PlanZoom;
    }
}

void RotateCameraMarkerDrag() {
    DesignSettings* s = MarkerDragSettings();
    if (!s) {
        return;
    }
    HWND view = View3DWindow();
    if (s->NavigationMode != kWalkThrough) {
        s->NavigationMode = kWalkThrough;
        g_App.view3DFrameStale = 1;
        InvalidateRect(view, nullptr, FALSE);
        SetClassLongPtrA(view, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(ProgramCursor(kCursorFootCursorLeft)));
    }
    g_App.outlineOnlyPass = 1;
    Reset3DView();
    const ViewProjection& v = g_ViewProjection;
    float x = s->EyePosition[1], height = 0.0f, y = s->EyePosition[2];
    ProjectPoint(&x, &height, &y, v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY, true);
    const POINT marker = {static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y))};
    FollowPlanCursor(s, [s, marker](POINT cursor) { s->EyePosition[0] = MarkerHeadingTowards(marker, cursor); });
    ApplyCameraToPathPoints(kCameraHeading);
}

void MoveCameraMarkerDrag() {
    DesignSettings* s = MarkerDragSettings();
    if (!s) {
        return;
    }
    g_App.outlineOnlyPass = 1;
    Reset3DView();
    FollowPlanCursor(s, [s](POINT cursor) {
        float x = 0.0f, height = 0.0f, y = 0.0f;
        SnapCursorToPlan(cursor.x, cursor.y, &x, &height, &y, 1, nullptr, 1);
        // The walk-through moves its eye; the orbit modes move what they look at.
        float* place = s->NavigationMode == kWalkThrough ? &s->EyePosition[1] : &s->CameraOffset[0];
        place[0] = x;
        place[1] = y;
    });
}
