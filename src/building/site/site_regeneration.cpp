// Regeneration of edgings and fences.
#include "building/site/site_regeneration.h"

#include "core/needs/needs_site.h"

#include "core/records/plan_object.h"

// The edging and fence builders are not built yet: each object keeps the parts it has.
void RegenerateEdging(PlanObject* edging) {
    (void)edging;
}

void RegenerateFence(PlanObject* fence) {
    (void)fence;
}

void RegenerateTopography(uint8_t force, uint8_t redraw) {
    (void)force;
    (void)redraw;
}
