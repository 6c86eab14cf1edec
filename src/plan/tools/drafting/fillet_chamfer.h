// Rounding and cutting one corner of an outline: the fillet (an arc tangent to both sides, or the
// inverted arc centred on the corner) and the chamfer (a straight cut), with their live previews,
// and the Fillet, Inverted Fillet and Chamfer tools that drive them by mouse.
#pragma once
#include <windows.h>

#include <cstdint>

struct HitRecord;
struct PathPoint;
struct PlanObject;

// While set (the default) the fillet draws its arc and radius during a drag and shows the radius
// in the status readout; a caller filleting by a typed value turns it off around its calls.
extern uint8_t g_FilletFeedbackOn;

// Whether the corner tools work on the object: not inside a group, not part of a custom object,
// at least 3 points, and one of the outline kinds (floors, property lines, pathways, edging,
// fences, ground fills, topography, railings, cut-outs, decks, freehand roofs, generated meshes,
// joists, animation paths), or a detail shape (rectangle, oval, line, polygon, arc, multigon,
// freehand) set to point-level editing.
bool IsCornerToolObject(const PlanObject* obj);

// One phase (1 press, 2 drag, 3 release) of a fillet at the plan point (x, y) on the corner the
// press hit (`hit`: its object and point; the record is updated between phases). The modifier
// word's Shift bit (4), or the Inverted Fillet tool, makes the inverted form. With `typedRadius`
// the point's distance from the corner is the radius itself. At the press the refusals are told
// to the user; afterwards they only end the call. Sets the press's filletApplied when the corner
// qualified. Returns the radius made or previewed (0: none).
float ApplyFillet(float x, float y, int16_t phase, HitRecord* hit, uint16_t modifiers, uint8_t typedRadius);

// One phase of a chamfer at the plan point (x, y): the setback along each side is the point's
// distance from the corner, shortened until the cut fits inside both sides. The release cuts the
// corner (CutChamfer). Refusals as for the fillet. Returns the cut's length (0: none).
float ApplyChamfer(float x, float y, int16_t phase, HitRecord* hit, uint16_t modifiers);

// Cuts the corner V of the object with `setback` along both sides towards `previous` and `next`
// (shortened in steps of 0.01 until it fits with 0.01 to spare): V moves onto the previous side
// and a new point on the next side follows it; then temporary points are dropped, the selection
// cleared and the object regenerated. False (nothing changed) when nothing fits.
bool CutChamfer(PlanObject* obj, PathPoint* corner, PathPoint* previous, PathPoint* next, float setback);

// An elliptic arc in the plan drawing context with its current pen. `rect` is top, left, bottom,
// right in window units; the arc starts at compass degrees `start` (0 up, clockwise) and runs
// `sweep` degrees clockwise (counter-clockwise when negative). Nothing when both ends fall on one
// pixel.
void DrawPlanArc(HDC dc, const int16_t* rect, int16_t start, int16_t sweep);

// The tools' handlers, given the phase's plan point in the plan's two axes. Each hands the
// press's hit record to the corner operation and, at the release, ends the drag and gives up the
// mouse capture.
void FilletTool(float x, float y, int16_t phase);
void ChamferTool(float x, float y, int16_t phase);
