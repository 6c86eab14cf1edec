// Arcs, sprinkler sectors, curved contours and sector decks made from a swept arc.
#include "plan/tools/drafting/arc_tools.h"

#include <windows.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/arc_sampling.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_texts.h"
#include "plan/snapping/auto_snap.h"
#include "plan/snapping/snap_constraints.h"
#include "plan/tools/building/roof_tools.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/building/deck_tools.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

// The largest span of a tool's arc.
constexpr float kArcStep = 90.0f;
// An arc never has more points than a full turn in 90-degree spans, with room to spare.
constexpr int32_t kMostArcPoints = 16;
constexpr int16_t kPlanPlane = 2;
constexpr int32_t kLandscapePlanBits = 128;
constexpr float kFullTurn = 360.0f;
constexpr float kDimensionOffset = 5.0f;
// The sweep's label stands this far above the centre.
constexpr float kSweepLabelRise = 15.0f;
// While the cursor rests the sweep step looks again after this many milliseconds.
constexpr DWORD kRestWait = 5;

void ReadSystemCursor(POINT* point) {
    GetCursorPlanPointMain(point);
}

// Where RunArcSweepStep gets its cursor from. Never null: SetArcSweepCursorReader puts the system
// reader in place of a null one, so the loop calls it without a check.
ArcSweepCursorReader g_sweepCursor = ReadSystemCursor;

void DrawAngleLabel(HDC dc, float degrees, float x, float y) {
    char text[64] = "";
    FormatAngle(degrees, text);
    DrawElevationLabel(dc, text, x, y, 0.0f);
}

// The circle about the centre C through P, the radius C to P with its dimension, and the
// radius's direction (0 to 360 degrees) at C.
void DrawRadiusFeedback(const float* c, const float* p) {
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    float radius = 0.0f;
    float direction = VectorAngleAndLength(c[0], c[2], p[0], p[2], &radius) * kDegreesPerRadianF;
    // Brings a negative direction into the range of a full turn: -90 becomes 270.
    if (direction < 0.0f) {
        direction += kFullTurn;
    }
    // The sampler's square lists y before x: low y, low x, high y, high x.
    const float rect[4] = {c[2] - radius, c[0] - radius, c[2] + radius, c[0] + radius};
    int32_t count = 0;
    // No arrays are passed and the flag after them is 1, so this call strokes the circle;
    // BuildToolArcPoints passes arrays and 0 to collect the points without drawing.
    SampleArcPoints(dc, rect, 0.0f, kFullTurn, kPlanPlane, c[1], nullptr, nullptr, nullptr, 1, &count, 0, kArcStep);
    StrokePlanSegment(dc, c, p);
    const float from[2] = {c[0], c[2]};
    const float to[2] = {p[0], p[2]};
    DrawDimensionBetweenPoints(dc, from, to, from, to, 0, kDimensionOffset, 1, 0, 0.0f, 0, nullptr);
    DrawAngleLabel(dc, direction, c[0], c[2]);
    ReleasePlanDC(view, dc);
}

// The arc from `start` round the circle toward the cursor, with its sweep's label above the centre.
float DrawSweep(const float* centre, const float* start, float cursorX, float cursorY, float startAngle, float radius) {
    // The feedback call also computes the sweep, so the value is returned even when no context is
    // available for the label. The label shows its size only, while the caller keeps the sign.
    const float sweep =
        DrawArcSweepFeedback(centre[0], centre[2], start[0], start[2], cursorX, cursorY, startAngle, radius);
    HWND view = PlanViewWindow();
    if (HDC dc = GetPlanDC(view)) {
        DrawAngleLabel(dc, std::fabs(sweep), centre[0], centre[2] - kSweepLabelRise);
        ReleasePlanDC(view, dc);
    }
    return sweep;
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        // Cleared before ReleaseCapture, which notifies the window losing the capture during the
        // call, so a handler of that message already finds the flag at 0.
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

// The release: the sweep step, then the tool's object on the active floor.
void FinishArc(int32_t windowX, int32_t windowY, const float* current) {
    Document* doc = g_App.currentDocument;
    const int32_t* press = g_ToolTrack.pressWindowPoint;
    // A press and release too close together is a click: it goes back to the select tool and never
    // enters the sweep step, which would otherwise wait for another press.
    if (!IsLongEnoughDrag(press[0], press[1], windowX, windowY)) {
        RevertToSelectTool(1);
        g_ToolPress.nothingMade = 1;
        return;
    }
    const float* pressPoint = g_ToolTrack.pressPoint;
    // Angle and radius are measured between whole coordinates: a centre x of 10.4 and a start x of
    // 50.6 become 10 and 51, which on a level line gives a radius of 41.
    const float centre[3] = {std::round(pressPoint[0]), std::round(pressPoint[1]), std::round(pressPoint[2])};
    const float start[3] = {std::round(current[0]), std::round(current[1]), std::round(current[2])};
    float radius = 0.0f;
    const float startAngle = VectorAngleAndLength(centre[0], centre[2], start[0], start[2], &radius);
    // Blocks until the next left press. The angle goes in as radians and the sweep comes back in
    // degrees.
    const float sweep = RunArcSweepStep(pressPoint, start, startAngle, radius);
    // The rounded points are compared, so two points that round to the same place, and would give
    // a radius of 0, make nothing.
    if (!doc->activeLayer || (centre[0] == start[0] && centre[1] == start[1] && centre[2] == start[2])) {
        g_ToolPress.nothingMade = 1;
        return;
    }
    // Unlike the sweep step, the builder takes its start angle in degrees.
    const ArcPoints arc = BuildToolArcPoints(pressPoint, startAngle * kDegreesPerRadianF, radius, sweep);
    const int16_t tool = g_App.currentToolId;
    PlanObject* made = CreateArcToolObject(tool, arc, pressPoint, sweep, doc->activeLayer, doc->settings);
    if (!made) {
        g_ToolPress.nothingMade = 1;
    } else if (tool == kDeckTool || tool == kDeckWithoutRailingTool) {
        // Comes after the object is complete, with its centre point added, closed and with its
        // bounds set.
        InitDeckObject(made);
    }
    RedrawDesignViews();
}

} // namespace

