// The 3D view's drawing grids thinned where they crowd. Towards the horizon a fine grid's lines
// fall closer than a few pixels to each other and shimmer; there only every second, fourth ...
// line is drawn, so the far grid fades to coarser spacings instead.
#pragma once
#include <cstdint>

#include "workshop/document/drawing_surface.h"
#include "workshop/view/camera.h"

namespace workshop {

// Grid lines are left out where they would fall closer than this to the lines drawn beside them,
// in pixels.
constexpr float kLeastGridGap = 4.0f;

// The on-screen gap, in pixels, at the design point `at` between the grid line running along
// `along` and its nearer neighbour `steps` steps `across` away on either side (all in points):
// the points through the camera's projection (`camera`, taken once for the frame, then the
// division by depth as ProjectSegment makes it), each line's direction on screen through the
// camera's linear map at its point. Under perspective the gaps grow towards the eye, so the far
// side's is the smaller. A point at or behind the eye, or one whose neighbours both are, answers
// a gap wide enough to draw.
float ScreenGridGap(const CameraMap& camera, const float* at, const float* along, const float* across, int32_t steps,
                    bool perspective);

// A piece of a grid line to draw, ends in points.
struct GridPiece {
    float from[3];
    float to[3];
};
constexpr int kMostGridPieces = 5;

// The pieces of `line` to draw, into `pieces` (kMostGridPieces room); their count. A line
// 2^r * m steps from the origin (m odd) is drawn where its gap to its neighbours 2^r steps away is
// at least kLeastGridGap: where the grid crowds, the lines left are every 2^r-th, at least that
// far apart. The origin's line and the box's edges are drawn whole.
int UncrowdedGridPieces(const CameraMap& camera, const DrawingGridLine& line, bool perspective, GridPiece* pieces);

} // namespace workshop
