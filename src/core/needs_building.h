// What the design model asks of the door, window and ceiling code (building module).
#pragma once

// The five defaults of the ceiling and floor builder, in inches: 12, 96, 12, 3 and 18 at start.
extern float CeilingBuilderDefaults[5];

struct PlanObject;

// Rebuilds the generated pieces of a custom ceiling.
void RegenerateCustomCeiling(PlanObject* ceiling);
