// Building the parts of cabinets.
#include "core/needs_cabinets.h"

#include "core/plan_object.h"

// The cabinet part builders are not built yet: a cabinet keeps the parts it has.
void CreateCabinet(PlanObject* cabinet, float x, float y) {
    (void)cabinet;
    (void)x;
    (void)y;
}

void RegenerateCabinet(PlanObject* cabinet) {
    (void)cabinet;
}
