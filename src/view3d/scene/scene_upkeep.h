// Keeping the 3D scene in step with the design after edits, and the small services around it:
// plant growth of billboards, the turning backdrop, and plan point-in-polygon tests.
#pragma once
#include <cstdint>

#include "core/geometry/point_in_polygon.h"

struct DesignSettings;
struct SceneVertex;

// RefreshFlaggedGroupMembers3D: core/needs/needs_library_drops.h.

// Ages every plant of the scene by `delta` (never below 1.0) and resizes its billboards. The
// caller redraws.
void AdjustPlantAges3D(float delta);

// Even-odd test of a plan point against the (x, z) of each vertex of a vertex array, by the rule of
// core/geometry/point_in_polygon.h (which holds the integer form). 1 inside, else 0; 0 for a null point or
// array.
int16_t PointInPolygonF(const float* point, const SceneVertex* vertices, int32_t count);

// Does nothing; several places of the shell call it where a hook once was.
void NoOp3DHook(float a, float b, float c);

// Turns the backdrop with the view's heading: one quarter turn scrolls it by one picture width.
// Nothing while the design's view flags hold the fixed-backdrop bit.
void UpdateBackdropScroll(const DesignSettings* settings);
