// The tangent vectors of outline points: smoothing an outline into a curve through its points,
// straightening it again, and the axis swaps that lay a shape built in one plane into another.
// ControlC is never changed here except by LayPointsIntoPlan.
#pragma once
#include <cstdint>

struct PlanObject;

// Gives each point with two neighbours the tangent tension x (next - previous) in both
// coordinates of the design's view plane, as ControlA and ControlB alike; the tension is
// SmoothTension / 10. A closed outline's first and last points count their wrap-around neighbours;
// an open one's keep their vectors. Nothing without an object or a design with settings.
void SmoothObjectPoints(PlanObject* obj);
// The same for the selected points only.
void SmoothSelectedPoints(PlanObject* obj);

// Sets ControlA and ControlB of every point (or every selected point) to zero: straight spans.
void ClearPathPointControls(PlanObject* obj);
void ClearSelectedPointControls(PlanObject* obj);

// The curve and straighten commands on one object: property lines, edgings, fill regions, ground
// fills, stairways, railings and animation paths are smoothed or straightened; any other object
// is deselected (with redraw) so that the commands after it leave it alone.
void CurveObjectOutline(PlanObject* obj);
void StraightenObjectOutline(PlanObject* obj);

// Exchange Height and Y (or X and Y) of every point and of its ControlA and ControlB.
void SwapPointHeightAndY(PlanObject* obj);
void SwapPointXAndY(PlanObject* obj);

// Lays an outline drawn upright in the front plane flat into the plan at height 0: Y (and the Y of
// all three control vectors) takes the Height value, then the heights become 0. With `members`
// the same for every member, recursively.
void LayPointsIntoPlan(PlanObject* obj, uint8_t members);
