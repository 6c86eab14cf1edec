// Wall joins, closings and point merges.
#include "building/walls/wall_joins.h"

#include <cmath>
#include <utility>

#include "building/walls/wall_points.h"
#include "building/walls/wall_side_edits.h"
#include "core/edits/point_editing.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Joins, closes and simplifies walls by relinking centre points between point lists and re-aiming
// the records of the items that stand on them. A join carries items and points over to the
// surviving wall and ends in SettleJoin, which frees the other wall and rebuilds what depends on
// the result. An opening record holds pointers to the two points of its section, so it has to be
// re-aimed before either point goes. Closing and merging work on a single wall and regenerate it
// themselves.
constexpr int32_t kCurvedSegmentKind = 10;
constexpr float kNoCrossing = 30000.0f;

bool IsWall(const PlanObject* obj) {
    return obj && obj->Kind == ObjectKind::Wall;
}

// Takes the point out of its list without freeing it.
void DetachPoint(PlanObject* obj, PathPoint* p) {
    if (p->Prev) {
        p->Prev->Next = p->Next;
    } else {
        obj->FirstPoint = p->Next;
    }
    if (p->Next) {
        p->Next->Prev = p->Prev;
    }
    // The links are cleared here, so a loop that detaches points has to read the neighbour it goes
    // on to before this call.
    p->Prev = p->Next = nullptr;
    obj->PointCount--;
}

// Moves A's points from `first` on (to A's end) after B's last point, in their order.
void AppendRun(PlanObject* a, PathPoint* first, PlanObject* b) {
    for (PathPoint* p = first; p;) {
        PathPoint* next = p->Next;
        DetachPoint(a, p);
        AppendPathPoint(p, b);
        p = next;
    }
}

// The segment values of one point into another, as InsertPointLikeNeighbour would give them.
void TakeSegmentData(PathPoint* to, const PathPoint* from) {
    CopySegmentAttributes(to, from);
}

// Callers first move over the items and points that are to survive, because freeing the absorbed
// wall takes the rest. In JoinWallEnds the rest is the absorbed wall's own join point, which the
// survivor's end point replaces. The absorbed wall must not be used after this.
void SettleJoin(PlanObject* survivor, PlanObject* absorbed) {
    if (survivor->Subkind == kSubkindExteriorWall || absorbed->Subkind == kSubkindExteriorWall) {
        survivor->Subkind = kSubkindExteriorWall;
        absorbed->Subkind = kSubkindExteriorWall;
    }
    // The absorbed wall goes whole, whatever is left of its points and whatever is selected.
    FreePlanObject(absorbed);
    RegenerateWall(survivor);
    FitWallAttachments(survivor);
    RebuildRooms(survivor->Layer);
    BuildRoomRoofsAllFloors();
    RedrawDesignViews();
}

// A direction in whole degrees folded into (-180, 180].
float FoldedDegrees(const PathPoint* from, const PathPoint* to) {
    float length;
    float degrees = VectorAngleAndLength(from->X, from->Y, to->X, to->Y, &length) * kDegreesPerRadianF;
    // 270 becomes -90, while 180 stays 180.
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    return degrees;
}

bool RunsOnOrBack(const PathPoint* previous, const PathPoint* p, const PathPoint* next) {
    // Adding 0.5 before floor rounds to whole degrees: directions 1.4 degrees apart give 1 and
    // count as straight on, 1.5 apart give 2 and do not. A segment that doubles back, 0 against
    // 180, gives 180 and counts too.
    const float d = std::floor(std::fabs(FoldedDegrees(previous, p) - FoldedDegrees(p, next)) + 0.5f);
    return d < 2.0f || (d > 178.0f && d < 182.0f);
}

bool RunsOnExactly(const PathPoint* previous, const PathPoint* p, const PathPoint* next) {
    // Each direction is rounded by itself: 89.6 and 90.4 both give 90 and match, while 90.4 and
    // 90.6 give 90 and 91 and do not.
    return std::floor(FoldedDegrees(previous, p) + 0.5f) == std::floor(FoldedDegrees(p, next) + 0.5f);
}

bool IsEndPoint(const PlanObject* wall, const PathPoint* p) {
    return p == wall->FirstPoint || p == LastPathPoint(wall);
}

