// The plan figures of the foundation and HVAC items: stiffener beams, post-tension strands,
// foundation slopes, foundation piers and air ducts. DrawPlanObject selects each item's pen first
// (dashed for beams, dotted for ducts, solid for the others); the figures go to the screen, to
// paper and to a running DXF export. Points are the item's outline points: two (A, B) for beams,
// strands, slopes and ducts, the four corners of its square for a pier.
#pragma once
#include <windows.h>

struct PlanObject;

// The beam's two edges, its width (Params[3]) apart about A-B; with automatic dimensioning its
// length dimension reading "<length>L, <width> W, <depth> D" (depth Params[2]).
void DrawStiffenerBeam(HDC dc, PlanObject* beam);

// The strand from A to B with a tick 10 across its start and a filled arrowhead at B.
void DrawPostTensionStrand(HDC dc, PlanObject* strand);

// An arrow from A down to B with wings 50 long at 30 degrees and the text "Slope" beside it.
void DrawFoundationSlope(HDC dc, PlanObject* slope);

// The pier's circle of its diameter (Params[0]) centred in its square and "<diameter> DIA" 33
// beyond its right side. A square that is not the pier's own (after a resize) is first rewritten
// as it, with the pier's bounds: the drawing changes the model here.
void DrawFoundationPier(HDC dc, PlanObject* pier);

// The duct's box, its width (Params[2]) across A-B, and a flow arrow ending at B: a shaft 25 / 1.5
// long in imperial designs and 55 / 1.5 in metric ones in the drawing colour, a line arrowhead on
// screen and a filled one on paper. With automatic dimensioning its size "<width>x<height>"
// (height Params[3]) along its middle and its length dimension beside it.
void DrawAirDuct(HDC dc, PlanObject* duct);
