// Regeneration of roofs after they changed or were read (through
// RegenerateObject of core/needs/needs_generation.h for the model).
#pragma once

struct PlanObject;

void RegenerateRoof(PlanObject* roof);
