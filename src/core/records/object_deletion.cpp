// Deleting objects and wall segments; the upkeep of the members attached to wall and deck
// segments.
#include "core/records/object_deletion.h"

#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// The member's placement when it is attached to a segment of its host, else null.
OpeningRecord* AttachedRecord(PlanObject* member) {
    OpeningRecord* record = OpeningRecordOf(member);
    return record && record->segmentStart ? record : nullptr;
}

// The point that starts the segment bounded by a and b.
const PathPoint* SegmentStartOf(const PathPoint* a, const PathPoint* b) {
    return a->Next == b ? a : b;
}

// True when the two points are the ends of one segment of the wall: neighbours, or the first
// and the last point of a closed wall.
bool BoundSegment(const PlanObject* wall, const PathPoint* a, const PathPoint* b) {
    return a->Next == b || (wall->Closed && a == wall->FirstPoint && !b->Next);
}

// Turns the outline so that it starts at `start`: the points before it move, in their order,
// behind the last point.
void StartOutlineAt(PlanObject* wall, PathPoint* start) {
    PathPoint* before = start->Prev;
    if (!before) {
        return;
    }
    PathPoint* oldFirst = wall->FirstPoint;
    PathPoint* last = LastPathPoint(wall);
    before->Next = nullptr;
    start->Prev = nullptr;
    last->Next = oldFirst;
    oldFirst->Prev = last;
    wall->FirstPoint = start;
}

// Frees the point and every point after it; the point before it becomes the last one.
void FreePointsFrom(PlanObject* wall, PathPoint* point) {
    if (point->Prev) {
        point->Prev->Next = nullptr;
    } else {
        wall->FirstPoint = nullptr;
    }
    while (point) {
        PathPoint* next = point->Next;
        FreeWallPoint(wall, point);
        wall->PointCount--;
        point = next;
    }
}

// Frees the first `count` points; the next one becomes the first.
void FreeFirstPoints(PlanObject* wall, int count) {
    PathPoint* point = wall->FirstPoint;
    for (int i = 0; i < count && point; i++) {
        PathPoint* next = point->Next;
        FreeWallPoint(wall, point);
        wall->PointCount--;
        point = next;
    }
    wall->FirstPoint = point;
    if (point) {
        point->Prev = nullptr;
    }
}

void FinishCut(PlanObject* wall) {
    RehomeWallOpenings(wall);
    RegenerateWall(wall);
    UpdateObjectBoundsAll(wall);
}

// Splits an open wall at the segment from a to b: the wall keeps its points up to a, and a copy
// appended to its floor takes the points from b on. Each keeps the members of its segments.
void SplitOpenWall(PlanObject* wall, PathPoint* a, PathPoint* b) {
    const float noOffset[2] = {0.0f, 0.0f};
    PlanObject* copy = DuplicatePlanObject(wall, nullptr, nullptr, noOffset, 1, kDuplicateCommand);
    if (!copy) {
        return;
    }
    int before = 0;
    for (PathPoint* p = wall->FirstPoint; p != a; p = p->Next) {
        before++;
    }
    FreePointsFrom(wall, b);
    FreeFirstPoints(copy, before + 1);
    FinishCut(wall);
    FinishCut(copy);
}

// Removes the segment between the wall's two selected points, or only refreshes the wall when it
// does not have exactly two that bound one segment.
void CutWallSegment(PlanObject* wall) {
    PathPoint* a;
    PathPoint* b;
    if (!FindCutSegment(wall, &a, &b) || !BoundSegment(wall, a, b)) {
        RefreshObject3D(wall);
        return;
    }
    if (a->Next != b) {
        // The closing segment of a closed wall: the wall opens and its points stay.
        wall->Closed = 0;
    } else if (a == wall->FirstPoint) {
        if (wall->Closed) {
            StartOutlineAt(wall, b);
            wall->Closed = 0;
        } else {
            FreeFirstPoints(wall, 1);
        }
    } else if (wall->Closed) {
        StartOutlineAt(wall, b);
        wall->Closed = 0;
    } else if (b->Next) {
        SplitOpenWall(wall, a, b);
        return;
    } else {
        FreePointsFrom(wall, b);
    }
    FinishCut(wall);
}

