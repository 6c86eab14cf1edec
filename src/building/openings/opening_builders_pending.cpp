// The door and window builders still to come (PENDING.md): they build nothing.
#include "building/openings/opening_builders_pending.h"

void BuildFrenchDoorLeaf(PlanObject*, OpeningRecord*) {}

void BuildNineLightDoorLeaf(PlanObject*, OpeningRecord*) {}

void BuildGarageDoorLeaf(PlanObject*, OpeningRecord*) {}

void BuildArchDoorLeaf(PlanObject*, OpeningRecord*) {}

void BuildCustomOpening(PlanObject*) {}

void BuildDoorExtras(PlanObject*, OpeningRecord*) {}
