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

// Where walls cross the guide lines of a wall started on another wall's face.
constexpr int32_t kWallCrossingCapacity = 1000;
constexpr int32_t kMostWallCrossings = 998;

// The points (x, y pairs) where the infinite line through p and q crosses a segment of a wall of
// the current floor (a closed wall's closing segment too), the segment from skipA to skipB (either
// order) left out when both are given. A crossing counts when it lies within the segment's box
// grown by 1 on every side and is a real one (no coordinate of 30000 or more, which parallel lines
// give). At most 998 are collected. A new array the caller frees with FreeWallCrossings, its count
// in *count; null (count 0) without a current floor or when memory runs out.
float* CollectWallCrossings(const float* p, const float* q, const PathPoint* skipA, const PathPoint* skipB,
                            int32_t* count);

// Of the crossings, the nearest one ahead of p along p to q and the nearest one behind it, each
// measured from a point 5 from p on its own side (a crossing as near to both counts as behind).
// Either result is (32000, 32000) when there is none on its side.
void NearestCrossings(const float* crossings, int32_t count, const float* p, const float* q, float* ahead,
                      float* behind);

void FreeWallCrossings(float* crossings);
