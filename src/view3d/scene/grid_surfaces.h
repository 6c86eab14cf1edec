// Grid surfaces in 3D: a surface object (kind 10, subkind 173) whose points form a regular grid of
// heights is drawn with smooth shading per vertex: each grid vertex is shaded by the local slope,
// the shades are softened over their neighbours, and a texture is laid on by object-linear
// generation.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"
#include "core/ids/object_subkinds.h"

struct PlanObject;
struct SceneRecord;

// The grid a grid surface keeps: columns and rows of cells (IntParams[0] and [1]), the cell width
// and depth (Params[0] and [1]). False for another object or a grid without cells.
bool GridSurfaceSize(const PlanObject* surface, int32_t* columns, int32_t* rows, float* width, float* depth);

// Fills `colours` ((rows + 1) x (columns + 1), row by row) for rows 0 to rows - 1 with the base
// colour shaded by the slope at each vertex, then softened; row `rows` is left as it is. Nothing
// unless the surface has (columns + 1) x (rows + 1) points.
void ComputeGridVertexColours(RGB16* colours, const RGB16& base, int32_t columns, int32_t rows, float width,
                              float depth, const PlanObject* surface);

// Draws one record of a grid surface (its faces the grid's cells as quads, row by row).
void DrawGridSurface(SceneRecord* record);
