// The wall tool's decisions: which wall ends and segments a drag picked, what it makes of them,
// and where its new segment starts and ends.
#include "plan/tools/building/wall_tool_decisions.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

constexpr float kLeastDragDistance = 20.0f;
// A crossing at or beyond this on either axis counts as none, so lines that are nearly parallel
// and meet very far out are handled like parallel ones.
constexpr float kNoCrossing = 30000.0f;
constexpr float kGuideAcross = 50.0f;
constexpr float kGuideAlong = 100.0f;

// Ends are matched by pointer, not by position: a different point lying at the same place does not
// count. A closed wall has no free ends, although it still has a first and a last point.
bool IsFreeEnd(const PlanObject* wall, const PathPoint* p) {
    return wall && p && !wall->Closed && (p == wall->FirstPoint || p == LastPathPoint(wall));
}

bool IsWallPick(const WallPick& pick) {
    return pick.hit && pick.object && pick.object->Kind == ObjectKind::Wall;
}

void TakePosition(const PathPoint* p, float* point) {
    point[0] = p->X;
    point[1] = p->Height;
    point[2] = p->Y;
}

// The neighbour the alignment of each case lines the join end up with, and whether it falls back
// to copying a coordinate when there is none or when the lines are parallel.
struct AlignRule {
    bool next;             // the next point first
    bool orOther;          // else the other neighbour
    // Both fallback flags only allow the copy; CopyCoordinate still declines when the drag has
    // neither the same x nor the same y at both ends.
    bool fallbackMissing;
    bool fallbackParallel;
};

bool RuleOf(WallDragCase c, AlignRule* rule) {
    switch (c) {
    // Values follow the field order next, orOther, fallbackMissing, fallbackParallel. Closing can
    // end on either end of the wall, so both neighbours are allowed: a first point uses its next
    // point, a last point has none and uses the previous one.
    case WallDragCase::Close: *rule = {true, true, false, false}; return true;
    // In the four joins the case already fixes which end the join end is, so one direction is
    // enough: a last point looks back, a first point looks forward.
    case WallDragCase::JoinEndBeforeStart: *rule = {false, false, false, true}; return true;
    case WallDragCase::JoinStartBeforeEnd: *rule = {true, false, true, true}; return true;
    case WallDragCase::JoinFirstPoints: *rule = {true, false, true, true}; return true;
    case WallDragCase::JoinLastPoints: *rule = {false, false, true, true}; return true;
    case WallDragCase::ExtendEndWall: *rule = {true, true, true, false}; return true;
    default: return false;
    }
}

// Exact comparison, x before y. With start (100, 50) and release (100, 300) the join end takes x =
// 100 and keeps its own y; with release (101, 300) nothing is copied and the result is false.
bool CopyCoordinate(PathPoint* joinEnd, const float* start, const float* release) {
    if (release[0] == start[0]) {
        joinEnd->X = start[0];
        return true;
    }
    if (release[1] == start[1]) {
        joinEnd->Y = start[1];
        return true;
    }
    return false;
}

} // namespace

// Only the fields of the pick that was made are written, so the caller must hand over cleared
// picks: ChooseWallDragCase reads every pointer that is not null as a pick.
bool ChooseWallPressPicks(const WallPick& press, WallDragPicks* picks, float* pressPoint) {
    if (!picks || !pressPoint || !IsWallPick(press)) {
        return false;
    }
    PlanObject* wall = press.object;
    // The point is tested before the segment, so a hit that carries both flags counts as a point.
    if (press.onPoint && press.point) {
        if (IsFreeEnd(wall, press.point)) {
            picks->joinStartWall = wall;
            picks->joinStart = press.point;
        }
        // Inner points of open walls and points of closed walls only lend their position.
        TakePosition(press.point, pressPoint);
        // False here does not mean that nothing was picked: a join start may have been set. It
        // only says that the drag does not start on a face.
        return false;
    }
    if (press.onSegment && press.point && press.nextPoint) {
        picks->startSegmentWall = wall;
        picks->startSegment[0] = press.point;
        picks->startSegment[1] = press.nextPoint;
        return true;
    }
    return false;
}

