// Boxes around shapes: the 3D box (min y, min x, min z, max y, max x, max z) and the view box
// (top, left, bottom, right in the view's projection). Empty boxes hold +32000 in their minima and
// -32000 in their maxima; callers empty a box before the first walker and may run several walkers
// into one box. The walkers go over the visible layers of a chain and recurse into members.
#pragma once
#include <cstdint>

namespace workshop {

struct Layer;
struct PathPoint;
struct PlanObject;

void ResetExtentBox(float box[6]);
void ResetViewBox(float box[4]);

// A point into a 3D box (an empty box becomes the point), and the cubic segment from `from`
// (its curveB leaving) to `to` (its curveA arriving) sampled at the design's curve smoothness.
void ExtendExtentsByPoint(float x, float y, float z, float box[6]);
void ExtendExtentsByCurve(const PathPoint* from, const PathPoint* to, float box[6]);

// The same into a view box, each point projected by the view camera (divided in perspective).
void ExtendViewBoxByPoint(float x, float y, float z, float box[4]);
void ExtendViewBoxByCurve(const PathPoint* from, const PathPoint* to, float box[4]);

// A shape's points and curve segments (only selected points with selectedOnly; pointsOnly: no
// curve sampling), then its members.
void ExtendBoundsByShape(const PlanObject* shape, bool selectedOnly, float box[6], bool pointsOnly);
void ExtendViewBoundsByShape(const PlanObject* shape, bool selectedOnly, float box[4], bool pointsOnly);
// The eight corners of the stored extent3D of every non-group shape (selected ones with
// selectedOnly), projected (Plane) or not (Stored).
void ExtendPlaneBoundsByShape(const PlanObject* shape, bool selectedOnly, float box[4]);
void ExtendStoredExtentsByShape(const PlanObject* shape, bool selectedOnly, float box[6]);

// The walkers over the visible layers of a chain. GetLayersBounds cuts the finished box's six
// values to three decimals (RoundToPrecision).
void GetLayersBounds(const Layer* first, bool selectedOnly, float box[6], bool pointsOnly);
void GetLayersViewBounds(const Layer* first, bool selectedOnly, float box[4], bool pointsOnly);
void GetLayersPlaneBounds(const Layer* first, bool selectedOnly, float box[4]);
void GetLayersStoredExtents(const Layer* first, bool selectedOnly, float box[6]);
// As GetLayersBounds without the rounding.
void GetSelectionBounds(const Layer* first, bool selectedOnly, float box[6], bool pointsOnly);

// Sign times (whole part + fraction cut to three decimals); a fraction of 0.9995 or more counts
// as 1, so 2.99951 gives 3 and -1.23456 gives -1.234.
float RoundToPrecision(float value);

// The shape's bounds2D (view box) and extent3D (its points and members), both from empty boxes;
// pointsOnly leaves the curves unsampled.
void UpdateObjectBounds(PlanObject* shape, bool selectedOnly, bool pointsOnly);
void UpdateObjectBoundsAll(PlanObject* shape);

// For a shape of two or more rows of two or more points: every point's distance along its row
// and its row's length (rows 1 and 2 measured on the first row, later rows on the third).
void MeasureRowPaths(PlanObject* shape);

// The point of the cubic segment from `from` to `to` at t.
void EvaluateSegmentPoint(const PathPoint* from, const PathPoint* to, float t, float out[3]);

// Whether the segment from `from` to `to` is straight: from's curveB and to's curveA all zero.
bool IsStraightSegment(const PathPoint* from, const PathPoint* to);

} // namespace workshop
