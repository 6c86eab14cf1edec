// The plan overlap of two objects, in its least form: the extent test that comes before the
// outline test (see PENDING.md).
#include "plan/outline_overlap.h"

#include "core/app_state.h"
#include "core/plan_object.h"

bool OutlinesOverlap(const PlanObject* a, const PlanObject* b) {
    if (!g_App.currentDocument || !a || !b) {
        return false;
    }
    const float* ea = a->Extent3D;
    const float* eb = b->Extent3D;
    return ea[1] <= eb[4] && eb[1] <= ea[4] && ea[2] <= eb[5] && eb[2] <= ea[5];
}
