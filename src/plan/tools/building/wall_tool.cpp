// The Wall tool's phases: the press picks where the wall starts, the drag shows its band, the
// release carries out what the press and the release picked.
#include "plan/tools/building/wall_tool.h"

#include <cmath>
#include <initializer_list>

#include "building/walls/wall_attachments.h"
#include "building/walls/wall_crossings.h"
#include "building/walls/wall_dimensions.h"
#include "building/walls/wall_joins.h"
#include "building/walls/wall_points.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/dialogs/segment_length_dialogs.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/building/wall_tool_decisions.h"
#include "plan/tools/building/wall_tool_feedback.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

constexpr float kOffView = 30000.0f;

// What one drag of the tool keeps from its press to its release.
struct WallToolDrag {
    WallDragPicks picks;
    float pressPoint[3];
    int32_t pressWindow[2];
    float thickness;    // the band's thickness in display units
    bool onFace;        // the press was on a wall's side
    float segmentAngle; // that side's direction
    float guides[4][2]; // P1, P1', P2, P2'
    float* crossings[2];
    int32_t crossingCount[2];
    HCURSOR savedCursor;
};

WallToolDrag g_drag = {};

WallPick PickOf(const HitRecord& hit) {
    return {hit.hit, hit.onPoint, hit.onSegment, hit.object, hit.point, hit.nextPoint};
}

float DisplayThickness(float inches, const DesignSettings* settings) {
    return PlanUnitsToDisplay(inches, settings, false);
}

void FreeCrossings() {
    for (int i = 0; i < 2; i++) {
        FreeWallCrossings(g_drag.crossings[i]);
        g_drag.crossings[i] = nullptr;
        g_drag.crossingCount[i] = 0;
    }
}

// The start of the segment: on the pressed wall's face on the cursor's side, else the press point.
void StartPoint(const float* current, float* start) {
    start[0] = g_drag.pressPoint[0];
    start[1] = g_drag.pressPoint[1];
    start[2] = g_drag.pressPoint[2];
    if (!g_drag.picks.startSegmentWall) {
        return;
    }
    const float cursor[2] = {current[0], current[2]};
    float s[2], foot[2];
    WallStartOnFace(g_drag.picks.startSegment[0], g_drag.picks.startSegment[1], cursor, g_drag.thickness, s,
                    foot);
    start[0] = s[0];
    start[2] = s[1];
    WallStartGuides(foot, g_drag.segmentAngle, g_drag.guides[0], g_drag.guides[1], g_drag.guides[2],
                    g_drag.guides[3]);
}

bool OnView(const float* p) {
    return std::fabs(p[0]) < kOffView && std::fabs(p[1]) < kOffView;
}

void DrawFeedback(const float* start, const float* current) {
    HWND view = PlanViewWindow();
    RestoreFeedbackBuffer();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    if (g_drag.onFace) {
        // The distances along the pressed wall to the nearest walls crossing it, on the cursor's side.
        const float cursor[2] = {current[0], current[2]};
        const float* p1 = g_drag.guides[0];
        const float* p2 = g_drag.guides[2];
        const bool second =
            Distance2D(cursor[0], cursor[1], p2[0], p2[1]) <= Distance2D(cursor[0], cursor[1], p1[0], p1[1]);
        const int line = second ? 1 : 0;
        const float* from = g_drag.guides[second ? 2 : 0];
        const float* towards = g_drag.guides[second ? 3 : 1];
        float ahead[2], behind[2];
        NearestCrossings(g_drag.crossings[line], g_drag.crossingCount[line], from, towards, ahead, behind);
        for (const float* end : {ahead, behind}) {
            if (OnView(end)) {
                DrawDimensionLine(dc, from, end, from, end, 0, 0.0f, 1, 0, 0.0f, 0, nullptr, 0, 1);
            }
        }
    }
    const int16_t side = g_drag.picks.joinStart ? g_drag.picks.joinStart->SegmentOption2 : 0;
    DrawWallToolPreview(dc, start[0], start[1], start[2], current[0], current[1], current[2],
                        g_drag.thickness, side);
    ReleasePlanDC(view, dc);
    FlushPlanBackBuffer();
}

