// Where lines meet the walls of a floor: the nearest wall a wall end or a measuring ray runs into.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

// The wall segment met first by the line from `from` towards `to` (x, y each), measured from
// `from`: over every wall of the layer and every pair of consecutive centre points (a closed
// wall's closing pair too), except the pair `skipA`-`skipB` in either order, the crossing X of the
// two lines counts when it lies within the reach |from to| + 20 of `from`, no further than
// |from to| from `to`, and strictly inside the segment (more than 1 from each of its ends as
// measured along it). Returns the distance from `from` to the nearest crossing and sets *x, *y and
// *wall to it, or returns a negative number (leaving them alone) when no crossing counts.
float FindNearestWallCrossing(const float* from, const float* to, const Layer* layer, const PathPoint* skipA,
                              const PathPoint* skipB, float* x, float* y, const PlanObject** wall);
