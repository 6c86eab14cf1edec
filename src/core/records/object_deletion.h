// Deleting objects and wall segments, and keeping the doors, windows and other attached members
// of walls and decks on valid segments when the host's points change.
//
// An attached member is a member of a wall or deck (on its FirstChild list) with an
// OpeningRecord whose segmentStart is set; it sits on the segment that starts at that point (for
// the last point of a closed outline, the closing segment to the first point).
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// True for the kinds that carry attached members on their segments: walls and decks.
bool IsSegmentHostKind(int16_t kind);

// Removes the object: drops its 3D records and releases it with everything it owns (members and
// parts included), unlinking it from its list. A wall with some but not all points selected is
// not released: when exactly two selected points bound one of its segments, that segment is cut
// out (opening a closed wall, or splitting an open one into the wall and a new wall appended to
// its floor) and the members of the remaining segments stay on them; otherwise the wall is only
// refreshed in 3D. Null is ignored.
void DeletePlanObject(PlanObject* obj);

// True when obj is null or not a wall, or when every point of the wall is selected.
bool AllWallPointsSelected(const PlanObject* obj);

// Finds the first two selected points of a wall in list order (a and b, else null); true when
// the wall has exactly two. When they bound one segment, the members on it are removed. False
// (nothing written) when an argument is missing; false for anything but a wall.
bool FindCutSegment(PlanObject* wall, PathPoint** a, PathPoint** b);

// The segment bounded by a and b: the one that starts at a when b follows a, else the one that
// starts at b (the closing segment for the first and last points of a closed outline). The test
// for attached members on it, and their removal (each freed). Nothing (false) when an argument is
// missing or the host is neither a wall nor a deck.
bool SegmentHasOpening(const PlanObject* host, const PathPoint* a, const PathPoint* b);
void RemoveSegmentOpenings(PlanObject* host, const PathPoint* a, const PathPoint* b);

// After points of a wall were removed or reordered: each attached member ends on its start
// point's new successor (the first point for the last point of a closed wall); members whose
// start point is gone or is the last point of an open wall are freed. Nothing for other kinds.
void RehomeWallOpenings(PlanObject* wall);

// Whether an attached member sits on the segment that starts at p, and the removal (each freed)
// of those that do. Walls and decks only; nothing (false) when an argument is missing.
bool WallHasOpening(const PlanObject* host, const PathPoint* p);
void RemoveOpeningsAtPoint(PlanObject* host, const PathPoint* p);

// After point b was inserted right after a: each member of the segment from a goes to the half
// that holds its centre (staying on a to b, or moving to the segment from b), then the host's
// attachments are fitted again. Walls and decks only; nothing when an argument is missing.
void ReassignOpeningsAfterSplit(PlanObject* host, PathPoint* a, PathPoint* b);
