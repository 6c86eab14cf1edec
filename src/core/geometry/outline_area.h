// The area an object's outline encloses and the way the outline runs.
#pragma once
#include <cstdint>

struct PlanObject;

// The area of the outline (curved spans followed) in square feet in imperial designs and square
// metres in metric ones; 0 without design settings, for fewer than three vertices or when the
// vertex array cannot be made.
float ComputeObjectArea(const PlanObject* obj);

// True when the outline's plan points (X, Y in list order, the last joined to the first) run
// clockwise as drawn on the screen, whose y grows downward: the signed area sum is not negative.
// True for an object without points; false for null.
bool IsOutlineClockwise(const PlanObject* obj);
