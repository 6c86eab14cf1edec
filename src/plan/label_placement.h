// Where a segment's length is measured: between its points, or for a wall segment that is
// dimensioned on its faces, between the ends of the face the label stands on.
#pragma once

struct PathPoint;
struct PlanObject;

// The measured ends A and B of the segment from `start` to `end` of `obj` (plan x, y each). For a
// wall segment whose start point asks for face dimensioning each end moves half the wall's
// thickness along the segment, outward or inward by which side of the segment the neighbouring
// point lies on and the side the dimension is drawn on; an end without a neighbour stays. For
// anything else A and B are the points. Nothing when a pointer is missing.
void ComputeLabelPlacement(const PlanObject* obj, const PathPoint* start, const PathPoint* end, float* ax,
                           float* ay, float* bx, float* by);
