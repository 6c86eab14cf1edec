// The outlines where the terrain is cut away (the house's first floor and the excavations), the
// tests that classify one terrain cell against them, and the small plan segment and box tests
// they rest on. Points are plan (x, z) pairs of floats.
#pragma once
#include <cstdint>

struct PlanObject;

// One closed outline of a list; the list owns each record and its points.
struct OutlinePolygon {
    OutlinePolygon* prev;
    int32_t count;
    float* points;               // owned: count (x, z) pairs
    OutlinePolygon* next;
};

// A new zero-filled outline, not linked; null when memory is exhausted.
OutlinePolygon* CreateOutlinePolygon();
// Frees every outline of the list from `list` on, with its points; null is ignored.
void FreeOutlineList(OutlinePolygon* list);

// Reverses the points when the outline turns the other way: negative is clockwise with x to the
// right and z upward (the orientation sum below 0).
void OrientOutlineNegative(OutlinePolygon* outline);
void OrientOutlinePositive(OutlinePolygon* outline);

// Area of the outline; 0 for null.
float OutlineArea(const OutlinePolygon* outline);
// Least x, least z, greatest x, greatest z; an empty or absent outline gives +32000 and -32000.
void OutlineBounds(const OutlinePolygon* outline, float* bounds);

// Even-odd test of the point (x, z) against the outline; a point on a horizontal edge does not
// change the count.
bool PointInOutline(const float* point, const float* points, int32_t count);
// Whether every point of `a` lies in `b`.
bool OutlineInsideOutline(const OutlinePolygon* a, const OutlinePolygon* b);
// Whether one of the two lies in the other or any of their edges cross (closing edges included).
bool OutlinesOverlap(const OutlinePolygon* b, const OutlinePolygon* a);
// Drops, in list order, each outline that a larger one still in the list overlaps; returns the
// new head.
OutlinePolygon* DropOverlappedOutlines(OutlinePolygon* list);

// Whether q lies in the box of p1-p2 grown by 2 on every side (each point an (x, z) pair). The box
// tests of two segments are in core/geometry/segment_crossing.h.
bool PointOnSegment(const float* p1, const float* p2, const float* q);
// Whether the segments p1-p2 and p3-p4 cross; the crossing point goes to `at` when given.
bool SegmentsCross(const float* p1, const float* p2, const float* p3, const float* p4, float* at);

// Whether an object's outline crosses itself (fewer than 4 points never does), and whether its
// closing segment crosses none of its segments away from their shared ends.
bool OutlineSelfIntersects(const PlanObject* object);
// Whether the segment p-next crosses a segment of the object's outline other than the one starting
// at p (closing segment included), away from the points neighbouring segments share. False for a
// null object.
bool SegmentCrossesOutline(const float* p, const float* next, const PlanObject* object);
bool ClosingSegmentIsClear(const PlanObject* object);

// The outlines where the terrain is cut away: the outermost wall perimeters of "First Floor" and
// the excavations (kind 134, also as members) of that floor and those after it, each with more
// than two points and a simple outline; oriented negative, the overlapped ones dropped. Null
// without a design. The caller frees the list with FreeOutlineList.
OutlinePolygon* BuildFloorOutlines();

// A new outline of the object's plan points with every curved span flattened, in the object's own
// order (not oriented); the object is left as it is. Null for a null object or without memory.
OutlinePolygon* FlattenedObjectOutline(const PlanObject* object);

// Whether the plan outlines of two objects overlap, curved spans flattened: false at once when
// their extents do not meet in the plan, else as OutlinesOverlap. False without a design or for a
// null object.
bool ObjectOutlinesOverlap(const PlanObject* a, const PlanObject* b);

// Classifies one terrain cell against the list. `corners` holds the cell's plan corners c1..c4 as
// (x, z) pairs, c1 and c3 differing in x, c1 and c2 in z. True when the cell touches or lies in an
// outline; *inside is 1 when it lies wholly in one outline that reaches nowhere into it.
bool ClipOutlineAgainstBoxes(const float corners[4][2], uint8_t* inside, const OutlinePolygon* list);
