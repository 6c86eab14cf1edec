// Decks: the surface, and edge by edge the steps hanging on it, the railing with its balusters,
// the posts and the skirting; and the area of the floor cut-outs over a deck or floor.
#pragma once

struct PlanObject;

// The area (square feet, square metres in a metric design) of the cut-outs on the object's floor
// that lie within its height band and have a point inside its outline (curved sides followed).
// 0 without a current design or object.
float ComputeDeckCutoutArea(PlanObject* obj);

// True when the plan parts of two 3D extent boxes overlap, touching included; heights ignored.
bool TestPlanExtentsOverlap(const float* a, const float* b);

// Puts the numbering of deck steps back to its start; each estimate run begins with it.
void ResetDeckStepCounter();
