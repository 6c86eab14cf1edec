// Curve smoothing: Smooth gives the selected points tangents from their neighbours (a tension times
// the chord between them), so the outline passes through them as a smooth curve; Unsmooth zeroes
// the selected points' tangents. Both make the shape a path (kind 8 closed, 9 open).
#pragma once

namespace workshop {

struct PlanObject;

// Nothing without a current design, for a shape without points, or when a row has fewer than 3
// points.
void SmoothShape(PlanObject* shape);
void UnsmoothShape(PlanObject* shape);

} // namespace workshop