// Must run after ChooseWallPressPicks on the same picks, because the join start found there is
// compared with the point released on.
void ChooseWallReleasePicks(const WallPick& release, WallDragPicks* picks, float* releasePoint) {
    if (!picks || !releasePoint || !IsWallPick(release)) {
        return;
    }
    PlanObject* wall = release.object;
    if (release.onPoint && release.point) {
        // Without the comparison with the join start, a drag that comes back to its own end would
        // pick one point as both ends and look like a closing.
        if (!wall->Closed && IsFreeEnd(wall, release.point) && release.point != picks->joinStart) {
            picks->joinEndWall = wall;
            picks->joinEnd = release.point;
            TakePosition(release.point, releasePoint);
        }
        // Leaves even when the point was ignored, so it is not tried as a segment; the release
        // point keeps the caller's value and the drag is judged as if it ended in open space.
        return;
    }
    if (release.onSegment && release.point && release.nextPoint) {
        picks->endSegmentWall = wall;
        picks->endSegment[0] = release.point;
        picks->endSegment[1] = release.nextPoint;
    }
}

WallDragCase ChooseWallDragCase(const WallDragPicks& picks, bool apartEnough) {
    if (!apartEnough) {
        return WallDragCase::TooShort;
    }
    // Needs both segments. With only one of them the choice goes on to the joins: from a face to a
    // free end gives ExtendEndWall, from a face into open space gives NewWall.
    if (picks.startSegmentWall && picks.endSegmentWall) {
        return WallDragCase::WallToWall;
    }
    PlanObject* s = picks.joinStart ? picks.joinStartWall : nullptr;
    PlanObject* e = picks.joinEnd ? picks.joinEndWall : nullptr;
    if (s && e) {
        if (s == e) {
            // Two different free ends of one wall. Three points are the least that can close,
            // giving a triangle.
            return s->PointCount < 3 ? WallDragCase::Nothing : WallDragCase::Close;
        }
        // Which end was picked decides the order of the joined points. Last point to first point,
        // for example, gives JoinStartBeforeEnd; two ends of the same sort give JoinFirstPoints or
        // JoinLastPoints.
        const bool startFirst = picks.joinStart == s->FirstPoint;
        const bool endFirst = picks.joinEnd == e->FirstPoint;
        if (startFirst && !endFirst) {
            return WallDragCase::JoinEndBeforeStart;
        }
        if (!startFirst && endFirst) {
            return WallDragCase::JoinStartBeforeEnd;
        }
        return startFirst ? WallDragCase::JoinFirstPoints : WallDragCase::JoinLastPoints;
    }
    if (s) {
        return WallDragCase::ExtendStartWall;
    }
    if (e) {
        return WallDragCase::ExtendEndWall;
    }
    return WallDragCase::NewWall;
}

bool IsWallDragLongEnough(const int32_t* pressWindowPoint, const int32_t* releaseWindowPoint) {
    if (!pressWindowPoint || !releaseWindowPoint) {
        return false;
    }
    // The limit itself counts as a drag: from (100, 100) to (112, 116) is exactly 20.
    return Distance2D((float)pressWindowPoint[0], (float)pressWindowPoint[1], (float)releaseWindowPoint[0],
                      (float)releaseWindowPoint[1]) >= kLeastDragDistance;
}

