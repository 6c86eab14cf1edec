// What a wall end dropped by the Select tool becomes: joined to a free end of another open wall,
// closing its own wall when dropped on its other end, carried onto a nearby wall, or put back when
// the wall would get shorter than 20. The choice is a plain function so it can be checked alone.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

// What the hit test at the dropped end found on the floor: the first other wall hit (and the point
// of it hit, null for a hit on its segment or body), and a point of the dragged wall's own other
// end to close on (null when none).
struct WallEndScan {
    PlanObject* otherWall;
    PathPoint* otherPoint;
    PathPoint* closingPoint;
};

enum class WallEndDrop {
    Join,     // the end meets a free end of another open wall: the two walls become one
    Close,    // the end meets its own wall's other end: the wall closes
    Blocked,  // dropped on an inner point of another wall, or with a closed wall: stays as dropped
    Extend,   // anything else: the end may run onto a nearby wall, or goes back when too near
};

// The case of a drop of `end` of `wall` for what the scan found.
WallEndDrop ChooseWallEndDrop(const PlanObject* wall, const PathPoint* end, const WallEndScan& scan);

// Tests the floor's walls at the window point (x, y) for the dropped `end` of `wall`, with the
// pick tolerance 10 pixels wider than the design's: the first other wall hit ends the search; a
// hit on the wall's own first or last point (an open wall of more than 2 points) other than the
// end names the closing point, as does the last point lying under a dropped first point.
WallEndScan ScanAtWallEnd(PlanObject* wall, PathPoint* end, Layer* layer, int32_t x, int32_t y);

// The Select tool's release of a dragged wall end: the wall, its end and the end's neighbour;
// whether one point was dragged and whether it is the first point; the end and its neighbour at
// the press (x, height, y each); the end's x and y before the release moved it. Openings measured
// from a moved first point keep their place; the press's hit record is tested again at the
// release (its hit flag set again at the end, so the use stores its undo step). Returns the case
// taken: after a join or a close the wall or the end may be gone, and the caller must not touch
// them again.
WallEndDrop FinishWallEndDrag(PlanObject* wall, PathPoint* end, PathPoint* neighbour, uint8_t pointDrag,
                              uint8_t endIsFirst, const float* savedEnd, const float* savedNeighbour, float endBeforeX,
                              float endBeforeY);
