// The custom door and window builder still to come (PENDING.md): it builds nothing.
#include "building/openings/opening_builders_pending.h"

void BuildCustomOpening(PlanObject*) {}
