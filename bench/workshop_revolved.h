// The workshop rows' revolved shapes: a vase's outline of `points` points turned about the vertical
// axis in `turns` rows, on the current design's current layer.
#pragma once

namespace workshop {
struct PlanObject;
}

namespace workshop_bench {

// One shape with its axis at (x, z); returns it linked on the current layer.
workshop::PlanObject* AddRevolvedShape(float x, float z, int points, int turns);

// `shapes` shapes in a square grid 60 points apart, centred on the workspace.
void AddRevolvedGrid(int shapes, int points, int turns);

} // namespace workshop_bench
