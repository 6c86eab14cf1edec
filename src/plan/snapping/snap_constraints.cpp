// Grid rounding, angle steps, the drawing-area clamp and the wall point and segment drags of
// cursor snapping.
#include "plan/snapping/snap_constraints.h"

#include <cmath>
#include <cstdlib>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/selection/hit_testing.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/tool_feedback.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"

CursorSnapState g_CursorSnap = {{kUnsetPreviewValue, kUnsetPreviewValue, kUnsetPreviewValue, kUnsetPreviewValue},
                                {kUnsetPreviewValue, kUnsetPreviewValue, kUnsetPreviewValue, kUnsetPreviewValue},
                                0.0f,
                                0.0f,
                                0};
WorkAreaBoundary g_WorkAreaBoundary = {{0.0f, 0.0f, 0.0f}, 0, 0, 0};

namespace {

// Objects under the cursor that switch the object snap off: openings, wall symbols, pitch marks,
// skylights and the free-standing symbols.
const IdRange kSnapBlockingKinds[] = {{16, 17}, {56, 56}, {58, 58}, {68, 69}, {71, 72}, {98, 98}, {110, 110},
                                      {118, 123}, {157, 157}, {160, 160}, {229, 247}};
// Objects under the cursor that the object snap looks through: plants, texts, labels, piers,
// symbols and cabinets.
const IdRange kSnapTransparentKinds[] = {{28, 28}, {79, 82}, {88, 88}, {115, 115}, {144, 152},
                                         {211, 211}, {213, 213}, {222, 222}};

constexpr double kTwoPi = 6.283185307179586;
// Coordinates beyond this are the "no crossing" answer of the line intersection.
constexpr float kFarCoordinate = 30000.0f;
// A dragged segment's new end must stay this far from the neighbour it turns about, and the two
// new ends this far from each other, or the last good preview stays.
constexpr float kLeastNeighbourDistance = 23.5f;
constexpr float kLeastSegmentLength = 47.5f;
// Two directions closer than this (degrees) count as one line.
constexpr float kCollinearDegrees = 5.0f;
constexpr float kUnsetPreviewLimit = -999990.0f;

bool ShiftHeld() {
    return (g_ToolModifiers & kShiftModifier) != 0;
}

bool CtrlHeld() {
    return (g_ToolModifiers & kCtrlModifier) != 0;
}

// The move cursor for the Select tool while no angle rules the point.
void ResetAngleCursor() {
    SetResizeCursorByAngle(0.0f, true);
}

// A length floored to whole steps of the snap grid, when the design snaps to it. The length is
// first made a whole number; 32 bits keep drags far from the origin from wrapping.
double FloorToGridSteps(double length, const DesignSettings* settings) {
    if (!settings || !settings->SnapToGrid || settings->SnapGridX == 0.0f) {
        return length;
    }
    const double step = PlanUnitsToDisplay(settings->SnapGridX, settings, false);
    if (step == 0.0) {
        return length;
    }
    const double whole = (double)(int32_t)length;
    return std::floor(whole / step) * step;
}

// The angle step shared by the three forms: `stepDegrees` of turn, 360 wrapping to 0.
void StepAngle(float anchorX, float anchorY, float* x, float* y, uint8_t cursor, double stepDegrees) {
    const DesignSettings* settings = CurrentDesignSettings();
    const double dx = (double)*x - anchorX;
    const double dy = (double)*y - anchorY;
    double length = std::sqrt(dx * dx + dy * dy);
    double angle = 0.0;
    if (length != 0.0) {
        if (CtrlHeld()) {
            angle = g_CursorSnap.lockedAngle;
        } else {
            angle = std::acos(dx / length);
            // The plan's y grows downward: a point below the anchor lies past half a turn.
            if (*y > anchorY) {
                angle = kTwoPi - angle;
            }
        }
    }
    const double steps = std::round(angle * kDegreesPerRadian / stepDegrees);
    double degrees = steps * stepDegrees;
    if (degrees >= 360.0) {
        degrees = 0.0;
    }
    angle = degrees * kRadiansPerDegree;
    g_CursorSnap.lockedAngle = (float)angle;
    length = FloorToGridSteps(length, settings);
    *x = (float)(anchorX + std::cos(angle) * length);
    *y = (float)(anchorY - std::sin(angle) * length);
    if (cursor) {
        SetResizeCursorByAngle((float)angle, false);
    }
}

// No step: the point is only rounded to the grid and the locked direction forgotten.
void NoStep(float* x, float* y, uint8_t cursor) {
    float height = 0.0f;
    RoundToGrid(CurrentDesignSettings(), x, &height, y);
    g_CursorSnap.lockedAngle = 0.0f;
    if (cursor) {
        ResetAngleCursor();
    }
}

// Holds one coordinate on the anchor's side of the boundary. The comparison is made on whole
// numbers, as the drawing area is.
float HoldOnAnchorSide(float anchor, float boundary, float value) {
    const int32_t a = (int32_t)anchor;
    const int32_t b = (int32_t)boundary;
    const int32_t v = (int32_t)value;
    if ((a >= b && v < b) || (a <= b && v > b)) {
        return boundary;
    }
    return value;
}

float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

bool IsStraightPoint(const PathPoint* p) {
    for (int i = 0; i < 3; ++i) {
        if (p->ControlA[i] != 0.0f || p->ControlB[i] != 0.0f) {
            return false;
        }
    }
    return true;
}

// The point before p on the object's outline, the last point for the first of a closed outline.
PathPoint* PointBefore(const PlanObject* obj, PathPoint* p) {
    if (p->Prev) {
        return p->Prev;
    }
    return obj->Closed ? LastPathPoint(obj) : nullptr;
}

PathPoint* PointAfter(const PlanObject* obj, PathPoint* p) {
    if (p->Next) {
        return p->Next;
    }
    return obj->Closed ? obj->FirstPoint : nullptr;
}

// The direction from a to b in degrees folded into (-180, 180].
double FoldedDegrees(float ax, float ay, float bx, float by) {
    float length = 0.0f;
    double degrees = VectorAngleAndLength(ax, ay, bx, by, &length) * kDegreesPerRadian;
    if (degrees > 180.0) {
        degrees -= 360.0;
    }
    return degrees;
}

bool IsFarPoint(float x, float y) {
    return std::fabs(x) > kFarCoordinate || std::fabs(y) > kFarCoordinate;
}

// A dragged wall point V (grab offset G = anchor - V) with straight neighbours X and Y: V slides on
// the wall whose perpendicular foot lies farther from it, the other wall turns in angle steps
// about its far end. False when the walls give no crossing.
bool SlideBetweenNeighbours(const PathPoint* v, const PathPoint* xp, const PathPoint* yp, float anchorX,
                            float anchorY, float gx, float gy, float* x, float* y) {
    float f1x, f1y, f2x, f2y;
    PerpendicularFoot(xp->X, xp->Y, v->X, v->Y, *x, *y, &f1x, &f1y);
    PerpendicularFoot(yp->X, yp->Y, v->X, v->Y, *x, *y, &f2x, &f2y);
    const float l1 = Distance2D(v->X, v->Y, f1x, f1y);
    const float l2 = Distance2D(v->X, v->Y, f2x, f2y);
    // The wall that keeps V runs from `keep` through V; the other one turns about `turn`.
    const PathPoint* keep = l1 > l2 ? xp : yp;
    const PathPoint* turn = l1 > l2 ? yp : xp;
    const float fx = l1 > l2 ? f1x : f2x;
    const float fy = l1 > l2 ? f1y : f2y;
    float px = anchorX + (fx - v->X);
    float py = anchorY + (fy - v->Y);
    g_AngleAnchor[0] = keep->X;
    g_AngleAnchor[2] = keep->Y;
    AngleStepFromAnchor(turn->X, turn->Y, &px, &py, 0, 0);
    float ix, iy;
    IntersectLines(turn->X, turn->Y, px, py, keep->X, keep->Y, v->X, v->Y, &ix, &iy);
    if (IsFarPoint(ix, iy)) {
        return false;
    }
    *x = ix + gx;
    *y = iy + gy;
    float length = 0.0f;
    SetResizeCursorByAngle(VectorAngleAndLength(v->X, v->Y, fx, fy, &length), false);
    return true;
}

void DragWallPoint(HitRecord* pick, float anchorX, float anchorY, float* x, float* y) {
    const PlanObject* obj = pick->object;
    PathPoint* v = pick->point;
    const float gx = anchorX - v->X;
    const float gy = anchorY - v->Y;
    if (ShiftHeld()) {
        float height = 0.0f;
        RoundToGrid(CurrentDesignSettings(), x, &height, y);
        *x += gx;
        *y += gy;
        ResetAngleCursor();
        return;
    }
    PathPoint* before = PointBefore(obj, v);
    PathPoint* after = PointAfter(obj, v);
    if (before == v) {
        before = nullptr;
    }
    if (after == v) {
        after = nullptr;
    }
    const bool straight =
        IsStraightPoint(v) && (!before || IsStraightPoint(before)) && (!after || IsStraightPoint(after));
    if (straight) {
        if (before && after) {
            const float savedX = *x, savedY = *y;
            if (SlideBetweenNeighbours(v, before, after, anchorX, anchorY, gx, gy, x, y)) {
                return;
            }
            *x = savedX;
            *y = savedY;
        } else if (before || after) {
            const PathPoint* n = before ? before : after;
            g_AngleAnchor[0] = n->X;
            g_AngleAnchor[2] = n->Y;
            AngleStepFromAnchor(n->X, n->Y, x, y, 0, 1);
            *x += gx;
            *y += gy;
            return;
        } else {
            *x += gx;
            *y += gy;
            return;
        }
    }
    float height = 0.0f;
    RoundToGrid(CurrentDesignSettings(), x, &height, y);
    *x += gx;
    *y += gy;
    ResetAngleCursor();
}

void SetSegmentEnds(float x1, float y1, float x2, float y2) {
    float* ends = g_CursorSnap.segmentEnds;
    ends[0] = x1;
    ends[1] = y1;
    ends[2] = x2;
    ends[3] = y2;
}

// The last good preview stays; without one the segment shows where it is.
void FallBackToPreviousEnds(const PathPoint* v, const PathPoint* z) {
    const float* previous = g_CursorSnap.previousSegmentEnds;
    if (previous[0] >= kUnsetPreviewLimit && previous[1] >= kUnsetPreviewLimit &&
        previous[2] >= kUnsetPreviewLimit && previous[3] >= kUnsetPreviewLimit) {
        SetSegmentEnds(previous[0], previous[1], previous[2], previous[3]);
        return;
    }
    SetSegmentEnds(v->X, v->Y, z->X, z->Y);
    for (int i = 0; i < 4; ++i) {
        g_CursorSnap.previousSegmentEnds[i] = g_CursorSnap.segmentEnds[i];
    }
}

enum class EndResult { Placed, FallBack, Far };

// One new end of a segment moved across itself: it stays on the line from the neighbour n through
// the old end `end` (the other old end being `other`), unless the three lie on one line.
EndResult PlaceSegmentEnd(const PathPoint* n, const PathPoint* end, const PathPoint* other, float movedX,
                          float movedY, float otherMovedX, float otherMovedY, float* outX, float* outY) {
    if (!n) {
        *outX = movedX;
        *outY = movedY;
        return EndResult::Placed;
    }
    const double towardNeighbour = FoldedDegrees(other->X, other->Y, n->X, n->Y);
    const double towardEnd = FoldedDegrees(other->X, other->Y, end->X, end->Y);
    if (std::fabs(towardNeighbour - towardEnd) < kCollinearDegrees) {
        *outX = movedX;
        *outY = movedY;
        return EndResult::Placed;
    }
    float ix, iy;
    IntersectLines(n->X, n->Y, end->X, end->Y, movedX, movedY, otherMovedX, otherMovedY, &ix, &iy);
    if (IsFarPoint(ix, iy)) {
        return EndResult::Far;
    }
    if (Distance2D(ix, iy, n->X, n->Y) < kLeastNeighbourDistance) {
        return EndResult::FallBack;
    }
    *outX = ix;
    *outY = iy;
    return EndResult::Placed;
}

void DragWallSegment(HitRecord* pick, float anchorX, float anchorY, float* x, float* y) {
    const PlanObject* obj = pick->object;
    PathPoint* v = pick->point;
    PathPoint* z = pick->nextPoint;
    const DesignSettings* settings = CurrentDesignSettings();
    const bool manyPoints = obj->PointCount > 2;
    if (manyPoints && (*x != anchorX || *y != anchorY)) {
        float height = 0.0f;
        RoundToGrid(settings, x, &height, y);
    }
    if (ShiftHeld()) {
        const float dx = *x - anchorX, dy = *y - anchorY;
        SetSegmentEnds(v->X + dx, v->Y + dy, z->X + dx, z->Y + dy);
        ResetAngleCursor();
        return;
    }
    float fx, fy;
    PerpendicularFoot(v->X, v->Y, z->X, z->Y, *x, *y, &fx, &fy);
    if (!manyPoints) {
        // A two-point object moves square to itself by the cursor's distance from its line.
        float length = 0.0f;
        const float angle = VectorAngleAndLength(fx, fy, *x, *y, &length);
        const double stepped = FloorToGridSteps(length, settings);
        float dx, dy;
        PolarOffset(angle, (float)stepped, &dx, &dy);
        SetSegmentEnds(v->X + dx, v->Y + dy, z->X + dx, z->Y + dy);
        *x = anchorX + (*x - fx);
        *y = anchorY + (*y - fy);
        SetResizeCursorByAngle(angle, false);
        return;
    }
    PathPoint* before = PointBefore(obj, v);
    PathPoint* after = PointAfter(obj, z);
    if (before == v || before == z) {
        before = nullptr;
    }
    if (after == v || after == z) {
        after = nullptr;
    }
    if (!before && !after) {
        *x = anchorX + (*x - fx);
        *y = anchorY + (*y - fy);
        ResetAngleCursor();
        return;
    }
    const float dx = *x - fx, dy = *y - fy;
    const float v2x = v->X + dx, v2y = v->Y + dy;
    const float z2x = z->X + dx, z2y = z->Y + dy;
    float ends[4];
    EndResult first = PlaceSegmentEnd(before, v, z, v2x, v2y, z2x, z2y, &ends[0], &ends[1]);
    EndResult second = first == EndResult::Placed
                           ? PlaceSegmentEnd(after, z, v, z2x, z2y, v2x, v2y, &ends[2], &ends[3])
                           : first;
    if (first == EndResult::Far || second == EndResult::Far) {
        SetSegmentEnds(*x, *y, *x + (z->X - v->X), *y + (z->Y - v->Y));
        ResetAngleCursor();
        return;
    }
    float length = 0.0f;
    double degrees = VectorAngleAndLength(v->X, v->Y, z->X, z->Y, &length) * kDegreesPerRadian + 90.0;
    if (degrees >= 360.0) {
        degrees -= 360.0;
    }
    SetResizeCursorByAngle((float)(degrees * kRadiansPerDegree), false);
    if (first == EndResult::Placed && second == EndResult::Placed &&
        Distance2D(ends[0], ends[1], ends[2], ends[3]) >= kLeastSegmentLength) {
        SetSegmentEnds(ends[0], ends[1], ends[2], ends[3]);
        return;
    }
    FallBackToPreviousEnds(v, z);
}

} // namespace

