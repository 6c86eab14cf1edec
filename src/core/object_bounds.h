// Bounds of objects: the plan rectangle and the 3D box an object's outline covers.
#pragma once

struct PlanObject;

// Recomputes the object's Bounds2D (top, left, bottom, right) and Extent3D (lowest height, x, y,
// highest height, x, y) from empty boxes. A null object is left alone.
void UpdateObjectBoundsAll(PlanObject* obj);
