// The facing of a solid: on which side its first three points turn (+1 or -1), kept with every
// shape for the 3D view's surfaces.
#pragma once

namespace workshop {

struct PlanObject;

// From the first three points as they lie: +1 (true) unless they turn with a positive z of their
// normal, which gives false and, with markNegative, facing -1. True and no change for fewer than
// three points.
bool ComputeShapeFacing(PlanObject* shape, bool markNegative);

// For a closed, capped solid of two or more rows: the facing of its first three points as the
// current view turns them; then the same for every member.
void UpdateShapeFacing(PlanObject* shape);

} // namespace workshop
