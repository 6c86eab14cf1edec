// Where the length of one outline segment is measured from and to. A wall segment whose start point
// asks for its surfaces to be dimensioned is measured between the faces its neighbouring walls
// meet; every other segment between its two points.
#pragma once

struct PathPoint;
struct PlanObject;

// Writes the measured ends A (ax, ay) and B (bx, by) of the segment from `start` to `end` of `obj`
// (plan coordinates). For a wall whose start point has surface dimensioning on, each end moves
// half the wall's thickness along the segment, inward or outward by the side of the segment its
// neighbouring point lies on (the point before the start, the point after the end; across the
// closing point of a closed wall) compared with the side the segment's dimensions are drawn on; an
// end without a neighbour stays where it is. Changes nothing else. Nothing is written unless the
// two points and the four outputs are given.
void ComputeLabelPlacement(const PlanObject* obj, const PathPoint* start, const PathPoint* end, float* ax, float* ay,
                           float* bx, float* by);
