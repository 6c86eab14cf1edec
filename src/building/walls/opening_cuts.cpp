// Openings cut out of other objects' 3D surfaces, in their least form: the faces stay whole.
#include "building/walls/opening_cuts.h"

void AddRoofOpeningsToRoofPart(PlanObject*, SceneRecord*, int32_t, int) {}

void AddRoofOpeningsToSurface(PlanObject*, SceneRecord*, int) {}
