// What the design model asks of the site code: fences and edging (building module).
#pragma once

struct PlanObject;

// Regeneration of edgings and fences after they changed or were read.
void RegenerateEdging(PlanObject* edging);
void RegenerateFence(PlanObject* fence);
