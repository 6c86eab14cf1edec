// The outline of a skylight or dormer cut-out made from the box of its placed parts.
#pragma once

struct PlanObject;

// The 2D bounds (top, left, bottom, right, screen units) and the 3D extent (lowest height, x, y,
// then highest height, x, y) of the outline parts (kind 61) among the opening's placed parts,
// both from empty boxes (+32000 minima, -32000 maxima), which is what they stay when there are no
// such parts or no record. Nothing unless all three are given.
void GetOpeningBounds(PlanObject* opening, float* bounds, float* extent);

// Replaces the object's outline by the four corners of the extent's plan box at height 0:
// (min x, min y), (max x, min y), (max x, max y), (min x, max y). Nothing for nulls.
void AddOpeningPoints(PlanObject* obj, const float* extent);
