// Moving the selection to a reference: a corner of its bounds onto the snap grid (Align to Grid),
// or each selected shape's side or centre onto the same side or centre of the anchor shape, the
// one selected last (Align Objects). The snap-grid rounding of points lives here too.
#pragma once
#include <cstdint>

namespace workshop {

struct DesignSettings;
struct PlanObject;

// Commands 5140..5143 (top-left, top-right, bottom-right, bottom-left); any other acts as 5140.
void AlignSelectionToGrid(int command);

// Commands 5485..5493 (top, horizontal centre, bottom, left, vertical centre, right, back, depth
// centre, front); any other acts as 5485. False when the anchor is gone or not selected.
bool AlignSelectionToAnchor(int command);

// Operation 5485..5493 on one shape: moves it (a group as one body) so that its side or centre
// along the command's axis meets the target's component. Nothing for a member of a group.
void AlignShapeToTarget(PlanObject* shape, int32_t op, const float target[3]);

// Rounds a design point to the snap grid of the drawing plane (halfway goes down); false when a
// spacing is 0.
bool SnapPointToGrid(const DesignSettings* settings, float* x, float* y, float* z);

// The nearest grid point of (x, y) at the zoomed snap spacings; false when a spacing is 0.
bool SnapPointToGrid2D(const DesignSettings* settings, int32_t x, int32_t y, float out[2]);

} // namespace workshop
