// The custom door and window builder and the door and window types of the library still to come
// (PENDING.md): nothing is built, and a pressed type changes no opening.
#include "building/openings/opening_builders_pending.h"

#include "core/needs/needs_building.h"

void BuildCustomOpening(PlanObject*) {}

void ChangeCustomOpeningType(const LibraryEntry*, bool) {}
