// What the design model asks of the roof code (building module).
#pragma once

struct PlanObject;

// The slope (rise per 12) that a roof plane part (kinds 32 and 41) keeps in its OwnedRecord; the
// texture projection lays shallower planes (below 12) flat in the plan. 12 without a record.
float RoofPartSlope(const PlanObject* part);
