// The picture object of a scaling run: placed at the window's top-left corner, with its upright
// panel generated from its two points, and the window-to-plan conversion that places it.
#pragma once
#include <cstdint>

#include "scaler/plan_records.h"

namespace scaler {

// The view's projection as the plan view shows it: looking straight down, no perspective, and the
// ground plane as the plane window points fall on.
void SetTopViewProjection();

// The plan point (x, height, y) under a window point: through the working plane, the inverse view
// rotation and the pan; with `convert` divided by the zoom. Nothing is written without a current
// document. `grid` and `snapHit` have no effect: nothing in this program snaps to the grid.
void SnapCursorToPlan(int windowX, int windowY, float* x, float* height, float* y, uint8_t grid, void* snapHit,
                      uint8_t convert);

// A new picture on the current floor: a line of 1440 units through the plan point under the
// window's corner, 720 display units high, with the next picture texture id on its surfaces and
// points, and its panel. Null without a current floor or settings, or when memory is short.
PlanObject* CreateImageObject();

// Replaces the picture's generated panel by one built from its first two points: those points as
// they are, then the same two raised by the picture's height, with the first point's materials and
// the texture running once across. Returns the panel, or null (not a picture, fewer than two
// points, no design).
PlanObject* RegenerateChildOutline(PlanObject* obj);

} // namespace scaler
