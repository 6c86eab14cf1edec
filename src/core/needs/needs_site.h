// What the design model asks of the site code: the terrain (building module).
#pragma once
#include <cstdint>

// Rebuilds the terrain of all floors when the terrain shows in a visible 3D view or `force` is set
// (with `redraw` the plan is redrawn), else only marks the design's topography as changed.
void RegenerateTopography(uint8_t force, uint8_t redraw);
