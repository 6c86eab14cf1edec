// The site's slope lots and slope sections in the plan. Both tilt the ground from a high end A
// (the first point) toward B (the second) by the descent angle kept with A (SegmentParams[0],
// degrees). A slope lot shows an arrow with a wide head, a cross line at its high end, "Elevation=0"
// and its descent; a section a smaller head, its two end elevations, its descent, its length and
// two cross lines carried across the lot.
#pragma once
#include <windows.h>

struct PlanObject;

// The slope lot's arrow (head 150 long at 30 degrees on either side), its cross line 400 long at A
// and its texts. While a DXF export runs one more open polyline carries the figure with a head 100
// long at 45 degrees. Nothing without a context, the object or two points.
void DrawSlopeLot(HDC dc, PlanObject* obj);

// The section's head (75 long at 30 degrees), its elevations (Elevation at A, less the descent's
// drop over the section's length at B), its descent, its length dimension when automatic
// dimensioning is on, and its cross lines at both ends in the drawing colour. Texts are turned
// to stay upright. Nothing without a context, the object, a design with settings or two points.
void DrawSlopeSection(HDC dc, PlanObject* obj);

// A text angle in degrees turned so that the text reads upright: above 360 it loses 360, and one
// between 90 and 270 (both excluded) is turned by 180.
float UprightTextDegrees(float degrees);
