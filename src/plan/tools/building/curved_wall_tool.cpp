// The Curved Wall tool: the drag sets a diameter, a click the sweep, and the arc becomes a wall.
#include "plan/tools/building/curved_wall_tool.h"

#include <windows.h>

#include <cmath>
#include <utility>
#include <vector>

#include "building/walls/wall_points.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/roof_tools.h"
#include "plan/tools/drafting/arc_tools.h"
#include "plan/tools/point_set_drags.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

constexpr int16_t kCurvedChordKind = 9;
// Dimension flags: 1 turns the wall's auto-dimensions off, 2 its callouts.
constexpr int32_t kNoAutoDimensionsOrCallouts = 1 | 2;

} // namespace

PlanObject* CreateCurvedWallFromPoints(const float* positions, int32_t count, Layer* layer,
                                       const DesignSettings* s) {
    if (!positions || count < 2 || !layer || !s) {
        return nullptr;
    }
    const std::vector<float> straight(3 * (size_t)count, 0.0f);
    PlanObject* wall = CreatePolylineObject(positions, nullptr, straight.data(), straight.data(), nullptr, nullptr,
                                            count, layer, 1);
    if (!wall) {
        return nullptr;
    }
    ApplyNewWallFields(wall, kInteriorWallTool, s);
    wall->Params[0] = s->WallHeight;
    wall->Params[2] = 0.0f;
    wall->Params[3] = s->FoundationValue;
    wall->IntParams[0] = 0;
    int16_t flipped = 0;
    int32_t index = 0;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next, index++, flipped ^= 1) {
        ApplyNewWallPointDefaults(p, flipped, s);
        if (p->Prev && p->Next) {
            p->SegmentKind = kCurvedChordKind;
        }
        if (index != 1) {
            p->SegmentFlags |= kNoAutoDimensionsOrCallouts;
        }
    }
    return wall;
}

