// Building the parts of cabinets.
#include "core/needs/needs_cabinets.h"

#include "core/records/plan_object.h"

// The cabinet part builders are not built yet: a cabinet keeps the parts it has.
PlanObject* CreateCabinet(PlanObject* cabinet, float x, float z, float angle, int32_t style, int32_t subStyle,
                          int16_t reread) {
    (void)x;
    (void)z;
    (void)angle;
    (void)style;
    (void)subStyle;
    (void)reread;
    return cabinet;
}

void RegenerateCabinet(PlanObject* cabinet) {
    (void)cabinet;
}
