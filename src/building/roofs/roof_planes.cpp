// Roof plane parts: what the design model reads of them.
#include "core/needs/needs_building.h"

float RoofPartSlope(const PlanObject*) {
    return 12.0f;
}
