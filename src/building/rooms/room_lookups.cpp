// Look-ups in a room set by index, position, serial and key.
#include "building/rooms/room_lookups.h"

#include <cmath>

#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"

namespace {

// Matches the 0.65 by which IntersectRoomLines widens its spans, so a crossing accepted just past
// a wall's end can still be recognised as that end. Change the two together.
constexpr float kEndSlackPerThickness = 0.65f;
constexpr uint32_t kNoSerial = 0xFFFFFFFFu;

// Shared guard for point indices, so -1 from a failed look-up is turned away like an index past
// the table.
bool IsPoint(const RoomSet* set, int32_t index) {
    return set && set->points && index >= 0 && index < set->pointCount;
}

bool Joins(const RoomSegment& segment, int32_t a, int32_t b) {
    return (segment.startPoint == a && segment.endPoint == b) ||
           (segment.startPoint == b && segment.endPoint == a);
}

} // namespace

RoomSegment* FindRoomSegment(RoomSet* set, int32_t a, int32_t b) {
    if (!set || !set->segments) {
        return nullptr;
    }
    for (int32_t i = 0; i < set->segmentCount; i++) {
        if (Joins(set->segments[i], a, b)) {
            return &set->segments[i];
        }
    }
    return nullptr;
}

bool HasRoomSegment(const RoomSet* set, int32_t a, int32_t b) {
    // The cast only drops const for the shared search, which writes nothing to the set.
    return FindRoomSegment(const_cast<RoomSet*>(set), a, b) != nullptr;
}

PlanObject* FindWallBySerial(const RoomSet* set, uint32_t serial) {
    // The reserved serial is refused before the walk, otherwise an object that carries it would be
    // returned as a match.
    if (!set || !set->layer || serial == kNoSerial) {
        return nullptr;
    }
    for (PlanObject* obj = set->layer->FirstObject; obj; obj = obj->Next) {
        // The kind is not tested, so a caller that needs a wall checks it on the result, as
        // GetWallSideFaceLine does.
        if (obj->Serial == serial) {
            return obj;
        }
    }
    return nullptr;
}

PathPoint* FindWallPointById(const PlanObject* obj, uint32_t id) {
    if (!obj) {
        return nullptr;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Serial == id) {
            return p;
        }
    }
    return nullptr;
}

PathPoint* FindWallPointByKey(const RoomSet* set, const Layer* layer, int32_t key) {
    if (!set || !set->wallSides || set->wallSideCount <= 0 || !layer) {
        return nullptr;
    }
    // Walks the layer passed in, not the set's own; the set only has to have wall sides.
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::Wall) {
            continue;
        }
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (WallSegmentKey(p) == key) {
                return p;
            }
        }
    }
    return nullptr;
}

void GetRoomPoint(const RoomSet* set, int32_t index, float* x, float* z) {
    // On a bad index the outputs keep their old values, so callers set them beforehand.
    if (!IsPoint(set, index) || !x || !z) {
        return;
    }
    *x = set->points[index].x;
    *z = set->points[index].z;
}

int32_t AddRoomPoint(RoomSet* set, float x, float z, bool move) {
    if (!set) {
        return -1;
    }
    for (int32_t i = 0; set->points && i < set->pointCount; i++) {
        RoomPoint& point = set->points[i];
        // The test is per axis and includes the limit: with a point at (100, 100), (106, 94)
        // merges into it, while (106.5, 100) gets a new one. The first match in table order wins,
        // even if a later point is nearer.
        if (std::fabs(point.x - x) <= kRoomPointMerge && std::fabs(point.z - z) <= kRoomPointMerge) {
            if (move) {
                // Segments, sides and sections name points by index, so moving the point here
                // moves the junction for all of them.
                point.x = x;
                point.z = z;
            }
            return i;
        }
    }
    // Growing is given the addresses of the table pointer and the count, so both can change. Keep
    // indices across this call, not RoomPoint pointers.
    RoomPoint* added = GrowRoomTable(&set->points, &set->pointCount, "RoomPoints");
    if (!added) {
        return -1;
    }
    added->x = x;
    added->z = z;
    return set->pointCount - 1;
}

int32_t FindRoomPoint(const RoomSet* set, float x, float z) {
    if (!set || !set->points) {
        return -1;
    }
    for (int32_t i = 0; i < set->pointCount; i++) {
        if (std::fabs(set->points[i].x - x) < kRoomPointMatch &&
            std::fabs(set->points[i].z - z) < kRoomPointMatch) {
            return i;
        }
    }
    return -1;
}

bool FindSectionAtPoint(const RoomSet* set, const WallSide* side, int32_t point, int32_t* index) {
    if (!side || !index || !IsPoint(set, point) || !side->sections) {
        return false;
    }
    for (int32_t j = 0; j < side->sectionCount; j++) {
        if (side->sections[j].point == point) {
            *index = j;
            return true;
        }
    }
    return false;
}