void Press(float* current, int32_t windowX, int32_t windowY, const DesignSettings* settings) {
    FreeCrossings();
    g_drag = {};
    g_drag.savedCursor = SetCursor(LoadCursor(nullptr, IDC_CROSS));
    g_drag.thickness = DisplayThickness(settings->WallThickness, settings);
    g_drag.pressWindow[0] = windowX;
    g_drag.pressWindow[1] = windowY;
    for (int i = 0; i < 3; i++) {
        g_drag.pressPoint[i] = current[i];
    }
    g_drag.onFace = ChooseWallPressPicks(PickOf(g_PressHit), &g_drag.picks, g_drag.pressPoint);
    if (!g_drag.onFace) {
        return;
    }
    const PathPoint* a = g_drag.picks.startSegment[0];
    const PathPoint* b = g_drag.picks.startSegment[1];
    g_drag.thickness = DisplayThickness(g_drag.picks.startSegmentWall->LineWidth, settings);
    float length;
    g_drag.segmentAngle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    float start[3];
    StartPoint(g_drag.pressPoint, start);
    for (int i = 0; i < 2; i++) {
        const float* p = g_drag.guides[2 * i];
        const float* q = g_drag.guides[2 * i + 1];
        g_drag.crossings[i] = CollectWallCrossings(p, q, nullptr, nullptr, &g_drag.crossingCount[i]);
    }
}

// A point added at `at` to the wall at its free end `end`, taking the end's attributes.
PathPoint* ExtendAt(PlanObject* wall, PathPoint* end, const float* at, float height,
                    const DesignSettings* settings) {
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, at[0], height, at[2], nullptr, nullptr, wall);
    if (!p) {
        return nullptr;
    }
    CopyJoinedPointAttributes(p, end);
    ApplyNewWallPointDefaults(p, end->SegmentOption2 ? 0 : 1, settings);
    if (end == wall->FirstPoint) {
        InsertPathPointAfter(p, wall, nullptr);
    } else {
        AppendPathPoint(p, wall);
    }
    return p;
}

PlanObject* NewWall(const float* start, const float* end, int16_t tool, const DesignSettings* settings,
                    Layer* layer) {
    const float positions[6] = {start[0], start[1], start[2], end[0], start[1], end[2]};
    const float straight[6] = {};
    PlanObject* wall =
        CreatePolylineObject(positions, nullptr, straight, straight, nullptr, nullptr, 2, layer, 1);
    if (!wall) {
        return nullptr;
    }
    ApplyNewWallFields(wall, tool, settings);
    int16_t flipped = 0;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next, flipped ^= 1) {
        ApplyNewWallPointDefaults(p, flipped, settings);
    }
    RegenerateWall(wall);
    return wall;
}

bool AsksForLength(int16_t tool) {
    return tool == kWallToolCustomLength || tool == kInteriorWallToolCustomLength;
}

