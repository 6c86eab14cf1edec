// Turning a flat profile (a shape of one row) into a solid by appending rows: revolving it about
// an axis perpendicular to the drawing plane, extruding it in steps along its normal (the Extrude
// dialog) or once along the view's depth axis (the extrude tool). A shape of two or more rows is
// left as it is.
#pragma once
#include <cstdint>

#include "workshop/draw2d/wire_frame.h"

namespace workshop {

struct PathPoint;
struct PlanObject;

// The Extrude dialog's limits on the number of segments.
constexpr int32_t kFewestExtrudeSegments = 1;
constexpr int32_t kMostExtrudeSegments = 1000;

// The coordinate pair (indices into x, y, z) of the plane in which three points spread least:
// X-Z when the y extent is the smallest, else X-Y when the z extent is not above the x extent,
// else Z-Y.
void LeastSpreadPlane(const PathPoint* a, const PathPoint* b, const PathPoint* c, int* first, int* second);

// Whether the three points turn counter-clockwise (signed area not negative) in that plane.
bool IsTriangleCounterClockwise(const PathPoint* p0, const PathPoint* p1, const PathPoint* p2);

// The vector of one extrusion step of `depth` along the normal of the three points, scaled by the
// normal's largest component and signed so that the direction does not depend on the order the
// profile was drawn in; false when they are collinear.
bool ComputeExtrusionVector(float depth, const PathPoint* p0, const PathPoint* p1, const PathPoint* p2,
                            float vector[3]);

// Revolves the profile by params->sweep from params->startAngle about params->centre: 4 rows per
// started quarter turn. Nothing when a row would leave +-32000.
void RevolveShape(PlanObject* shape, PointTransformParams* params);

// `count` rows of `spacing` each (count 1..1000; others do nothing). Nothing when a row would
// leave +-32000; a point that cannot be made removes the rows already appended.
void ExtrudeShape(PlanObject* shape, float spacing, int32_t count);

// One row `depth` along the drawing plane's depth axis.
void ExtrudeShapeOnce(PlanObject* shape, float depth);

// Turns a whole point record (position and tangents) by angle - startAngle about the centre in the
// drawing plane; with flag 0x100 only an eligible point (selected, unlocked).
void RotateShapePoint(PathPoint* point, int flags, const PointTransformParams* params);

} // namespace workshop
