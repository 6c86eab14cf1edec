// The turn of a freehand roof's slope arrow.
#include "plan/tools/building/slope_arrow_drag.h"

#include <windows.h>

#include "building/roofs/roof_plane_regeneration.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/tools/drafting/dimension_tools.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"

namespace {

// The arrow reaches this far either side of its roof's middle.
constexpr float kArrowHalfLength = 40.0f;

// Restoring the buffer first wipes the arrow drawn for the previous cursor position, so a drag
// shows one line at a time. The line runs 40 units each way from the centre, 80 in all. Points are
// x, height, y, so the plan's y goes in the third slot.
void DrawArrowFeedback(float cx, float cy, float radians) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(radians, kArrowHalfLength, &dx, &dy);
    const float from[3] = {cx - dx, 0.0f, cy - dy};
    const float to[3] = {cx + dx, 0.0f, cy + dy};
    RestoreFeedbackBuffer();
    DrawToolFeedback([&](HDC dc) { DrawToolSegment(dc, from, to); });
    FlushPlanBackBuffer();
}

} // namespace

// The angle is measured from the centre to the cursor or from the cursor to the centre, so the two
// cases lie half a turn apart. Stepping changes only the local copies of x and y.
float SlopeArrowDirection(float centreX, float centreY, float x, float y, bool pressedFirst, bool free) {
    if (!free) {
        StepTo15Degrees(centreX, centreY, &x, &y);
    }
    float length = 0.0f;
    return pressedFirst ? VectorAngleAndLength(centreX, centreY, x, y, &length)
                        : VectorAngleAndLength(x, y, centreX, centreY, &length);
}

void SlopeArrowCentre(const PlanObject* roof, float* x, float* y) {
    *x = (roof->Extent3D[1] + roof->Extent3D[4]) / 2.0f;
    *y = (roof->Extent3D[2] + roof->Extent3D[5]) / 2.0f;
}

// The direction must be stored, in degrees, before the rebuild that reads it. `arrow` is used
// again after the rebuild, so the rebuild has to keep that object alive.
void TurnRoofSlope(PlanObject* roof, PlanObject* arrow, float radians) {
    if (!roof || !arrow) {
        return;
    }
    // The rebuild lays the arrow along the new slope about the roof's middle.
    roof->Params[0] = (float)(radians * kDegreesPerRadian);
    RegenerateRoofAttachments(roof);
    RefreshObject3D(roof);
    RedrawDesignViews();
    if (g_App.currentDocument) {
        SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 0);
    }
    SetObjectSelected(arrow, kSelectObjects, 0);
}

// The whole drag runs inside the press call, which returns only when the button is up or the
// reading stops.
void DragRoofSlopeArrow(float, float, int16_t phase) {
    PlanObject* arrow = g_PressHit.object;
    PlanObject* roof = arrow ? arrow->Parent : nullptr;
    HWND view = PlanViewWindow();
    if (phase != kToolPress || !arrow || arrow->Kind != ObjectKind::RoofSlopeArrow || !roof ||
        roof->Kind != ObjectKind::FreehandRoof || !view) {
        return;
    }
    // Without the null test, a press that hit no point would match an arrow without points. A
    // press on the line itself counts as the second end.
    const bool pressedFirst = g_PressHit.point != nullptr && g_PressHit.point == arrow->FirstPoint;
    // Read once, so Shift pressed or let go during the drag changes nothing. It must be the only
    // modifier held.
    const bool free = g_ToolModifiers == kShiftModifier;
    float cx = 0.0f, cy = 0.0f;
    SlopeArrowCentre(roof, &cx, &cy);
    const DragReading first = ReadDrag(view);
    float radians = (float)(roof->Params[0] * kRadiansPerDegree);
    int32_t lastX = first.x, lastY = first.y;
    const DWORD started = GetTickCount();
    for (DragReading reading = first; reading.held && ReadHeldDrag(view, started, &reading);) {
        // An unmoved mouse sleeps a millisecond instead of spinning the processor and redrawing
        // the same arrow.
        if (reading.x == lastX && reading.y == lastY) {
            Sleep(1);
            continue;
        }
        lastX = reading.x;
        lastY = reading.y;
        float p[3] = {};
        SnapCursorToPlan(reading.x, reading.y, &p[0], &p[1], &p[2], 1, nullptr, 1);
        radians = SlopeArrowDirection(cx, cy, p[0], p[2], pressedFirst, free);
        DrawArrowFeedback(cx, cy, radians);
    }
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
    // Only the last position handled counts: a drag from 200 to 260 and back to 200 at the same
    // height leaves the roof as it was.
    if (lastX != first.x || lastY != first.y) {
        TurnRoofSlope(roof, arrow, radians);
    }
}
