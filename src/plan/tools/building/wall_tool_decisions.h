// What a drag of the wall tool does, decided from where its press and its release fell: a new
// wall, an extension from a free end, a closing, a join of two walls, or a wall from one wall's
// face to another's. Plain functions over the hits, so that every case can be tried without a
// window; the Wall tool carries the decision out.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// One hit of the press or the release, as the snapping leaves it for the wall tools (walls only).
struct WallPick {
    uint8_t hit;
    uint8_t onPoint;
    uint8_t onSegment;
    PlanObject* object;   // the wall hit
    PathPoint* point;     // the point hit, or the first point of the segment hit
    PathPoint* nextPoint; // the second point of the segment hit
};

// What the press and the release picked: the free ends to join from and to, and the wall
// segments to start on and end at.
struct WallDragPicks {
    PlanObject* joinStartWall;
    PathPoint* joinStart;
    PlanObject* joinEndWall;
    PathPoint* joinEnd;
    PlanObject* startSegmentWall;
    PathPoint* startSegment[2];
    PlanObject* endSegmentWall;
    PathPoint* endSegment[2];
};

// The press: on the first or last point of an open wall it becomes the join start; on any point
// of a wall the press point (x, height, y) takes the point's exact position; on a segment it
// becomes the start segment. Returns true when the press was on a wall segment (the drag then
// starts on that wall's face).
bool ChooseWallPressPicks(const WallPick& press, WallDragPicks* picks, float* pressPoint);

// The release: on a free end of an open wall other than the join start it becomes the join end
// and the release point takes its exact position; an inner point or the join start itself is
// ignored; on a segment it becomes the end segment.
void ChooseWallReleasePicks(const WallPick& release, WallDragPicks* picks, float* releasePoint);

// The outcomes of a drag, in the order they are tried.
enum class WallDragCase {
    TooShort,           // press and release less than 20 apart: nothing is made
    Nothing,            // from one end of a two-point wall to its other end: closing it would lay a
                        // second segment over its one segment, so nothing is made
    WallToWall,         // from a wall's face to another's: a new wall between them
    Close,              // from one free end of a wall to its other end
    JoinEndBeforeStart, // start wall's first point to the end wall's last point
    JoinStartBeforeEnd, // start wall's last point to the end wall's first point
    JoinFirstPoints,    // the first points of two walls
    JoinLastPoints,     // the last points of two walls
    ExtendStartWall,    // from a free end into open space
    ExtendEndWall,      // from open space to a free end
    NewWall,
};
WallDragCase ChooseWallDragCase(const WallDragPicks& picks, bool apartEnough);

// Press and release count as a drag (not a click) when they lie 20 or more apart in the plan
// window's logical coordinates.
bool IsWallDragLongEnough(const int32_t* pressWindowPoint, const int32_t* releaseWindowPoint);

// Lines up the join end so that the segment it closes runs in the drag direction `dragAngle`
// (radians, the angle the drag was stepped to) from `start` (x, y): the join end moves to where
// that line meets the line through the join end and its neighbour in its own wall (which
// neighbour, and what happens without one or with parallel lines, by the case). The fallback
// copies the start's x when the release x equals it, else the start's y when the release y
// equals it. Only for the cases Close, the four joins and ExtendEndWall; true when it moved.
bool AlignJoinEnd(WallDragCase dragCase, PathPoint* joinEnd, const float* start, float dragAngle,
                  const float* release);

// A wall started on a wall's segment (a to b) starts on its face on the cursor's side: the foot of
// the perpendicular from the cursor on the segment's line, moved half the new wall's thickness
// (display units) towards the cursor. Writes the start (x, y) and the foot (x, y).
void WallStartOnFace(const PathPoint* a, const PathPoint* b, const float* cursor, float thickness, float* start,
                     float* foot);

// The four guide points of a wall started on a face: P1 and P2 50 either side of the foot across
// the segment (angle + 90 degrees and - 90 degrees), P1' and P2' 100 further along the segment
// from each. Out: p1, p1Far, p2, p2Far (x, y each).
void WallStartGuides(const float* foot, float segmentAngle, float* p1, float* p1Far, float* p2, float* p2Far);

// A wall drawn from `start` to a release on the segment a-b of a wall `thickness` thick (display
// units) ends on that wall's near face: at the crossing of the line start-release with the
// segment's line, less half the thickness. False, end unchanged, when the lines are parallel.
bool WallEndOnNearFace(const float* start, const float* release, const PathPoint* a, const PathPoint* b,
                       float thickness, float* end);
