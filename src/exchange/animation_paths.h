// Animation paths as the 3D commands reach them.
#pragma once

// Copies the current camera (the walk-through camera when `walkThrough`) into the selected points
// of animation paths; nothing yet (see PENDING.md).
void ApplyCameraToPathPoints(bool walkThrough);
