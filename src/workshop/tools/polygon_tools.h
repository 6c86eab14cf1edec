// The tools that take their points click by click after the first drag: the closed and open
// polygons and curves (303, 306, 307, 311) and Select In Polygon (201). Their loops take the
// surface's messages themselves and dispatch none: a left click adds a point, a double click or
// a right click ends (Select In Polygon: only a right click), Tab steps the snap mode.
#pragma once
#include <windows.h>

namespace workshop {

// The polygon and curve tools: the drag's release is the first point; at the end the outline
// becomes a closed (kind 10) or open (kind 11) shape, as one "Poly" step.
int PolygonTool(int screenX, int screenY, float x, float y, float z, int phase);

// Selects (with Shift at the press: toggles) the shapes whose points lie in the polygon of the
// press and the clicked vertices.
int SelectInPolygonTool(int screenX, int screenY, float x, float y, float z, int phase);

// The design point a polygon click stands for: the surface point on the drawing plane, snapped,
// kept in the grid, and with Shift kept to the plane axis along which it is farther from `last`.
void PolygonCandidate(POINT logical, const float last[3], bool shift, float out[3]);

// One step of the rubber segment from the last fixed point: the segment to `candidate` drawn again
// (in the dc's inversion mode, which erases it), the view scrolled towards the cursor when it lies
// outside, and the segment to the cursor's candidate drawn, which becomes `candidate`.
void MovePolygonBand(HDC dc, const float last[3], float candidate[3], POINT cursor, bool shift);

// How near (logical units) the last click must be to the first point to close on it: the smaller
// grid snap step plus 1 with grid snapping, a hundred-twentieth of a unit without.
float ClosingTolerance();

} // namespace workshop