int16_t WallSideEndAtPoint(const RoomSet* set, const WallSide* side, int32_t point, float thickness) {
    if (!side || !IsPoint(set, point)) {
        return 0;
    }
    // Indices are compared first, so a point that is exactly an end is recognised even without a
    // design; only the distance test below needs the settings.
    if (point == side->startPoint) {
        return 1;
    }
    if (point == side->endPoint) {
        return 2;
    }
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return 0;
    }
    // Where the conversion leaves 6 as 6, a wall that thick gets a slack of 0.65 * 6 = 3.9.
    const float tolerance = kEndSlackPerThickness * PlanUnitsToDisplay(thickness, doc->settings, false);
    const RoomPoint& p = set->points[point];
    // Measured from the side's own stored coordinates, which may differ from its table point after
    // a merge. On a side so short that both ends are in reach, the start wins.
    if (Distance2D(p.x, p.z, side->startX, side->startZ) <= tolerance) {
        return 1;
    }
    if (Distance2D(p.x, p.z, side->endX, side->endZ) <= tolerance) {
        return 2;
    }
    return 0;
}

// Matches by point index, not by coordinates, so the side's ends and sections must already refer
// to the set's table. The side must not be null.
void LongestSideOfSpan::Offer(WallSide* side) {
    int32_t count = 0;
    if (a_ == side->startPoint || a_ == side->endPoint) {
        count++;
    }
    if (b_ == side->startPoint || b_ == side->endPoint) {
        count++;
    }
    for (int32_t j = 0; side->sections && j < side->sectionCount && count < 2; j++) {
        if (side->sections[j].point == a_ || side->sections[j].point == b_) {
            count++;
        }
    }
    if (count < 2) {
        return;
    }
    const float length = Distance2D(side->startX, side->startZ, side->endX, side->endZ);
    // The strict comparison keeps the earlier of equal sides: offered 120, 120 and 144, the first
    // 120 stands until 144 replaces it. Testing best_ lets a side of length 0 be taken when
    // nothing else has been.
    if (!best_ || length > length_) {
        best_ = side;
        length_ = length;
    }
}

WallSide* FindWallSideOfSpan(RoomSet* set, int32_t a, int32_t b) {
    if (!set || !set->wallSides) {
        return nullptr;
    }
    LongestSideOfSpan choice(a, b);
    for (int32_t i = 0; i < set->wallSideCount; i++) {
        choice.Offer(&set->wallSides[i]);
    }
    return choice.Best();
}

bool GetWallSideFaceLine(RoomSet* set, const WallSide* side, float* x1, float* z1, float* x2, float* z2) {
    if (!side || !x1 || !z1 || !x2 || !z2) {
        return false;
    }
    PlanObject* wall = FindWallBySerial(set, side->wallSerial);
    // A wall keeps its generated outline object in its kind data.
    const PlanObject* outline =
        wall && wall->Kind == ObjectKind::Wall ? static_cast<PlanObject*>(wall->KindData) : nullptr;
    // Tested before any output is written, so a false result leaves the caller's values alone.
    if (!outline) {
        return false;
    }
    PathPoint* start = FindWallPointById(wall, side->startPointId);
    PathPoint* end = FindWallPointById(wall, side->endPointId);
    if (!start || !end) {
        return false;
    }
    *x1 = start->X;
    *z1 = start->Y;
    *x2 = end->X;
    *z2 = end->Y;
    // The centre line is already in the outputs, and it stays the answer when the inner side is
    // not known or no outline edge matches below.
    if (InteriorSideKnown(start) != 1) {
        return true;
    }
    const int32_t startId = (int32_t)side->startPointId;
    const int32_t endId = (int32_t)side->endPointId;
    const bool onFace2 = InteriorOnFace2(start) == 1;
    for (const PathPoint* p = outline->FirstPoint; p; p = p->Next) {
        // A closed outline also has an edge from its last point back to its first; an open one
        // ends at the last point. The q == p test stops on a closed outline of one point.
        const PathPoint* q = p->Next ? p->Next : (outline->Closed ? outline->FirstPoint : nullptr);
        if (!q || q == p) {
            break;
        }
        // Outline points carry the id of the wall point they came from. Face 2 runs the same way
        // as the segment: for a segment from id 7 to id 8, its edge goes from a 7 to an 8.
        if (onFace2 && SourcePointId(p) == startId && SourcePointId(q) == endId) {
            *x1 = p->X;
            *z1 = p->Y;
            *x2 = q->X;
            *z2 = q->Y;
            return true;
        }
        // The other face runs backwards, from an 8 to a 7 in the same example, so p and q are
        // swapped on writing and (x1, z1) remains at the segment's start.
        if (!onFace2 && SourcePointId(p) == endId && SourcePointId(q) == startId) {
            *x1 = q->X;
            *z1 = q->Y;
            *x2 = p->X;
            *z2 = p->Y;
            return true;
        }
    }
    return true;
}