// A loop of its own inside the release: the arc follows the cursor with no button held, and the
// result is the sweep last drawn, not one measured at the position of the ending click.
float RunArcSweepStep(const float* centre, const float* start, float startAngle, float radius) {
    // Starts with the cursor on the start point, so there is a sweep to return even if a left
    // press is already waiting.
    float sweep = DrawSweep(centre, start, start[0], start[2], startAngle, radius);
    FlushPlanBackBuffer();
    // A position no cursor reports, so the first pass always draws.
    POINT last = {LONG_MIN, LONG_MIN};
    for (;;) {
        MSG msg;
        // Taking the press off the queue keeps it from also starting a new drag with the tool.
        if (PeekMessageA(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
            return sweep;
        }
        // Right presses and keys are taken off and dropped, so they do not act once the step has
        // ended.
        PeekMessageA(&msg, nullptr, WM_RBUTTONDOWN, WM_RBUTTONDOWN, PM_REMOVE);
        PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        POINT at = {};
        g_sweepCursor(&at);
        // A resting cursor needs no new drawing unless a constraint key is held, since that can
        // move the snapped point without any mouse movement. The sleep keeps the loop from using a
        // whole processor while it waits.
        if (at.x == last.x && at.y == last.y && !GetConstraintKeyState()) {
            Sleep(kRestWait);
            continue;
        }
        last = at;
        // Puts back the picture without feedback first; otherwise the arcs of earlier passes would
        // stay on screen.
        RestoreFeedbackBuffer();
        float q[3] = {};
        SnapCursorToPlan(at.x, at.y, &q[0], &q[1], &q[2], 1, nullptr, 1);
        if (g_SnapHit.hit) {
            DrawSnapIndicator(&g_SnapHit);
        }
        ReadModifierKeys();
        sweep = DrawSweep(centre, start, q[0], q[2], startAngle, radius);
        FlushPlanBackBuffer();
    }
}

ArcPoints BuildToolArcPoints(const float* centre, float startDegrees, float radius, float sweepDegrees) {
    ArcPoints arc;
    if (!centre || !CurrentDesignSettings()) {
        return arc;
    }
    // The arc of the square around the centre: first y, first x, second y, second x.
    const float rect[4] = {centre[2] - radius, centre[0] - radius, centre[2] + radius, centre[0] + radius};
    // The sampler writes straight into these arrays, so they get their full size first: 16 points
    // of 3 floats are 48 each. A full turn in 90-degree spans needs only 5 points.
    arc.positions.assign(3 * kMostArcPoints, 0.0f);
    arc.curveA.assign(3 * kMostArcPoints, 0.0f);
    arc.curveB.assign(3 * kMostArcPoints, 0.0f);
    int32_t count = 0;
    // The sampler wants a drawing context even when it draws nothing.
    HDC dc = CreateCompatibleDC(nullptr);
    SampleArcPoints(dc, rect, startDegrees, sweepDegrees, kPlanPlane, centre[1], arc.positions.data(),
                    arc.curveA.data(), arc.curveB.data(), 0, &count, 0, kArcStep);
    DeleteDC(dc);
    // A count out of range becomes 0 and empties all three arrays, which CreateArcToolObject then
    // refuses.
    if (count < 1 || count > kMostArcPoints) {
        count = 0;
    }
    arc.positions.resize(3 * (size_t)count);
    arc.curveA.resize(3 * (size_t)count);
    arc.curveB.resize(3 * (size_t)count);
    if (count > 0) {
        // The arc's ends are ends: no span comes into the first point or goes on from the last.
        for (int axis = 0; axis < 3; axis++) {
            arc.curveA[axis] = 0.0f;
            // For a quarter turn with 2 points this clears entries 3 to 5, the last point's
            // outgoing curve.
            arc.curveB[3 * (size_t)(count - 1) + axis] = 0.0f;
        }
    }
    return arc;
}

PlanObject* CreateArcToolObject(int16_t tool, const ArcPoints& arc, const float* centre, float sweepDegrees,
                                Layer* layer, DesignSettings* settings) {
    const bool sector = tool == kSprinklerHeadTool || tool == kDeckTool || tool == kDeckWithoutRailingTool;
    // Letting only these five tools through is what makes the default case below mean the two deck
    // tools.
    if (!(sector || tool == kCircularArcTool || tool == kCurvedTopographyTool) || !layer || !settings || !centre ||
        arc.Count() < 1) {
        return nullptr;
    }
    PlanObject* obj = CreatePolylineObject(arc.positions.data(), nullptr, arc.curveA.data(), arc.curveB.data(),
                                           nullptr, nullptr, arc.Count(), layer, 1);
    if (!obj) {
        return nullptr;
    }
    if (sector) {
        // The centre becomes the last point, without curves, so the closed outline runs round the
        // arc, straight to the centre and straight back to the start. It has to be added before
        // the lengths and bounds are worked out.
        if (PathPoint* point =
                CreatePathPoint(1, 0, 0, nullptr, centre[0], centre[1], centre[2], nullptr, nullptr, obj)) {
            AppendPathPoint(point, obj);
        }
    }
    switch (tool) {
    case kCircularArcTool:
        obj->Kind = ObjectKind::DetailObject;
        obj->Subkind = kSubkindDetailArc;
        obj->PlanBits = (int32_t)settings->CurrentPlanBits;
        obj->LineWidth = -1.0f;
        obj->Option = 0;
        // Sets only the lowest bit and leaves the others as the constructor set them.
        obj->IntParams[0] |= 1;
        break;
    case kSprinklerHeadTool:
        obj->Kind = ObjectKind::SprinklerHead;
        obj->Closed = 1;
        obj->PlanBits = kLandscapePlanBits;
        // Keeps the size of the sweep only: -120 and 120 both store 120. The direction remains in
        // the order of the points.
        obj->Params[0] = std::fabs(sweepDegrees);
        break;
    case kCurvedTopographyTool:
        obj->Kind = ObjectKind::Topography;
        obj->PlanBits = (int32_t)settings->CurrentPlanBits;
        obj->LineWidth = -1.0f;
        obj->IntParams[1] = 1;
        obj->Elevation = settings->TopoElevation;
        obj->Option = 0;
        SetObjectSelected(obj, kDeselectObjects, 0);
        break;
    default:
        // A deck sector: closed at its centre, made a deck by the deck tools.
        obj->Closed = 1;
        break;
    }
    // Lengths and bounds depend on the final points and on whether the outline is closed, so they
    // follow the switch.
    AssignRowLengths(obj);
    UpdateObjectBoundsAll(obj);
    if (tool == kCurvedTopographyTool) {
        // Last, so that the terrain is rebuilt with the new contour's elevation and bounds already
        // in place.
        RegenerateTopography(1, 0);
    }
    return obj;
}

void CircularArcTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    const float current[3] = {x, height, y};
    // Runs in every phase, so the release also shows the final radius before the sweep step
    // begins.
    DrawRadiusFeedback(g_ToolTrack.pressPoint, current);
    if (phase != kToolRelease) {
        return;
    }
    FinishArc(windowX, windowY, current);
    // The mouse stays captured through the whole sweep step and is let go on every way out of
    // FinishArc, including those that make nothing.
    EndCapture();
}

// Returns the reader that was in use, so a caller can put it back when done; passing null restores
// the system cursor.
ArcSweepCursorReader SetArcSweepCursorReader(ArcSweepCursorReader reader) {
    ArcSweepCursorReader previous = g_sweepCursor;
    g_sweepCursor = reader ? reader : ReadSystemCursor;
    return previous;
}
