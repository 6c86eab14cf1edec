// Selecting by a rectangle of the drawing surface (the marquee of the transform tools): in object
// selection a shape whose whole view bounds, widened by 2 units, lie inside; in point selection
// every point that projects inside. The rectangle is in the surface's logical units.
#pragma once
#include <windows.h>

#include <cstdint>

#include "workshop/view3d/mesh_records.h"

namespace workshop {

struct Layer;
struct PlanObject;

void SelectShapesInRect(Layer* first, const RECT& rect, int8_t mode, bool draw);
void SelectLayerShapesInRect(Layer* layer, const RECT& rect, int8_t mode, bool draw);

// The polygons are of the 3D view's face vertices (MeshVertex); the polygon tool fills only x and
// y (surface coordinates).
// Selecting by a polygon of the surface (even-odd rule): in object selection a shape whose every
// point, members' points included, projects inside; in point selection every point inside.
void SelectShapesInPolygon(Layer* first, const MeshVertex* polygon, int32_t count, int8_t mode, bool draw);
void SelectLayerShapesInPolygon(Layer* layer, const MeshVertex* polygon, int32_t count, int8_t mode, bool draw);
bool AreShapePointsInPolygon(const PlanObject* shape, const MeshVertex* polygon, int32_t count);

// Whether the surface point lies in the polygon, by the even-odd rule; 0 for nulls.
int PointInPolygonF(const float* point, const MeshVertex* polygon, int32_t count);

} // namespace workshop
