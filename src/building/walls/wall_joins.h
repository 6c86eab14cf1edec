// Joining walls at their ends, closing a wall on itself, and merging the points a drawn segment
// leaves in line with its neighbours; the doors, windows and other items of the walls follow
// their segments.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// Gives every member of `wall` the parent `target` and, in each member's opening record, `newPoint`
// for `oldPoint` as section start or end. The members stay on wall's list (MoveWallChildren moves
// them). Nothing unless both are walls and all four are given.
void RetargetOpeningPoint(PlanObject* wall, PathPoint* oldPoint, PathPoint* newPoint, PlanObject* target);

// For a wall whose point order is reversed: every member's section start and end, and its two
// offsets, change places, and it turns to the other face (flip toggled).
void ReverseOpeningSides(PlanObject* wall);

// Moves every member of `source` to the end of `target`'s member list, `target` their parent.
void MoveWallChildren(PlanObject* source, PlanObject* target);

// Joins two open walls at the end points `aEnd` of A and `bEnd` of B into one wall. The four
// pairings of first and last points keep the segment each end started (its values pass to the
// point that replaces it; a wall whose order is reversed takes its segment values along, as the
// wall tool does), move the absorbed wall's members onto the survivor with their sections, and
// carry the room-side keys over. The survivor is A when A's last point meets B's first, else B;
// both become perimeter walls when either was one; the other wall is freed. The survivor is then
// regenerated and fitted, the floor's rooms and every floor's roofs rebuilt and the views redrawn.
// An inner point, a closed wall or a missing argument changes nothing, and B is returned.
PlanObject* JoinWallEnds(PlanObject* a, PathPoint* aEnd, PlanObject* b, PathPoint* bEnd);

// The wall tool's join of two open walls by a new segment from S's free end `sEnd` to E's free
// end `eEnd`: E's points come before S's (when sEnd is S's first point) or after them, walked the
// other way when both ends are first or both last points (its segment values, room-side keys and
// items reversed with it). The new segment takes the design's bottom elevation; E's items move to
// S, both become perimeter walls when either was one, E is freed and S regenerated, fitted, the
// rooms and roofs rebuilt. Returns S; anything else (inner points, closed walls, one wall) changes
// nothing.
PlanObject* ConnectWallEnds(PlanObject* s, PathPoint* sEnd, PlanObject* e, PathPoint* eEnd);

// Moves two wall end points to the crossing of the lines of their end segments, unless the lines
// are parallel or cross beyond the plan's reach (30000); then both stay where they are.
void MeetAtEndSegments(PathPoint* a, PathPoint* b);

// The end `end` of `wall` dropped on a point of another wall, or on the wall's own other end, as
// a hit test at the end found it. On a free end of another open wall the two ends first meet where
// their end segments' lines cross (unless the lines are parallel), then the walls are joined
// (JoinWallEnds) and the joined wall returned. On the wall's own other end (an open wall of more
// than two points) the two ends meet the same way and the wall closes: the end that is its last
// point goes, its items moving to the first point; the wall is regenerated, fitted and refreshed
// in 3D. Anything else returns the wall unchanged.
PlanObject* JoinWallEndAtHit(PlanObject* wall, PathPoint* end, PlanObject* hitWall, PathPoint* hitPoint);

// After `removed` was taken out from between `previous` and `next`: the members whose section
// started at it start at `previous`, their offsets lengthened by the segment it absorbed, so
// they stay where they stood; those whose section ended at it end at `next`.
void RetargetAttachments(PlanObject* wall, PathPoint* removed, PathPoint* previous, PathPoint* next);

// Removes the points of a wall of more than two points at which the wall runs straight on, or
// turns back on itself (the two directions within 2 degrees, or 178 to 182 degrees apart, in
// whole degrees), except the points of curved wall segments (segment kind 10); around a closed
// wall's first point only points with equal directions go. The members follow
// (RetargetAttachments). When a point went the wall is regenerated, fitted and the views
// redrawn. Returns the number of points removed.
int32_t MergeCollinearWallPoints(PlanObject* wall);
