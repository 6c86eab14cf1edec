// Sweeps, rectangles and the regeneration of every wall.
#include "plan/tools/shared_tool_operations.h"

#include <algorithm>
#include <cmath>

#include "building/generation/generated_parts.h"
#include "building/site/pathway_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/edits/point_drag_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_shell.h"
#include "core/ids/object_kinds.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "plan/drawing/arc_sampling.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"
#include "plan/view/plan_view_state.h"

namespace {

// Turns mouse drags into angles, draws tool feedback on the plan, and rebuilds walls and dragged
// copies for the plan tools. The arc sweep and the door swing both start from one turn between two
// directions and differ only in how they shift it into their own range. DrawArcSweepFeedback and
// DrawToolFeedback get the plan's device context themselves and give it back, while
// DrawToolSegment and DrawRebuiltDragCopy draw on the one they are handed. The capture flag,
// modifier keys and window points are global state that must be filled before the functions that
// read them run.
constexpr float kQuarterTurnDegrees = 90.0f;
constexpr int16_t kPlanPlane = 2;

// The two directions, each taken into (-pi, pi], apart in degrees and brought into [0, 360).
float TurnDegrees(float centreX, float centreZ, float currentX, float currentZ, float startAngle) {
    float length;
    float a = VectorAngleAndLength(centreX, centreZ, currentX, currentZ, &length);
    // With both angles within the same single turn, their difference is less than a full turn
    // either way, so one 360 added below is enough. A start at 350 degrees becomes -10; with the
    // current direction at 10 the sweep is 20.
    if (a > kPiF) {
        a -= 2 * kPiF;
    }
    if (startAngle > kPiF) {
        startAngle -= 2 * kPiF;
    }
    float sweep = (a - startAngle) * kDegreesPerRadianF;
    if (sweep < 0.0f) {
        sweep += 360.0f;
    }
    return sweep;
}

} // namespace

float ArcSweepDegrees(float centreX, float centreZ, float currentX, float currentZ, float startAngle,
                      bool shiftAtPress) {
    const float sweep = TurnDegrees(centreX, centreZ, currentX, currentZ, startAngle);
    // A sweep of 90 becomes -270. A sweep of 0 becomes -360, a full circle rather than nothing.
    return shiftAtPress ? sweep - 360.0f : sweep;
}

float DrawArcSweepFeedback(float centreX, float centreZ, float startX, float startZ, float currentX, float currentZ,
                           float startAngle, float radius) {
    const float sweep = ArcSweepDegrees(centreX, centreZ, currentX, currentZ, startAngle,
                                        (g_ToolModifiers & kShiftModifier) != 0);
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    // The sweep is the caller's result as well as something to draw, so it is returned even when
    // there is no context.
    if (!dc) {
        return sweep;
    }
    float length = 0.0f;
    const float a = VectorAngleAndLength(centreX, centreZ, currentX, currentZ, &length);
    float dx = 0.0f, dz = 0.0f;
    PolarOffset(a, radius, &dx, &dz);
    const float height = g_ToolTrack.pressPoint[1];
    const float centre[3] = {centreX, height, centreZ};
    // Rounding puts the marker on whole plan units, so it may lie up to half a unit off the circle
    // in each coordinate.
    const float marker[3] = {std::round(centreX + dx), height, std::round(centreZ + dz)};
    const float start[3] = {startX, height, startZ};
    // The order is least z, least x, greatest z, greatest x.
    const float rect[4] = {centreZ - radius, centreX - radius, centreZ + radius, centreX + radius};
    int32_t count = 0;
    SampleArcPoints(dc, rect, startAngle * kDegreesPerRadianF, sweep, kPlanPlane, height, nullptr, nullptr,
                    nullptr, 1, &count, 0, kQuarterTurnDegrees);
    StrokePlanSegment(dc, centre, marker);
    StrokePlanSegment(dc, centre, start);
    ReleasePlanDC(view, dc);
    return sweep;
}

float DoorSwingDegrees(float centreX, float centreZ, float currentX, float currentZ, float startAngle) {
    // The turn less 360 lies in [-360, 0). A turn of 270 gives a swing of -90, and 180 gives -180,
    // which is kept. A turn of 90 gives -270 and so becomes the fixed 90, as does a turn of 0.
    const float swing = TurnDegrees(centreX, centreZ, currentX, currentZ, startAngle) - 360.0f;
    return swing < -180.0f ? 90.0f : swing;
}

