// The terrain rebuild the design model asks for.
#include "building/site/site_regeneration.h"

#include "core/needs/needs_site.h"

#include "core/records/plan_object.h"

void RegenerateTopography(uint8_t force, uint8_t redraw) {
    (void)force;
    (void)redraw;
}