// The neighbour of an end point along its wall's end segment.
const PathPoint* EndNeighbour(const PathPoint* end) {
    // The first point of an open wall has only a Next and the last only a Prev, so this finds the
    // single neighbour. It is null for a wall of one point.
    return end->Next ? end->Next : end->Prev;
}

} // namespace

void MeetAtEndSegments(PathPoint* a, PathPoint* b) {
    const PathPoint* na = EndNeighbour(a);
    const PathPoint* nb = EndNeighbour(b);
    if (!na || !nb) {
        return;
    }
    float x, y;
    IntersectLines(a->X, a->Y, na->X, na->Y, b->X, b->Y, nb->X, nb->Y, &x, &y);
    // Both coordinates must be within reach, or neither point moves. For example, an end at (90,
    // 0) coming from (0, 0) and an end at (100, 10) coming from (100, 100) both move to (100, 0).
    if (std::fabs(x) < kNoCrossing && std::fabs(y) < kNoCrossing) {
        a->X = b->X = x;
        a->Y = b->Y = y;
    }
}

namespace {

void RemoveMergedPoint(PlanObject* wall, PathPoint* p, PathPoint* previous, PathPoint* next) {
    // The records are re-aimed while the point still exists, since the new offset is worked out
    // from its coordinates.
    RetargetAttachments(wall, p, previous, next);
    UnlinkPoint(wall, p);
}

} // namespace

void RetargetOpeningPoint(PlanObject* wall, PathPoint* oldPoint, PathPoint* newPoint, PlanObject* target) {
    if (!IsWall(wall) || !IsWall(target) || !oldPoint || !newPoint) {
        return;
    }
    for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
        // The parent is set before the record is looked up, so items without an opening record
        // change parent as well.
        item->Parent = target;
        OpeningRecord* record = OpeningRecordOf(item);
        if (!record) {
            continue;
        }
        if (record->segmentStart == oldPoint) {
            record->segmentStart = newPoint;
        }
        if (record->segmentEnd == oldPoint) {
            record->segmentEnd = newPoint;
        }
    }
}

void ReverseOpeningSides(PlanObject* wall) {
    if (!wall) {
        return;
    }
    for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
        OpeningRecord* record = OpeningRecordOf(item);
        if (!record) {
            continue;
        }
        // Start and end exchange together with their offsets, so the item stays in place: offsets
        // 30 and 50 become 50 and 30, counted from the exchanged points.
        std::swap(record->segmentStart, record->segmentEnd);
        std::swap(record->offset, record->offsetEnd);
        record->flip = record->flip ? 0 : 1;
    }
}

void MoveWallChildren(PlanObject* source, PlanObject* target) {
    // Moving a list onto itself would never end, because each item taken from the front would
    // return at the back.
    if (!source || !target || source == target) {
        return;
    }
    while (PlanObject* item = source->FirstChild) {
        source->FirstChild = item->Next;
        if (item->Next) {
            item->Next->Prev = nullptr;
        }
        AppendObjectToList(&target->FirstChild, item);
        item->Parent = target;
        item->Layer = target->Layer;
    }
}