void NormalizeRect16(RECT* rect, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (!rect) {
        return;
    }
    rect->left = std::min(x1, x2);
    rect->top = std::min(y1, y2);
    rect->right = std::max(x1, x2);
    rect->bottom = std::max(y1, y2);
}

void RegenerateFloorWalls(Layer* floor) {
    // A hidden floor keeps its walls as they are; RegenerateAllWalls still goes on to the floors
    // after it.
    if (!floor || !floor->Visible) {
        return;
    }
    // Next is read after the call, so RegenerateWall must leave the object alive and linked in the
    // floor's list.
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        RegenerateWall(obj);
    }
}

void RegenerateAllWalls(Layer* firstFloor) {
    for (Layer* floor = firstFloor; floor; floor = floor->Next) {
        RegenerateFloorWalls(floor);
    }
}

void EndToolCapture() {
    if (g_PlanView.mouseCaptured) {
        // ReleaseCapture sends WM_CAPTURECHANGED before it returns, so the flag is cleared first
        // and code that runs on that message sees the capture as ended.
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

void AbandonToolUse() {
    RevertToSelectTool(1);
    g_ToolPress.nothingMade = 1;
}

bool DragTooShort(int32_t pressX, int32_t pressY, int32_t releaseX, int32_t releaseY) {
    constexpr float kShortestDrag = 20.0f;
    // The limit itself counts as a drag: a move of 12 by 16 is exactly 20 and passes, 12 by 15 is
    // about 19.2 and is too short. Window units make the test independent of the plan's zoom.
    return Distance2D((float)pressX, (float)pressY, (float)releaseX, (float)releaseY) < kShortestDrag;
}

bool ReleaseNearPress() {
    // Only meaningful in the release phase: ToolMouseUp stores the release point just before it
    // dispatches, and until then the field holds an older value.
    return DragTooShort(g_ToolTrack.pressWindowPoint[0], g_ToolTrack.pressWindowPoint[1],
                        g_ToolTrack.releaseWindowPoint[0], g_ToolTrack.releaseWindowPoint[1]);
}

void DrawToolFeedback(const std::function<void(HDC)>& draw) {
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    // A stock pen must not be deleted, so it is enough to put the previous pen back before the
    // context is released.
    HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    draw(dc);
    SelectObject(dc, pen);
    ReleasePlanDC(view, dc);
}

void DrawToolSegment(HDC dc, const float* a, const float* b) {
    DrawPlanLineSegment(dc, a[0], a[1], a[2], b[0], b[1], b[2], 0);
}

void DrawRebuiltDragCopy(HDC dc, PlanObject* obj, int16_t mode, const DragRecord* drag, bool wholeObject) {
    const DesignSettings* settings = CurrentDesignSettings();
    HWND view = PlanViewWindow();
    if (!dc || !obj || !drag || !settings || !view ||
        (obj->Kind != ObjectKind::Pathway && obj->Kind != ObjectKind::Stairway)) {
        return;
    }
    PlanObject* copy = DuplicatePlanObject(obj, nullptr, nullptr, nullptr, 0, 0);
    if (!copy) {
        return;
    }
    // Both outlines are walked in step, because the selection that decides which points move is
    // read from the original while only the copy's points are changed.
    for (PathPoint *p = copy->FirstPoint, *q = obj->FirstPoint; p && q; p = p->Next, q = q->Next) {
        p->Selected = wholeObject || q->Selected ? 1 : 0;
        if (p->Selected) {
            ApplyDragToPoint(p, copy->Kind, mode, drag);
        }
    }
    RECT client = {};
    GetClientRect(view, &client);
    if (copy->Kind == ObjectKind::Pathway) {
        // The outline has just moved, so the parts must be rebuilt from it before they are drawn;
        // the copy itself is drawn afterwards, over them.
        RegeneratePathway(copy);
        DrawPartsUnder(dc, copy, &client, kDrawEveryObject, nullptr, settings);
    } else {
        RegenerateStairway(copy);
        for (PlanObject* part = GeneratedPartsOf(copy); part; part = part->Next) {
            if (part->Kind == ObjectKind::StairTread) {
                DrawPlanObject(dc, part, &client, kDrawEveryObject, nullptr);
            }
        }
    }
    DrawPlanObject(dc, copy, &client, kDrawEveryObject, nullptr);
    // The copy belongs to this function, and every path after its creation ends here.
    FreePlanObject(copy);
}
