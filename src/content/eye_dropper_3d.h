// The eye dropper in the 3D view.
#pragma once

// Picks the material or colour under the window point of the 3D view and selects it in the
// library; nothing yet (see PENDING.md).
void RunEyeDropper3D(int x, int y);
