// Cabinet records: mirroring a cabinet's front layout.
#include "core/needs/needs_cabinets.h"

PlanObject* MirrorCabinet(PlanObject* cabinet, int32_t axis, bool flip) {
    (void)axis;
    (void)flip;
    return cabinet;
}