bool RoundXYToGridSpacing(const DesignSettings* settings, float x, float y, float* out) {
    if (!settings || !out) {
        return false;
    }
    const float sx = PlanUnitsToDisplay(settings->SnapGridX, settings, false);
    const float sy = PlanUnitsToDisplay(settings->SnapGridZ, settings, false);
    if (sx == 0.0f || sy == 0.0f) {
        return false;
    }
    out[0] = std::floor(x / sx + 0.5f) * sx;
    out[1] = std::floor(y / sy + 0.5f) * sy;
    return true;
}

void AngleStepFromAnchor(float anchorX, float anchorY, float* x, float* y, uint8_t force, uint8_t cursor) {
    if (!x || !y) {
        return;
    }
    if (!g_App.toolDragging || (ShiftHeld() && !force)) {
        NoStep(x, y, cursor);
        return;
    }
    StepAngle(anchorX, anchorY, x, y, cursor, 5.0);
}

void AngleStepInEntryLoop(float anchorX, float anchorY, float* x, float* y, uint8_t force, uint8_t cursor) {
    if (!x || !y) {
        return;
    }
    if (!g_App.toolDragging || !g_CursorSnap.entryLoopAngleSnap || (ShiftHeld() && !force)) {
        NoStep(x, y, cursor);
        return;
    }
    StepAngle(anchorX, anchorY, x, y, cursor, 5.0);
}

