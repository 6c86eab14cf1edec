// Openings cut out of other objects' 3D surfaces, in their least form: the faces stay whole, and
// every wall top is level with its point.
#include "building/opening_cuts.h"

void AddRoofOpeningsToRoofPart(PlanObject*, SceneRecord*, int32_t, int) {}

void AddRoofOpeningsToSurface(PlanObject*, SceneRecord*, int) {}

void CutCabinetFrontOpenings(SceneRecord*, PlanObject*, PlanObject*) {}

void CutCountertopOpenings(PlanObject*, SceneRecord*) {}

float GetWallSegmentEndHeight(const PathPoint*, int) {
    return 0.0f;
}
