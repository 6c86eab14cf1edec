// Keeping the 3D scene in step with the design after edits, and the small services around it:
// plant growth of billboards, the turning backdrop, and plan point-in-polygon tests.
#pragma once
#include <cstdint>

struct DesignSettings;
struct SceneVertex;

// Drops and rebuilds the flagged members (Needs3DRebuild) of every group of the current floor,
// each group's walk ending at its first member that is not flagged. While the 3D view is hidden
// the scene is only marked stale.
void RefreshFlaggedGroupMembers3D();

// Ages every plant of the scene by `delta` (never below 1.0) and resizes its billboards. The
// caller redraws.
void AdjustPlantAges3D(float delta);

// Even-odd tests of a plan point against a polygon: (x, z) of each vertex of a vertex array, or
// 32-bit integer pairs (x, y). 1 inside, else 0; 0 for a null point or array. A point on an edge
// of the larger coordinate counts as inside, on the smaller as outside.
int16_t PointInPolygonF(const float* point, const SceneVertex* vertices, int32_t count);
int16_t PointInPolygonI(const int32_t* point, const int32_t* vertices, int32_t count);

// Does nothing; several places of the shell call it where a hook once was.
void NoOp3DHook(float a, float b, float c);

// Turns the backdrop with the view's heading: one quarter turn scrolls it by one picture width.
// Nothing while the design's view flags hold the fixed-backdrop bit.
void UpdateBackdropScroll(const DesignSettings* settings);
