// Walls from quick room blocks: when the user leaves the quick-start screen with a new plan, the
// blocks of every floor become walls (the outer outline of each group of blocks exterior walls,
// the edges where blocks meet interior walls, overlaps resolved in favour of the block placed
// later, existing walls split, absorbed or made interior where the blocks touch them); the rooms
// of every floor are then found and named after the blocks, and the blocks are gone.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

// Converts the blocks of every floor of the open design as above. Stores no undo step and asks
// nothing. Nothing without an open design with settings.
void DetectRooms();

// A temporary two-point segment (detail object, subkind 6, open, black, line width -1) from
// (x1, y1) to (x2, y2) whose points both carry `tag` (the serial of the block the edge came from,
// 0 for a wall edge), at the elevation of `source`, linked into `layer`. Null without a layer or
// memory.
PlanObject* CreateTempSegment(Layer* layer, float x1, float y1, float x2, float y2, int32_t tag,
                              const PlanObject* source);

// Two plan points count as one when x and y each differ by at most 3 units.
bool PointsNear(float x1, float y1, float x2, float y2);

// Whether A-B and C-D cross once each is lengthened by 1 unit beyond both ends along each axis
// (ends that share a coordinate move the first down and the second up), so that crossings at the
// very ends count.
bool SegmentsCrossExtended(const float* a, const float* b, const float* c, const float* d);

// Inside the object's outline: within its extent (inclusive) and inside by the even-odd rule over
// all its points. False for fewer than three points.
bool PointInObjectOutline(float x, float y, const PlanObject* obj);

// On one of the object's edges (the closing one too when closed): the directions from the edge's
// start to its end and to the point agree in whole tenths of a degree and the edge is the longer.
bool PointOnOutlineEdge(float x, float y, const PlanObject* obj);

// The 1-based position in the layer of the object with that serial; 0 for a wall or none.
int BlockOrderBySerial(int32_t serial, const Layer* layer);
// The object of the layer with that serial, or null.
PlanObject* FindObjectBySerial(int32_t serial, const Layer* layer);

// Removes the edge from point `a` to the following point `b` of an outline (from the last point to
// the first for the closing edge), with the doors and windows on it; the outline is left open. A
// closed outline is turned to start at `b`; an open one loses an end point or is split in two.
void RemoveOutlineSegment(PlanObject* obj, PathPoint* a, PathPoint* b);
