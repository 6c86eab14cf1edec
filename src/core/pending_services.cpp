// Stand-ins for design-model services whose own work is not in yet (see PENDING.md).
#include "core/pending_services.h"

#include "core/plan_object.h"

// Unlinks and frees the object: the least a caller that removes an object needs.
void DeletePlanObject(PlanObject* obj) {
    FreePlanObject(obj);
}

void NormalizeLayerFlags() {}
