// The Excavate Topography tool: an outline drawn point by point becomes a cut into the terrain,
// whose slab RegenerateChildMesh builds.
#pragma once
#include <cstdint>

struct DesignSettings;
struct PlanObject;

// The texture of an excavation's sides.
constexpr int kExcavationTexture = 1115;

// Turns the closed outline the point entry made into an excavation: kind and subkind 134 in the
// landscape plan, no colours or materials of its own, the design's excavation depth as its
// thickness and that far below the ground, its points 1 above their place in the ground texture;
// then its slab and 3D records are built. An outline of fewer than 3 points is freed instead and
// null returned; null also for a null outline or settings.
PlanObject* FinishExcavation(PlanObject* outline, const DesignSettings* settings);

// The tool's handler, run by the dispatcher with the window point and the plan point (x, height,
// y) of each phase (1 press, 2 drag, 3 release): the point entry draws a closed outline from the
// press, and the outline it returns at the release becomes an excavation (FinishExcavation).
// Nothing without a design with settings.
void ExcavateTopographyTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
