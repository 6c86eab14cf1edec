// The animation paths of the design (kind 228), as the menus and the 3D commands reach them.
#pragma once
#include <cstdint>

// The number of animation paths on every floor of the current design that pass each filter asked
// for: selected, active (numbered, not -1), named `name` exactly. 0 without a design.
int CountAnimationPaths(uint8_t selectedOnly, uint8_t activeOnly, uint8_t byName, const char* name);

// Copies the current camera (the walk-through camera when `walkThrough`) into the selected points
// of animation paths; nothing yet (see PENDING.md).
void ApplyCameraToPathPoints(bool walkThrough);
