// Regeneration of roofs, stairways and railings, and the cut-outs of roof openings.
#include "core/needs_roofs.h"

#include "core/plan_object.h"

// The roof, stair and railing builders are not built yet: each object keeps the parts it has.
void RegenerateRoof(PlanObject* roof) {
    (void)roof;
}

void RegenerateStairway(PlanObject* stairway) {
    (void)stairway;
}

void RegenerateRailing(PlanObject* railing) {
    (void)railing;
}

void RefitRoofOpening(PlanObject* opening, float x, float y, float value) {
    (void)opening;
    (void)x;
    (void)y;
    (void)value;
}

void CreateRoofOpening(PlanObject* opening, int which) {
    (void)opening;
    (void)which;
}

void FitRoofAttachments(PlanObject* roof) {
    (void)roof;
}
