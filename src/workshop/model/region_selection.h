// Selecting by a rectangle of the drawing surface (the marquee of the transform tools): in object
// selection a shape whose whole view bounds, widened by 2 units, lie inside; in point selection
// every point that projects inside. The rectangle is in the surface's logical units.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct Layer;
struct PlanObject;

void SelectShapesInRect(Layer* first, const RECT& rect, int8_t mode, bool draw);
void SelectLayerShapesInRect(Layer* layer, const RECT& rect, int8_t mode, bool draw);

} // namespace workshop
