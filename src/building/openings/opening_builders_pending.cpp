// The door and window builders still to come (PENDING.md): they build nothing.
#include "building/openings/opening_builders_pending.h"

void BuildCustomOpening(PlanObject*) {}

void BuildDoorExtras(PlanObject*, OpeningRecord*) {}
