// Deleting objects from a design.
#pragma once

struct PlanObject;

// Unlinks the object from its list and frees it with everything it owns. Null is ignored.
void DeletePlanObject(PlanObject* obj);