void AngleStepWithShift(float anchorX, float anchorY, float* x, float* y, uint8_t force, uint8_t cursor,
                        float stepDegrees) {
    if (!x || !y) {
        return;
    }
    if (!g_App.toolDragging || (!ShiftHeld() && !force) || stepDegrees <= 0.0f) {
        NoStep(x, y, cursor);
        return;
    }
    StepAngle(anchorX, anchorY, x, y, cursor, stepDegrees);
}

void ClampToWorkArea(const float* anchor, float* point) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!s || !anchor || !point) {
        return;
    }
    const WorkAreaBoundary& b = g_WorkAreaBoundary;
    switch (s->ViewPlane) {
    case 2: {
        // Contours may reach past the drawing area: the terrain extends beyond the lot.
        const float f = g_App.currentToolId == kTopographyTool ? 2.0f : 1.0f;
        point[0] = Clamp(point[0], s->BoundsMinX * f, s->BoundsMaxX * f);
        point[2] = Clamp(point[2], s->BoundsMinZ * f, s->BoundsMaxZ * f);
        if (b.xOn) {
            point[0] = HoldOnAnchorSide(anchor[0], b.point[0], point[0]);
        }
        if (b.yOn) {
            point[2] = HoldOnAnchorSide(anchor[2], b.point[2], point[2]);
        }
        break;
    }
    case 1:
        point[0] = Clamp(point[0], s->BoundsMinX, s->BoundsMaxX);
        if (point[1] < s->BoundsMinZ) {
            point[1] = s->BoundsMinZ;
        }
        if (b.xOn) {
            point[0] = HoldOnAnchorSide(anchor[0], b.point[0], point[0]);
        }
        if (b.heightOn) {
            point[1] = HoldOnAnchorSide(anchor[1], b.point[1], point[1]);
        }
        break;
    case 3:
        point[2] = Clamp(point[2], s->BoundsMinZ, s->BoundsMaxZ);
        if (point[1] < s->BoundsMinZ) {
            point[1] = s->BoundsMinZ;
        }
        if (b.yOn) {
            point[2] = HoldOnAnchorSide(anchor[2], b.point[2], point[2]);
        }
        if (b.heightOn) {
            point[1] = HoldOnAnchorSide(anchor[1], b.point[1], point[1]);
        }
        break;
    default:
        break;
    }
}

