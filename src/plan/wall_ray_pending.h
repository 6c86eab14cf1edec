// The ray across a room to the nearest wall, which the wall tools' dimension fitting owns; it
// stands here until that work lands (PENDING.md).
#pragma once

struct Layer;
struct PathPoint;

// Cuts the ray from `start` to `end` (x, y each; `end` moved in place) at its nearest crossing
// with a wall segment of the layer, the segment from ignoreA to ignoreB left out: `end` moves to
// the crossing (at least 10 from the start; a coordinate within 1 of the start's takes the
// start's). Returns the thickness (LineWidth) of the wall met, 0 (and `end` unchanged) when none.
float FindWallAcrossRay(const float* start, float* end, const Layer* layer, const PathPoint* ignoreA,
                        const PathPoint* ignoreB);