template <typename Test> void FreeMembersWhere(PlanObject* host, Test test) {
    PlanObject* next = nullptr;
    for (PlanObject* member = host->FirstChild; member; member = next) {
        next = member->Next;
        if (test(member)) {
            FreePlanObject(member);
        }
    }
}

} // namespace

bool IsSegmentHostKind(int16_t kind) {
    return kind == ObjectKind::Wall || kind == ObjectKind::Deck;
}

void DeletePlanObject(PlanObject* obj) {
    if (!obj) {
        return;
    }
    if (obj->Kind == ObjectKind::Wall && !AllWallPointsSelected(obj)) {
        DropObjectSceneRecords(obj);
        if (g_App.workshopSourceObject == obj) {
            g_App.workshopSourceObject = nullptr;
        }
        CutWallSegment(obj);
        return;
    }
    // Members, generated and component parts are released whole with their owner, even a member
    // wall with only some points selected: nothing may outlive the object that owns it.
    FreePlanObject(obj);
}

bool AllWallPointsSelected(const PlanObject* obj) {
    if (!obj || obj->Kind != ObjectKind::Wall) {
        return true;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!p->Selected) {
            return false;
        }
    }
    return true;
}

bool FindCutSegment(PlanObject* wall, PathPoint** a, PathPoint** b) {
    if (!wall || !a || !b) {
        return false;
    }
    *a = nullptr;
    *b = nullptr;
    if (wall->Kind != ObjectKind::Wall) {
        return false;
    }
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        if (!p->Selected) {
            continue;
        }
        if (!*a) {
            *a = p;
        } else if (!*b) {
            *b = p;
        } else {
            return false;
        }
    }
    if (!*b) {
        return false;
    }
    // Two points that bound no segment cut nothing, so they must not cost the wall its members.
    if (BoundSegment(wall, *a, *b) && SegmentHasOpening(wall, *a, *b)) {
        RemoveSegmentOpenings(wall, *a, *b);
    }
    return true;
}

bool SegmentHasOpening(const PlanObject* host, const PathPoint* a, const PathPoint* b) {
    if (!host || !a || !b) {
        return false;
    }
    return WallHasOpening(host, SegmentStartOf(a, b));
}

void RemoveSegmentOpenings(PlanObject* host, const PathPoint* a, const PathPoint* b) {
    if (!host || !a || !b) {
        return;
    }
    RemoveOpeningsAtPoint(host, SegmentStartOf(a, b));
}

void RehomeWallOpenings(PlanObject* wall) {
    if (!wall || wall->Kind != ObjectKind::Wall) {
        return;
    }
    FreeMembersWhere(wall, [wall](PlanObject* member) {
        OpeningRecord* record = AttachedRecord(member);
        if (!record) {
            return false;
        }
        PathPoint* start = wall->FirstPoint;
        while (start && start != record->segmentStart) {
            start = start->Next;
        }
        if (!start) {
            return true;
        }
        if (start->Next) {
            record->segmentEnd = start->Next;
        } else if (wall->Closed) {
            record->segmentEnd = wall->FirstPoint;
        } else {
            return true;
        }
        return false;
    });
}

bool WallHasOpening(const PlanObject* host, const PathPoint* p) {
    if (!host || !p || !IsSegmentHostKind(host->Kind)) {
        return false;
    }
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        const OpeningRecord* record = AttachedRecord(member);
        if (record && record->segmentStart == p) {
            return true;
        }
    }
    return false;
}

void RemoveOpeningsAtPoint(PlanObject* host, const PathPoint* p) {
    if (!host || !p || !IsSegmentHostKind(host->Kind)) {
        return;
    }
    FreeMembersWhere(host, [p](PlanObject* member) {
        const OpeningRecord* record = AttachedRecord(member);
        return record && record->segmentStart == p;
    });
}

void ReassignOpeningsAfterSplit(PlanObject* host, PathPoint* a, PathPoint* b) {
    if (!host || !a || !b || !IsSegmentHostKind(host->Kind)) {
        return;
    }
    const float d = Distance2D(a->X, a->Y, b->X, b->Y);
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        OpeningRecord* record = AttachedRecord(member);
        if (!record || record->segmentStart != a) {
            continue;
        }
        const float s = record->offset;
        if (s <= d) {
            record->offsetEnd = d - s;
            record->segmentEnd = b;
        } else {
            record->offset = s - d;
            record->segmentStart = b;
        }
    }
    FitWallAttachments(host);
}
