// The elevation view's own tools: the placement of doors, windows, accessories and wall symbols
// on the wall sections the view shows, and the drag of what a Select press finds under the cursor.
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// True for the tools whose press the elevation view hands to RunElevationTool: the door, window and
// accessory tools and the electrical, plumbing and heating wall symbols placed on walls.
bool IsElevationPlacementTool(int16_t tool);

// A press at (x, y) of the 3D window's client coordinates, with the press message (left press or
// double-click, right press): picks the scene there and places the current tool's item on the
// wall section under it, or, for the Select tool, selects the object there and, pressed again,
// drags it; a right press opens the object's menu, or on empty space the directions' menu. Returns
// the object the press acted on (the new item after a placement), or null.
PlanObject* RunElevationTool(int32_t x, int32_t y, UINT message);
