// Framing members in their least form: none are built yet.
#include "building/framing_scene.h"

void RegenerateWallFraming(Layer*) {}

void BuildCutoutFraming(PlanObject*, float, int) {}

void BuildBeamFraming(PlanObject*) {}

void RegenerateFoundationPier(PlanObject*) {}

void RegenerateFramingColumn(PlanObject*) {}
