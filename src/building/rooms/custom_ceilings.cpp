// Custom ceilings.
#include "building/rooms/custom_ceilings.h"

#include "core/records/plan_object.h"

// The custom ceiling builder is not built yet: the ceiling keeps the pieces it has.
void RegenerateCustomCeiling(PlanObject* ceiling) {
    (void)ceiling;
}