// The release proper: the wall made or changed, regenerated and fitted, or null when nothing was.
PlanObject* Release(float* current, int32_t windowX, int32_t windowY, const DesignSettings* settings,
                    Layer* layer) {
    ChooseWallReleasePicks(PickOf(g_PressHit), &g_drag.picks, current);
    float start[3];
    StartPoint(current, start);
    const int32_t releaseWindow[2] = {windowX, windowY};
    const WallDragCase dragCase =
        ChooseWallDragCase(g_drag.picks, IsWallDragLongEnough(g_drag.pressWindow, releaseWindow));
    const int16_t tool = g_App.currentToolId;
    // The join end lines up with the drag unless Shift is held or the release snapped to something.
    const bool align = !(g_ToolModifiers & kShiftModifier) && !g_SnapHit.hit;
    float dragLength;
    const float dragAngle = VectorAngleAndLength(start[0], start[2], current[0], current[2], &dragLength);
    const float start2[2] = {start[0], start[2]};
    const float release2[2] = {current[0], current[2]};
    PathPoint* const joinEnd = g_drag.picks.joinEnd;
    if (align && joinEnd) {
        AlignJoinEnd(dragCase, joinEnd, start2, dragAngle, release2);
    }
    PlanObject* result = nullptr;
    PathPoint* fixedPoint = nullptr;
    PathPoint* newPoint = nullptr;
    bool snapNewWall = false;
    switch (dragCase) {
    case WallDragCase::TooShort:
    case WallDragCase::Nothing:
        break;
    case WallDragCase::WallToWall:
    case WallDragCase::NewWall: {
        float end[3] = {current[0], current[1], current[2]};
        if (dragCase == WallDragCase::WallToWall) {
            float face[2];
            // A drag along the wall it ends on never meets it: the wall then ends where released.
            if (WallEndOnNearFace(start2, release2, g_drag.picks.endSegment[0], g_drag.picks.endSegment[1],
                                  DisplayThickness(g_drag.picks.endSegmentWall->LineWidth, settings), face)) {
                end[0] = face[0];
                end[2] = face[1];
            }
        }
        result = NewWall(start, end, tool, settings, layer);
        if (result) {
            fixedPoint = result->FirstPoint;
            newPoint = LastPathPoint(result);
            snapNewWall = true;
            if (HWND view = PlanViewWindow()) {
                InvalidateRect(view, nullptr, FALSE);
            }
            if (g_drag.onFace) {
                // Started on the face of a wall's end: the two walls become one.
                result = JoinCurvedWallEnd(result, result->FirstPoint);
                snapNewWall = result && result->PointCount == 2;
                fixedPoint = newPoint = nullptr;
            }
        }
        break;
    }
    case WallDragCase::Close:
        result = g_drag.picks.joinStartWall;
        result->Closed = 1;
        break;
    case WallDragCase::JoinEndBeforeStart:
    case WallDragCase::JoinStartBeforeEnd:
    case WallDragCase::JoinFirstPoints:
    case WallDragCase::JoinLastPoints:
        result = ConnectWallEnds(g_drag.picks.joinStartWall, g_drag.picks.joinStart, g_drag.picks.joinEndWall,
                                 joinEnd);
        break;
    case WallDragCase::ExtendStartWall:
        result = g_drag.picks.joinStartWall;
        fixedPoint = g_drag.picks.joinStart;
        newPoint = ExtendAt(result, fixedPoint, current, g_drag.pressPoint[1], settings);
        if (newPoint) {
            SnapWallEndToWall(fixedPoint, newPoint, layer);
        }
        break;
    case WallDragCase::ExtendEndWall:
        result = g_drag.picks.joinEndWall;
        fixedPoint = joinEnd;
        newPoint = ExtendAt(result, joinEnd, start, g_drag.pressPoint[1], settings);
        if (newPoint) {
            SnapWallEndToWall(joinEnd, newPoint, layer);
        }
        break;
    }
    if (!result) {
        return nullptr;
    }
    if (snapNewWall && result->FirstPoint && result->FirstPoint->Next) {
        SnapWallEndToWall(result->FirstPoint, result->FirstPoint->Next, layer);
    }
    RegenerateWall(result);
    FitWallAttachments(result);
    if (AsksForLength(tool) && fixedPoint && newPoint) {
        // Behind the dialog the plan shows the segment measured, and the user may move over it.
        EndWallFitBatch();
        const INT_PTR answer =
            ShowCustomWallLengthDialog(fixedPoint, newPoint, const_cast<DesignSettings*>(settings));
        BeginWallFitBatch();
        if (answer == 1) {
            RegenerateWall(result);
            FitWallAttachments(result);
        }
    }
    MergeCollinearWallPoints(result);
    RebuildRooms(layer);
    BuildRoomRoofsAllFloors();
    SetObjectSelected(result, kDeselectObjects, 0);
    // The drag loop paints the views as soon as the release returns; a paint here would be a
    // second one of the whole plan.
    if (HWND view = PlanViewWindow()) {
        InvalidateRect(view, nullptr, FALSE);
    }
    return result;
}

} // namespace

void WallTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* settings = CurrentDesignSettings();
    Layer* layer = doc ? doc->activeLayer : nullptr;
    if (!settings || !layer) {
        return;
    }
    float current[3] = {x, height, y};
    if (phase == kToolPress) {
        ShowAngleReadout(kNoReadoutAngle);
        Press(current, windowX, windowY, settings);
    }
    float start[3];
    StartPoint(current, start);
    if (phase != kToolRelease) {
        DrawFeedback(start, current);
        if (phase == kToolDrag) {
            // The direction the new segment runs in, as the band shows it.
            float length = 0.0f;
            ShowAngleReadout(VectorAngleAndLength(start[0], start[2], current[0], current[2], &length) *
                             kDegreesPerRadianF);
        }
        return;
    }
    // The wall is regenerated and fitted more than once and the rooms rebuilt: the floor's wall
    // dimensions are measured, and its snap squares walked, once at the end.
    BeginWallFitBatch();
    const PlanObject* result = Release(current, windowX, windowY, settings, layer);
    FreeCrossings();
    if (!result) {
        // Nothing was fitted, so the batch measures nothing; the floor is measured all the same.
        FitWallDimensionsOnLayer(layer);
    }
    EndWallFitBatch();
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
    if (g_drag.savedCursor) {
        SetCursor(g_drag.savedCursor);
    }
    ShowAngleReadout(kNoReadoutAngle);
    g_drag = {};
}