PlanObject* JoinWallEnds(PlanObject* a, PathPoint* aEnd, PlanObject* b, PathPoint* bEnd) {
    if (!IsWall(a) || !IsWall(b) || a == b || !aEnd || !bEnd || a->Closed || b->Closed) {
        return b;
    }
    const bool aFirst = aEnd == a->FirstPoint;
    const bool aLast = aEnd == LastPathPoint(a);
    const bool bFirst = bEnd == b->FirstPoint;
    const bool bLast = bEnd == LastPathPoint(b);
    if (aFirst && bLast) {
        // Here and in the other pairings the items are re-aimed and turned before
        // MoveWallChildren. Afterwards they stand among the survivor's own items, and the absorbed
        // wall's list is empty.
        RetargetOpeningPoint(a, aEnd, bEnd, b);
        MoveWallChildren(a, b);
        // As B's last point, bEnd started no segment. It now starts A's first one, so it needs the
        // values aEnd held for it.
        TakeSegmentData(bEnd, aEnd);
        RekeyJoinedWalls(a, b, 1);
        // aEnd itself stays behind, as bEnd stands in its place, and is freed with A.
        AppendRun(a, aEnd->Next, b);
        SettleJoin(b, a);
        return b;
    }
    if (aFirst && bFirst) {
        RetargetOpeningPoint(a, aEnd, bEnd, b);
        ReverseOpeningSides(a);
        MoveWallChildren(a, b);
        RekeyJoinedWalls(a, b, 0);
        // This must come before the points move, because it reads each point's predecessor in A's
        // old order.
        ReverseWallSegmentData(a, false);
        for (PathPoint* p = aEnd->Next; p;) {
            PathPoint* next = p->Next;
            DetachPoint(a, p);
            // Each point goes to the front of B, which turns A round: with A as a0, a1, a2 and B
            // as b0, b1, the list becomes a1, b0, b1 and then a2, a1, b0, b1.
            InsertPathPointAfter(p, b, nullptr);
            p = next;
        }
        SettleJoin(b, a);
        return b;
    }
    if (aLast && bFirst) {
        RetargetOpeningPoint(b, bEnd, aEnd, a);
        MoveWallChildren(b, a);
        TakeSegmentData(aEnd, bEnd);
        RekeyJoinedWalls(b, a, 2);
        AppendRun(b, bEnd->Next, a);
        SettleJoin(a, b);
        return a;
    }
    if (aLast && bLast) {
        RetargetOpeningPoint(a, aEnd, bEnd, b);
        ReverseOpeningSides(a);
        MoveWallChildren(a, b);
        RekeyJoinedWalls(a, b, 3);
        ReverseWallSegmentData(a, false);
        // b's segment is A's last one walked back: it takes the values the reversal gave aEnd.
        const int32_t key = bEnd->Link1;
        TakeSegmentData(bEnd, aEnd);
        // bEnd keeps its own room-side key, whatever the copy brought along.
        bEnd->Link1 = key;
        for (PathPoint* p = a->FirstPoint; p && p != aEnd;) {
            PathPoint* next = p->Next;
            DetachPoint(a, p);
            // Inserting each point right after bEnd reverses the run: a0, a1, a2 joined to b0, b1
            // gives b0, b1, a0 and then b0, b1, a1, a0.
            InsertPathPointAfter(p, b, bEnd);
            p = next;
        }
        SettleJoin(b, a);
        return b;
    }
    return b;
}

PlanObject* ConnectWallEnds(PlanObject* s, PathPoint* sEnd, PlanObject* e, PathPoint* eEnd) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !IsWall(s) || !IsWall(e) || s == e || s->Closed || e->Closed || !sEnd || !eEnd ||
        !IsEndPoint(s, sEnd) || !IsEndPoint(e, eEnd)) {
        return s;
    }
    // Both flags are read before any point moves, since the loops below change FirstPoint of both
    // walls.
    const bool sFirst = sEnd == s->FirstPoint;
    const bool eFirst = eEnd == e->FirstPoint;
    if (sFirst == eFirst) {
        // E is walked the other way: its segments' values, room-side keys and items turn with it.
        RekeyReversedWall(s, e);
        // The first point of E gets new-wall values. When both ends are first points it starts the
        // new segment and keeps its key; when both are last points it ends up as the last point of
        // S, and its key is cleared.
        ReverseWallSegmentData(e, !sFirst);
        ReverseOpeningSides(e);
    }
    if (sFirst) {
        // E goes in front of S, so that the join end stands right before S's first point.
        const bool reversed = eFirst;
        // Points are put at the front one by one, starting with the join end, so the join end
        // finishes next to S's old first point. E as e0, e1, e2 joined at e2 gives e0, e1, e2, s0.
        for (PathPoint* p = reversed ? e->FirstPoint : LastPathPoint(e); p;) {
            PathPoint* following = reversed ? p->Next : p->Prev;
            DetachPoint(e, p);
            InsertPathPointAfter(p, s, nullptr);
            p = following;
        }
        // The new segment starts at eEnd here, but at sEnd in the other branch, so the elevation
        // goes to a different point.
        eEnd->Elevation = settings->WorkingElevation;
    } else {
        // E follows S, the join end first.
        sEnd->Elevation = settings->WorkingElevation;
        const bool reversed = !eFirst;
        for (PathPoint* p = reversed ? LastPathPoint(e) : e->FirstPoint; p;) {
            PathPoint* following = reversed ? p->Prev : p->Next;
            DetachPoint(e, p);
            AppendPathPoint(p, s);
            p = following;
        }
    }
    MoveWallChildren(e, s);
    SettleJoin(s, e);
    return s;
}

