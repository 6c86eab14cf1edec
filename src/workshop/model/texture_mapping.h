// The planar texture mapping of shapes: each shape's projection plane, its mapping rectangle in
// that plane and every point's u and v, recomputed from the points after every edit and load.
#pragma once

namespace workshop {

struct PlanObject;

// The extent of every shape of every layer, visible or not: the rectangle of shapes in surface
// mapping (mappingMode 1).
extern float g_MappingBox[6];

// The shape's plane (from the extent of its first row: the flattest axis), rectangle (its first
// row's, or the design box's in surface mapping, recomputed first with refreshDesignBox) and
// texture coordinates (0..1). Nothing without a current design with settings, for a shape without
// points or rows. Groups are not passed (callers rebuild the members).
void RebuildShapeMapping(PlanObject* shape, bool refreshDesignBox);

// Recomputes g_MappingBox from every top-level shape of every layer of the current design.
void ComputeMappingBox();

// RebuildShapeMapping for the shape, or for each member of a group, recursively.
void RebuildShapeTree(PlanObject* shape);

// After a file or the copy buffer was read: the mapping box, then every shape's mapping.
void RefreshShapesAfterLoad();

} // namespace workshop