bool AlignJoinEnd(WallDragCase dragCase, PathPoint* joinEnd, const float* start, float dragAngle,
                  const float* release) {
    AlignRule rule;
    if (!joinEnd || !start || !release || !RuleOf(dragCase, &rule)) {
        return false;
    }
    const PathPoint* neighbour = rule.next ? joinEnd->Next : joinEnd->Prev;
    if (!neighbour && rule.orOther) {
        neighbour = rule.next ? joinEnd->Prev : joinEnd->Next;
    }
    if (!neighbour) {
        return rule.fallbackMissing && CopyCoordinate(joinEnd, start, release);
    }
    float dx, dy;
    // The length 100 has no meaning of its own; it only gives a second point to define the line
    // through the start.
    PolarOffset(dragAngle, 100.0f, &dx, &dy);
    float x, y;
    // Both are taken as endless lines, so the join end may slide past its old place. With a drag
    // along y = 0, a join end at (200, 3) and its neighbour at (200, 100), it moves to (200, 0)
    // and its own segment keeps its direction.
    IntersectLines(start[0], start[1], start[0] + dx, start[1] + dy, joinEnd->X, joinEnd->Y, neighbour->X,
                   neighbour->Y, &x, &y);
    if (std::fabs(x) >= kNoCrossing || std::fabs(y) >= kNoCrossing) {
        return rule.fallbackParallel && CopyCoordinate(joinEnd, start, release);
    }
    joinEnd->X = x;
    joinEnd->Y = y;
    return true;
}

void WallStartOnFace(const PathPoint* a, const PathPoint* b, const float* cursor, float thickness, float* start,
                     float* foot) {
    if (!a || !b || !cursor || !start || !foot) {
        return;
    }
    PerpendicularFoot(a->X, a->Y, b->X, b->Y, cursor[0], cursor[1], &foot[0], &foot[1]);
    float length;
    const float towards = VectorAngleAndLength(foot[0], foot[1], cursor[0], cursor[1], &length);
    float dx = 0.0f, dy = 0.0f;
    // A cursor exactly on the line has no side, so the start stays on the foot. Otherwise, for a
    // segment along y = 0, a cursor at (40, 30) and a thickness of 10, the foot is (40, 0) and the
    // start (40, 5).
    if (length > 0.0f) {
        PolarOffset(towards, thickness / 2, &dx, &dy);
    }
    start[0] = foot[0] + dx;
    start[1] = foot[1] + dy;
}

// For a foot at (0, 0) and a segment running along +x, the near points are (0, 50) and (0, -50)
// and the far ones (100, 50) and (100, -50). All pointers must be valid, as none is checked.
void WallStartGuides(const float* foot, float segmentAngle, float* p1, float* p1Far, float* p2, float* p2Far) {
    float ax, ay, lx, ly;
    PolarOffset(segmentAngle + kQuarterTurnF, kGuideAcross, &ax, &ay);
    PolarOffset(segmentAngle, kGuideAlong, &lx, &ly);
    p1[0] = foot[0] + ax;
    p1[1] = foot[1] + ay;
    p2[0] = foot[0] - ax;
    p2[1] = foot[1] - ay;
    p1Far[0] = p1[0] + lx;
    p1Far[1] = p1[1] + ly;
    p2Far[0] = p2[0] + lx;
    p2Far[1] = p2[1] + ly;
}

bool WallEndOnNearFace(const float* start, const float* release, const PathPoint* a, const PathPoint* b,
                       float thickness, float* end) {
    if (!start || !release || !a || !b || !end) {
        return false;
    }
    float x, y;
    IntersectLines(start[0], start[1], release[0], release[1], a->X, a->Y, b->X, b->Y, &x, &y);
    if (std::fabs(x) >= kNoCrossing || std::fabs(y) >= kNoCrossing) {
        return false;
    }
    float d;
    const float angle = VectorAngleAndLength(start[0], start[1], x, y, &d);
    // The release only gives the direction; the distance comes from the crossing. From (0, 0)
    // towards a wall centred on x = 200 and 20 thick, d is 200 and the end lies at (190, 0),
    // wherever along that line the button was let go.
    float dx, dy;
    PolarOffset(angle, d - thickness / 2, &dx, &dy);
    end[0] = start[0] + dx;
    end[1] = start[1] + dy;
    return true;
}
