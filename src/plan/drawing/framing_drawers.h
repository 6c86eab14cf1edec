// The framing plan's figures: the joists of floors, floor-joist objects and decks as dotted lines,
// and the outlines and labels of framing beams and columns. Each goes to the screen, to paper and
// to a running DXF export; nothing without a context, an object or an open design.
#pragma once
#include <windows.h>

struct PlanObject;

// The joist lines laid across the object's outline at framing value 7 (degrees) every value 1, in
// the Framing plan alone (plan bits exactly 512) and not for concrete. A spacing under 6 inches
// is replaced by the design's stud spacing, which the object keeps.
void DrawFloorJoistsInPlan(HDC dc, PlanObject* obj);

// The beam's two sides, its width (value 1) apart about its first two points, with their end lines
// and, while dimension texts are shown, its length labelled with width and depth (value 2).
void DrawFramingBeamInPlan(HDC dc, PlanObject* beam);

// The column's square (a circle in it for steel) and "<width> DIA" beside it. A square that is not
// the column's own width (after a resize) is first rewritten about its centre, with the column's
// bounds: the drawing changes the model here.
void DrawFramingColumnInPlan(HDC dc, PlanObject* column);
