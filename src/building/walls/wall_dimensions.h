// Wall dimensions: wall symbols (subkind 138) that measure from their wall across the room to the
// nearest wall on the side they face, to its centre line or its surface.
#pragma once
#include <cstdint>
#include "core/ids/object_subkinds.h"

struct Layer;
struct PathPoint;
struct PlanObject;

// True for a wall dimension: a wall symbol of subkind 138.
bool IsWallDimension(const PlanObject* obj);

// FitWallDimensions on every wall of a visible layer; nothing for a hidden or null layer.
void FitWallDimensionsOnLayer(Layer* layer);
// FitWallSideObject on every wall dimension of a wall; nothing for other objects.
void FitWallDimensions(PlanObject* wall);

// Measures the dimension again: from the point `offset` along its section, square to the section
// on the side it faces (flip set: the section's angle + 90 degrees), to the nearest wall of the
// current floor (FindWallAcrossRay). The length kept in the record's height is the distance to
// that wall's centre line, less half its thickness when the dimension's first point says it
// measures to surfaces (SegmentOption 1), and at least 10. A dimension facing open space keeps its
// length. Then PlaceWallDimension. Nothing unless the object is a wall dimension with its record
// and section points, the wall a wall, and a design with settings and a current floor is open.
void FitWallSideObject(PlanObject* dimension, PlanObject* wall);

// The nearest wall the ray from `start` to `end` (x, y each) meets on the layer, its own section
// `skipA`-`skipB` left out, as FindNearestWallCrossing finds it: `end` moves to the crossing, at
// least 10 from the start, a coordinate within 1 of the start's taking the start's. Returns that
// wall's thickness (LineWidth, inches), or 0 with `end` unchanged when no wall is met.
float FindWallAcrossRay(const float* start, float* end, const Layer* layer, const PathPoint* skipA,
                        const PathPoint* skipB);

// Places the dimension's points from its record: the first two at the ends of its width centred
// `offset` along the section, the third (when it has one) the measured length from the centre in
// the direction it faces, all at height 0; offsetEnd follows. Nothing when the width does not fit
// the section's room or the span would pass either end of it, or without the wall, its layer, the
// record or its section points.
void PlaceWallDimension(PlanObject* dimension);
