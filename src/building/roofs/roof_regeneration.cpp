// Regeneration of roofs.
#include "building/roofs/roof_regeneration.h"

#include "core/needs/needs_roofs.h"

#include "core/records/plan_object.h"

// The roof builder is not built yet: each roof keeps the parts it has.
void RegenerateRoof(PlanObject* roof) {
    (void)roof;
}