void FindSnapPoint(HitRecord* pick, float anchorX, float anchorY, float* x, float* y) {
    if (!pick || !x || !y || (anchorX == kUnsetPreviewValue && anchorY == kUnsetPreviewValue) ||
        !g_App.toolDragging || !pick->object || !pick->point) {
        return;
    }
    if (pick->onPoint) {
        DragWallPoint(pick, anchorX, anchorY, x, y);
    } else if (pick->onSegment && pick->nextPoint) {
        DragWallSegment(pick, anchorX, anchorY, x, y);
    }
}

void ObjectSnapAtPoint(int32_t windowX, int32_t windowY, float* x, float* height, float* y, uint8_t interactive,
                       HitRecord* pick, uint8_t unscale) {
    (void)unscale;
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !x || !height || !y) {
        return;
    }
    const int16_t tool = g_App.currentToolId;
    if (!interactive || g_App.snapMode == -1 || tool == kNoTool) {
        return;
    }
    HitRecord kept = {};
    HitRecord fresh = {};
    if (pick) {
        kept = *pick;
    }
    HitRecord* record = pick ? pick : &fresh;
    ClearHitRecord(record);
    record->cursorX = windowX;
    record->cursorY = windowY;
    const bool wallTarget =
        ToolInSet(tool, kSnapsToWallsSet) ||
        ((tool == kDeckWallTraceTool || tool == kCustomDeckWallTraceTool) && g_ToolPress.deckTraceActive);
    static const int16_t kWalls[] = {ObjectKind::Wall};
    bool hit = wallTarget ? HitTestFloors(doc->activeLayer, record, 0, kWalls, 1)
                          : HitTestFloors(doc->firstLayer, record, 0, nullptr, 0);
    // The second object under the cursor, for the intersection of two segments.
    g_HitCycleIndex = 2;
    ClearHitRecord(&g_SecondHit);
    g_SecondHit.cursorX = windowX;
    g_SecondHit.cursorY = windowY;
    g_SecondHit.hit = HitTestFloors(doc->firstLayer, &g_SecondHit, 0, nullptr, 0) ? 1 : 0;
    g_HitCycleIndex = 1;
    record->hit = hit ? 1 : 0;
    bool stageOff = false;
    if (hit && record->object) {
        const int16_t kind = record->object->Kind;
        if (InIdRanges(kind, kSnapBlockingKinds)) {
            stageOff = true;
        } else if (InIdRanges(kind, kSnapTransparentKinds) || AddonGroupId(record->object) != 0) {
            hit = false;
        }
    }
    if (!stageOff) {
        if (hit) {
            SnapAtHit(record, windowX, windowY, g_App.snapMode, doc->firstLayer, x, y);
        } else if (!wallTarget && (g_App.toolDragging || tool != kSelectObjectsTool)) {
            SnapToNearbyObjectCentre(windowX, windowY, x, y);
        }
    }
    if (pick) {
        *pick = kept;
    }
}