namespace {

constexpr int16_t kPlanPlane = 2;
constexpr float kFullTurn = 360.0f;
constexpr float kChordDimensionOffset = 5.0f;
// A sweep below this many degrees makes no wall.
constexpr float kLeastSweep = 5.0f;
// The finest chord step is 5 degrees: a full turn has at most 73 points.
constexpr int32_t kMostWallPoints = 80;

// The diameter the drag sets: A the press (on a free wall end, exactly that end), B the current
// point, both rounded to whole units; M their middle and r half their distance.
struct Diameter {
    float a[3], b[3], m[3];
    float radius;
};

Diameter DiameterOf(const float* press, const float* current) {
    Diameter d = {};
    for (int axis = 0; axis < 3; axis++) {
        d.a[axis] = std::round(press[axis]);
        d.b[axis] = std::round(current[axis]);
        d.m[axis] = (d.a[axis] + d.b[axis]) / 2.0f;
    }
    d.radius = Distance2D(d.a[0], d.a[2], d.b[0], d.b[2]) / 2.0f;
    return d;
}

// The square around M that the arc sampler takes: first y, first x, second y, second x.
void SquareAround(const Diameter& d, float* rect) {
    rect[0] = d.m[2] - d.radius;
    rect[1] = d.m[0] - d.radius;
    rect[2] = d.m[2] + d.radius;
    rect[3] = d.m[0] + d.radius;
}

// The circle through A and B, the chord A-B and the chord's dimension.
void DrawDiameterFeedback(const Diameter& d) {
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    float rect[4];
    SquareAround(d, rect);
    int32_t count = 0;
    SampleArcPointsByChord(dc, rect, 0.0f, kFullTurn, kPlanPlane, d.m[1], nullptr, nullptr, nullptr, 1, &count, 0,
                           CurrentDesignSettings()->CurvedWallSegmentLength);
    StrokePlanSegment(dc, d.a, d.b);
    const float from[2] = {d.a[0], d.a[2]};
    const float to[2] = {d.b[0], d.b[2]};
    DrawDimensionBetweenPoints(dc, from, to, from, to, 0, kChordDimensionOffset, 1, 0, 0.0f, 0, nullptr);
    ReleasePlanDC(view, dc);
}

// A press on a point of an open wall starts the diameter exactly there.
void TakePressedWallPoint() {
    const PlanObject* wall = g_PressHit.object;
    const PathPoint* point = g_PressHit.point;
    if (g_PressHit.hit && point && wall && wall->Kind == ObjectKind::Wall && !wall->Closed &&
        g_PressHit.onPoint) {
        g_ToolTrack.pressPoint[0] = point->X;
        g_ToolTrack.pressPoint[1] = point->Height;
        g_ToolTrack.pressPoint[2] = point->Y;
    }
}

PathPoint* LastPoint(PlanObject* wall) {
    PathPoint* p = wall->FirstPoint;
    while (p && p->Next) {
        p = p->Next;
    }
    return p;
}

// The release: the sweep chosen with the mouse, then the wall along the arc, joined at its ends.
void FinishCurvedWall(int32_t windowX, int32_t windowY, const Diameter& d) {
    Document* doc = g_App.currentDocument;
    const int32_t* press = g_ToolTrack.pressWindowPoint;
    if (!IsLongEnoughDrag(press[0], press[1], windowX, windowY)) {
        g_ToolPress.nothingMade = 1;
        return;
    }
    float half = 0.0f;
    const float startAngle = VectorAngleAndLength(d.m[0], d.m[2], d.b[0], d.b[2], &half);
    const float sweep = RunArcSweepStep(d.m, d.b, startAngle, d.radius);
    const bool samePoints = d.a[0] == d.b[0] && d.a[1] == d.b[1] && d.a[2] == d.b[2];
    if (std::fabs(sweep) < kLeastSweep || !doc->activeLayer || samePoints) {
        g_ToolPress.nothingMade = 1;
        return;
    }
    float rect[4];
    SquareAround(d, rect);
    std::vector<float> positions(3 * kMostWallPoints), curveA(3 * kMostWallPoints), curveB(3 * kMostWallPoints);
    int32_t count = 0;
    // The sampler wants a drawing context even when it draws nothing.
    HDC dc = CreateCompatibleDC(nullptr);
    SampleArcPointsByChord(dc, rect, startAngle * kDegreesPerRadianF, sweep, kPlanPlane, d.a[1],
                           positions.data(), curveA.data(), curveB.data(), 0, &count, 0,
                           doc->settings->CurvedWallSegmentLength);
    DeleteDC(dc);
    if (count < 2 || count > kMostWallPoints) {
        g_ToolPress.nothingMade = 1;
        return;
    }
    // The sampler gives the points from the sweep's end back to its start: the wall runs from B.
    for (int32_t i = 0, j = count - 1; i < j; i++, j--) {
        for (int axis = 0; axis < 3; axis++) {
            std::swap(positions[3 * i + axis], positions[3 * j + axis]);
        }
    }
    PlanObject* wall = CreateCurvedWallFromPoints(positions.data(), count, doc->activeLayer, doc->settings);
    if (!wall) {
        g_ToolPress.nothingMade = 1;
        return;
    }
    RegenerateWall(wall);
    wall->Needs3DRebuild = 0;
    wall = JoinCurvedWallEnd(wall, wall->FirstPoint);
    if (wall && !wall->Closed) {
        wall = JoinCurvedWallEnd(wall, LastPoint(wall));
    }
    RebuildRooms(doc->activeLayer);
    BuildRoomRoofsAllFloors();
    if (wall) {
        RefreshObject3D(wall);
    }
}

} // namespace

void CurvedWallTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    if (phase == kToolPress) {
        TakePressedWallPoint();
    }
    const float current[3] = {x, height, y};
    const Diameter d = DiameterOf(g_ToolTrack.pressPoint, current);
    DrawDiameterFeedback(d);
    float chord = 0.0f;
    ShowAngleReadout(VectorAngleAndLength(d.a[0], d.a[2], d.b[0], d.b[2], &chord) * kDegreesPerRadianF);
    if (phase != kToolRelease) {
        return;
    }
    ShowAngleReadout(kNoReadoutAngle);
    FinishCurvedWall(windowX, windowY, d);
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
    RedrawDesignViews();
}
