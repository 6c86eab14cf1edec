// Regeneration of edgings and fences after they changed or were read (through RegenerateObject
// of core/needs/needs_generation.h for the model).
#pragma once

struct PlanObject;

void RegenerateEdging(PlanObject* edging);
void RegenerateFence(PlanObject* fence);
