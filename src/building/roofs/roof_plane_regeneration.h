// The plane of a freehand roof: the face that slopes at the roof's pitch along its slope
// direction over its outline, the slope arrow that shows the direction in the plan, and "Set
// Slope To Edge". RegenerateRoofAttachments rebuilds both after every change of a freehand roof.
#pragma once

struct PathPoint;
struct PlanObject;

// Puts the face's points on the roof's plane: row one through the plane that rises by the pitch
// along the slope direction, shifted so that its lowest point (with the roof's reference flag, its
// SubOption, set) or its highest point (flag clear) lies at 0; row two 6 inches above. The plane's
// coefficients go to the face's Params[1..4]. Nothing for fewer than 3 points per row.
void FitRoofPlaneToSlope(const PlanObject* roof, PlanObject* face);

// Sets the roof's slope direction square to its outline edge a-b (a quarter turn to the left of
// a-b on the screen when the outline runs clockwise, to the right otherwise), so that the roof
// falls towards that edge; regenerates the roof, refreshes it in 3D and redraws the views.
void SetSlopeToEdge(PlanObject* roof, const PathPoint* a, const PathPoint* b);

// Rebuilds the freehand roof's plane and slope arrow.
void RegenerateRoofAttachments(PlanObject* roof);