void PlaneCursorToWorld(int32_t windowX, int32_t windowY, float* x, float* height, float* y, uint8_t interactive,
                        HitRecord* pick, uint8_t unscale) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !x || !height || !y) {
        return;
    }
    const ViewProjection& v = g_ViewProjection;
    float p[3] = {(float)windowX, (float)windowY, 0.0f};
    if (pick && pick->object) {
        // The depth of the plane through the picked spot, across the view's plane.
        const int across = settings->ViewPlane == 1 ? 2 : (settings->ViewPlane == 3 ? 0 : 1);
        p[2] = PlaneDepthAtViewPoint(p[0], p[1], pick->hitPosition[across]);
    } else {
        p[2] = PlaneSolveZ(p[0], p[1], v.WorkingPlane[0], v.WorkingPlane[1], v.WorkingPlane[2], v.WorkingPlane[3]);
    }
    if (v.Perspective) {
        PerspectiveScale(&p[0], &p[1], &p[2], v.EyeDistance, 0.0f, 0.0f, 0.0f);
    }
    ViewToWorld(&p[0], &p[1], &p[2], v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY);
    if (unscale) {
        for (float& c : p) {
            c = UnscaleFloatByPrintScale(c);
        }
    }
    const int16_t tool = g_App.currentToolId;
    if (interactive && tool != kTextTool && tool != kMultiLineTextTool) {
        RoundToGrid(settings, &p[0], &p[1], &p[2]);
    }
    *x = p[0];
    *height = p[1];
    *y = p[2];
}
