// Moving shapes up and down to a typed or dragged elevation: the lowest point of each selected
// shape lands on the elevation, its members moving with it.
#pragma once

namespace workshop {

struct PlanObject;

// Moves the shape (and, recursively, its members) vertically so that the lowest of its selected
// points lies at `elevation` display units above the floor; the bounds are recomputed. Nothing
// for null or a shape without a selected point.
void ApplyElevation(float elevation, PlanObject* shape);

// ApplyElevation on every shape of every layer that holds a selected point; the 3D view's meshes
// are rebuilt, the design redrawn and the selection's summary and readouts refreshed.
void ApplyObjectElevation(float elevation);

} // namespace workshop
