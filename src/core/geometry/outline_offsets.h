// Outlines parallel to others (foundation perimeters, wall faces, pathways, ceiling edges): each
// segment moved sideways, neighbours joined at the crossing of their moved lines; bands around a
// line; the side on which an outline's region lies; and the reversal of point rows.
// Offsets work in the plan (X, Y); heights are carried along. Side 7 is the left of the direction
// of travel as seen on the screen (angle + 90 degrees, y down), 8 the right; any other code is 7.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

constexpr int16_t kOffsetLeft = 7;
constexpr int16_t kOffsetRight = 8;

// The segment P to Q moved perpendicular by `distance` (to the left on screen for sign 1, to the
// right for -1): start (P + d, P's height), end (Q + d, P's height). Nothing unless both points
// and all six outputs are given.
void OffsetSegment(const PathPoint* p, const PathPoint* q, float* startX, float* startHeight, float* startY,
                   float* endX, float* endHeight, float* endY, int16_t sign, float distance);

// A new object parallel to the outline at `distance` display units on `side`: same kind, closure,
// colours, pen, option, bounds and floor, one selected point per source point (a corner where the
// moved segments cross; where they are parallel, the start of the second). With `link` it is
// appended to the object's floor. Bounds and extent are recomputed. Null for a null object, one
// without points, without a design with settings, or when out of memory; the caller owns an
// unlinked result.
PlanObject* OffsetOutline(const PlanObject* obj, int16_t side, float distance, uint8_t link);

// As OffsetOutline, always appended to the floor, with a corner that falls further than 100 display
// units outside the design bounds replaced by the start of the second moved segment (a needle
// where two segments nearly fold back).
PlanObject* OffsetOutlineWithinBounds(const PlanObject* obj, int16_t side, float distance);

// OffsetOutline by a distance in the design's unit, linked to the floor, for open (respectively
// closed) outlines only; null for the other kind, a null object or no design settings.
PlanObject* OffsetOpenOutline(const PlanObject* obj, float distance, int16_t side);
PlanObject* OffsetClosedOutline(const PlanObject* obj, float distance, int16_t side);

// Turns a line into a closed band `width` wide (design units) by its alignment (IntParams[0]: 0
// centred, 1 on side 7, 2 on side 8): one side forward, the other back (a closed line gives two
// rings, each closed on its first point). A centred band replaces the line, which is freed; the
// one-sided ones extend it in place. Returns the band, the object itself when no band could be
// made (unknown alignment, no memory), or null without an object or a design. The band keeps the
// bounds computed before the join.
PlanObject* BuildBandOutline(PlanObject* obj, float width, uint8_t link);

// 1 when the region of the outline's first row, in the design's view plane, holds the point 2
// units left (on screen) of the middle of its first segment: the outline runs counter-clockwise as
// seen; -1 when it does not. 1 for a null object, no design or fewer than two points; 0 without
// settings or for an unknown view plane. The points and the test point are rounded to whole units
// and the region is the screen's winding fill, so a point on the region's far edge may be out.
int16_t ObjectRegionContains(const PlanObject* obj);

// True when the region of the outline's first row lies to its right as seen on screen (the
// outline runs clockwise): ObjectRegionContains answers other than 1. Offsets towards side 7 then
// leave the region, towards side 8 they go into it.
inline bool OutlineRunsClockwise(const PlanObject* obj) {
    return ObjectRegionContains(obj) != 1;
}

// 1 when the outline already runs counter-clockwise on screen (ObjectRegionContains 1); otherwise
// 0, after reversing its rows when `reverse` is set and the test gave -1.
uint8_t OrientOutline(PlanObject* obj, uint8_t reverse);

// Reverses each point row in place (rows keep their order) for rectangles, polygons, polylines,
// solid parts, kind 11, walls, kinds 18, 19 and 158; control vectors stay. Nothing for others or
// for an object with no rows.
void ReversePointRows(PlanObject* obj);
// Reverses the rows of any object and turns its spans around: each point's ControlA and ControlB
// change places, negated, so every curved span keeps its shape. Applied twice it restores the
// object.
void ReverseObjectDirection(PlanObject* obj);
// Reverses the order of the whole point list (the curve tool reverses a path twice and has the
// handles follow), leaving every point's ControlA and ControlB as they are. Nothing for null or an
// object of fewer than two points.
void ReverseObjectPoints(PlanObject* obj);
// Relinks `count` points from `first` (fewer when the list ends first; at least one) in reverse
// order and returns the run's new first point (its old last) with Prev null; the old first point,
// now last, has Next null until the caller links it. Null when `first` is null or has no successor.
PathPoint* ReversePointRun(PathPoint* first, int32_t count);
