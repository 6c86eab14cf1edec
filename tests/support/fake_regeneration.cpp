// RegenerateObject of core/needs/needs_generation.h for the model's test programs: it notes the call
// and keeps its reason, so that a test can tell an edit from a nudge or a read.
#include "support/fake_regeneration.h"

#include "support/needs_calls.h"

std::vector<RegenerateReason> g_RegenerateReasons;

void RegenerateObject(PlanObject* obj, RegenerateReason reason) {
    RecordNeedsCall("RegenerateObject", obj);
    g_RegenerateReasons.push_back(reason);
}
