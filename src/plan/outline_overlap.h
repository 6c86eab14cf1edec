// Whether two objects overlap in the plan.
#pragma once

struct PlanObject;

// True when the plan outlines of the two objects overlap: for now when their 3D extents overlap in
// the plan. False without a design or an object.
bool OutlinesOverlap(const PlanObject* a, const PlanObject* b);
