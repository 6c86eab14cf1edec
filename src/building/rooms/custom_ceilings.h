// Custom ceilings.
#pragma once

struct PlanObject;

// Rebuilds the generated pieces of a custom ceiling.
void RegenerateCustomCeiling(PlanObject* ceiling);
