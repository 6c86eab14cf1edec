// The labels a stairway shows at its start in the plan while automatic dimensioning is on: its
// width, its riser count and tread depth, "Up" and an arrow pointing into the flight.
#pragma once
#include <windows.h>

struct PlanObject;

// Draws the stairway's labels and arrow from its first outline point A (the start) back out of the
// flight: "<width>W" 10 units beyond A, "<n>R x <tread>T" 27 beyond it, "Up" 20.25 into the flight
// and the arrow's shaft from 27 to 54 into it, with a filled arrowhead at its far end. The count n
// of risers is the total rise (Params[4]) over the riser height (Params[1]), rounded, at least 1;
// the width is Params[0] and the tread depth Params[2]. A curved stairway (subkind 801) takes its
// direction from the start of its first curved span. Nothing without a context, a design with
// settings whose automatic dimensioning is on, or two outline points.
void DrawStairwayPlanLabels(HDC dc, PlanObject* stairway);

// The number of risers labelled for a total rise and a riser height: rise / riser height rounded
// to the nearest whole number, at least 1; 1 as well for a riser height of 0 or less or a
// quotient that is not finite.
long StairwayRiserCount(float totalRise, float riserHeight);
