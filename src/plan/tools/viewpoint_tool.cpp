// Aiming the walk-through eye from the plan.
#include "plan/tools/viewpoint_tool.h"

#include <windows.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/tool_track.h"
#include "plan/view/gdi_scopes.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_grid.h"
#include "plan/view/plan_view_state.h"

namespace {

// The wedge is this much of the drag wide on either side.
constexpr float kWedgeSpread = 0.6f;
constexpr COLORREF kWedgeColour = RGB(255, 255, 0);

// The eye as the painted plan shows it, taken at the press: every phase restores that plan into
// the feedback image, so its marker is removed there before the moved one is drawn.
float g_paintedEye[3] = {};

// Writes the eye (heading, x, y) between two drawings of the camera marker, which it moves.
void MoveEyeMarker(HDC dc, DesignSettings* s, const float* eye) {
    for (int i = 0; i < 3; i++) {
        s->EyePosition[i] = g_paintedEye[i];
    }
    if (dc) {
        DrawXorFeedback(dc);
    }
    for (int i = 0; i < 3; i++) {
        s->EyePosition[i] = eye[i];
    }
    if (dc) {
        DrawXorFeedback(dc);
    }
}

void FillWedge(HDC dc, const ViewpointAim& aim) {
    POINT corners[3];
    for (int i = 0; i < 3; i++) {
        corners[i].x = (LONG)(aim.wedge[i][0] + (aim.wedge[i][0] < 0 ? -0.5f : 0.5f));
        corners[i].y = (LONG)(aim.wedge[i][1] + (aim.wedge[i][1] < 0 ? -0.5f : 0.5f));
    }
    SelectedGdiObject brush(dc, CreateSolidBrush(kWedgeColour), true);
    SelectedGdiObject pen(dc, GetStockObject(NULL_PEN), false);
    Polygon(dc, corners, 3);
}

void EndViewpointDrag(bool keep) {
    if (!keep) {
        RevertToSelectTool(1);
    }
    ShowViewDistanceReadout(0.0f);
    g_App.outlineOnlyPass = 0;
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
    g_App.view3DFrameStale = 1;
    RedrawDesignViews();
}

} // namespace

ViewpointAim AimViewpoint(float pressX, float pressY, float currentX, float currentY) {
    ViewpointAim aim = {};
    const float a = VectorAngleAndLength(currentX, currentY, pressX, pressY, &aim.length);
    aim.heading = (float)(a * kDegreesPerRadian + 90.0);
    aim.wedge[0][0] = pressX;
    aim.wedge[0][1] = pressY;
    for (int side = 0; side < 2; side++) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(side == 0 ? a + kQuarterTurnF : a - kQuarterTurnF, kWedgeSpread * aim.length, &dx, &dy);
        aim.wedge[1 + side][0] = currentX + dx;
        aim.wedge[1 + side][1] = currentY + dy;
    }
    return aim;
}

void ViewpointTool(int32_t, int32_t, float x, float, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    const float* press = g_ToolTrack.pressPoint;
    ShowViewDistanceReadout(DisplayUnitsToPlan(Distance2D(press[0], press[2], x, y), s, false));
    HWND view = PlanViewWindow();
    if (phase == kToolPress) {
        g_paintedEye[0] = s->EyePosition[0];
        g_paintedEye[1] = s->EyePosition[1];
        g_paintedEye[2] = s->EyePosition[2];
        if (view) {
            g_App.outlineOnlyPass = 1;
            StartViewpointFrames();
        }
    }
    float p[2], c[2];
    ProjectPlanPoint(press[0], press[1], press[2], false, p);
    ProjectPlanPoint(x, press[1], y, false, c);
    const ViewpointAim aim =
        AimViewpoint(std::round(p[0]), std::round(p[1]), std::round(c[0]), std::round(c[1]));
    // A click gives the tool up with the eye's heading as it was; a drag turns it.
    const bool givesUp = phase == kToolRelease && aim.length < kLeastViewpointDrag;
    const float eye[3] = {givesUp || aim.length == 0.0f ? g_paintedEye[0] : aim.heading, press[0], press[2]};
    HDC dc = view ? GetPlanDC(view) : nullptr;
    if (dc) {
        FillWedge(dc, aim);
    }
    MoveEyeMarker(dc, s, eye);
    if (dc) {
        ReleasePlanDC(view, dc);
    }
    DrawViewpointFrame();
    if (phase == kToolRelease) {
        EndViewpointDrag(!givesUp);
    }
}
