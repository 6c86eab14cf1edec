// The wall panel: the property panel of walls and of the wall tools. It edits the selected
// segments' top shape, heights, pitches and dimension options, the walls' thickness and stud
// spacing, and the curved wall tool's segment length; every value typed also becomes the default
// of the next wall. Its create and fill operations are in building/panels/panel_entries.h.
#pragma once
#include <cstdint>

// The top shape the panel shows: 0 to 11, -1 while the selected segments differ (no cross check
// of the heights applies then).
int32_t ShownWallTopShape();

// Which height and pitch fields a top shape uses: bit 0 base, 1 C, 2 D, 3 pitch A, 4 pitch B.
uint32_t WallTopShapeFields(int32_t shape);

// The cross check of the three heights by the shown top shape: a peak (shapes 4-7) must reach the
// base and C; a clipped corner (8-11) must have C at least the base. True when they pass.
bool WallHeightsAgree(int32_t shape, float base, float c, float d);
