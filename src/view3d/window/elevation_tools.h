// The elevation view's own tools: the placement of doors, windows, accessories and wall symbols
// on the wall sections the view shows, and the drag of what a Select press finds under the cursor.
#pragma once
#include <windows.h>

#include <cstdint>

// True for the tools whose press the elevation view hands to RunElevationTool: the door, window and
// accessory tools and the electrical, plumbing and heating wall symbols placed on walls.
bool IsElevationPlacementTool(int16_t tool);

// A press at (x, y) of the 3D window's logical coordinates, with the press message: places the
// current tool's item on the wall section under it, or, for the Select tool, picks and drags the
// object there.
void RunElevationTool(int32_t x, int32_t y, UINT message);