PlanObject* JoinWallEndAtHit(PlanObject* wall, PathPoint* end, PlanObject* hitWall, PathPoint* hitPoint) {
    if (!IsWall(wall) || !end || !IsWall(hitWall) || !hitPoint || wall->Closed || hitWall->Closed) {
        return wall;
    }
    if (hitWall != wall) {
        if (!IsEndPoint(hitWall, hitPoint) || !IsEndPoint(wall, end)) {
            return wall;
        }
        MeetAtEndSegments(end, hitPoint);
        return JoinWallEnds(wall, end, hitWall, hitPoint);
    }
    const bool endFirst = end == wall->FirstPoint;
    PathPoint* other = endFirst ? LastPathPoint(wall) : wall->FirstPoint;
    // Closing takes one point away, so a wall of two points would be left with no area to enclose.
    if (wall->PointCount <= 2 || hitPoint != other || !IsEndPoint(wall, end)) {
        return wall;
    }
    MeetAtEndSegments(end, other);
    // The last point goes; its items take the first point, which takes its place.
    PathPoint* first = endFirst ? end : other;
    PathPoint* last = endFirst ? other : end;
    // The two points coincide if the lines crossed; otherwise they still differ, and the first
    // takes the last one's place.
    first->X = last->X;
    first->Height = last->Height;
    first->Y = last->Y;
    // Must precede UnlinkPoint, or items on the final segment would keep pointing at the removed
    // point. With points p0 to p3, an item between p2 and p3 now ends at p0.
    RetargetOpeningPoint(wall, last, first, wall);
    UnlinkPoint(wall, last);
    wall->Closed = 1;
    RegenerateWall(wall);
    FitWallAttachments(wall);
    RefreshObject3D(wall);
    return wall;
}

void RetargetAttachments(PlanObject* wall, PathPoint* removed, PathPoint* previous, PathPoint* next) {
    if (!wall || !removed) {
        return;
    }
    for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
        OpeningRecord* record = OpeningRecordOf(item);
        if (!record) {
            continue;
        }
        if (record->segmentStart == removed && previous) {
            // The section now starts one segment earlier: the item keeps its place on the wall.
            record->offset += Distance2D(previous->X, previous->Y, removed->X, removed->Y);
            record->segmentStart = previous;
        }
        if (record->segmentEnd == removed && next) {
            record->segmentEnd = next;
        }
    }
}

int32_t MergeCollinearWallPoints(PlanObject* wall) {
    if (!IsWall(wall) || wall->PointCount <= 2) {
        return 0;
    }
    int32_t removed = 0;
    PathPoint* previous = wall->FirstPoint;
    while (previous && previous->Next && previous->Next->Next && wall->PointCount > 2) {
        PathPoint* p = previous->Next;
        PathPoint* next = p->Next;
        if (p->SegmentKind != kCurvedSegmentKind && RunsOnOrBack(previous, p, next)) {
            RemoveMergedPoint(wall, p, previous, next);
            removed++;
            // `previous` stays put, so the next point is tested against the lengthened segment and
            // a whole run of points in line can go.
            continue;
        }
        previous = p;
    }
    // At least three points are left by the two tests around the first point.
    if (wall->Closed && wall->PointCount > 3) {
        // Around the first point: (last, first, second), then (second-to-last, last, first).
        PathPoint* first = wall->FirstPoint;
        PathPoint* last = LastPathPoint(wall);
        if (first->SegmentKind != kCurvedSegmentKind && RunsOnExactly(last, first, first->Next)) {
            RemoveMergedPoint(wall, first, last, first->Next);
            removed++;
        }
        // Both ends are read again, because the first point may just have been removed.
        first = wall->FirstPoint;
        last = LastPathPoint(wall);
        if (wall->PointCount > 3 && last->SegmentKind != kCurvedSegmentKind && last->Prev &&
            RunsOnExactly(last->Prev, last, first)) {
            RemoveMergedPoint(wall, last, last->Prev, first);
            removed++;
        }
    }
    if (removed) {
        RegenerateWall(wall);
        FitWallAttachments(wall);
        RedrawDesignViews();
    }
    return removed;
}
