// Deleting objects.
#include "core/delete_objects.h"

#include "core/plan_object.h"

// Delegates the whole removal to FreePlanObject and adds nothing itself.
void DeletePlanObject(PlanObject* obj) {
    FreePlanObject(obj);
}
