// Click selection in the 3D view.
#pragma once
#include <cstdint>

// Selects the object under the window point of the 3D view (logical units of its DC), as a click
// in the plan would: Shift adds to the selection, a wall selects the segment hit, a door or window
// itself; the sky and the ground deselect everything. 1 when something was picked, else 0.
uint8_t PickObjectAt3D(int x, int y);
