// The top line of a wall segment: by the segment's top style (flat, gable, single slope, or a run
// that rises, runs level and falls) its height at both ends and the corners in between. The side
// faces, the top faces and the end heights of a wall all follow this one table.
#pragma once
#include <cstdint>

struct PathPoint;

// The shape codes that have a shape of their own; any other code is drawn flat.
constexpr int32_t kWallTopStyleCount = 12;

// One segment's top line along its length L, heights measured up from the wall's bottom. The
// breaks are the corners between the ends, in the style's own order (for the three-part styles
// the one reached from the start first); a break may lie before the start or past the end.
struct WallTopLine {
    float startHeight;
    float endHeight;
    int32_t breakCount;
    float breakAt[2];       // distance from the segment start
    float breakHeight[2];
    float peak;             // the shape's highest height, never 0 (1 stands in for it)
};

// The top line of `style` over a segment `length` long, from the heights h1, h2, h3 (any one
// length unit) and the pitches as stored (rise per 12 of run). A pitch of 0 in a style that rises
// by it gives a level run instead of a corner at infinity: its corner moves to the far end of the
// segment.
WallTopLine ComputeWallTopLine(int32_t style, float length, float h1, float h2, float h3, float pitch1,
                               float pitch2);

// The height (display units) of the wall segment that starts at `point` at its start (`atStart`
// 1) or its end (any other value), by its top style: the run to the next point (the first for the
// last point of a closed wall) enters the single slopes, and a point without a next point has no
// run. 0 without an open design with settings or for a null point.
float GetWallSegmentEndHeight(const PathPoint* point, int atStart);

// The plan length of the wall segment that starts at `point` (0 when it has no next point).
float WallSegmentRun(const PathPoint* point);

// The point after `point` along its wall, wrapping to the first point on a closed wall; null at
// the end of an open one.
PathPoint* NextWallPoint(const PathPoint* point);
