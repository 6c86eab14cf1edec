// Click selection in the 3D view.
#pragma once
#include <cstdint>

// Selects the object under the window point of the 3D view; 1 when something was selected. It
// stands in with no picking yet and returns 0 (see PENDING.md).
uint8_t PickObjectAt3D(int x, int y);
