// The transform tools of the drawing surface: a press on a shape moves, resizes (by a handle of
// its box), turns, shears or pulls out the whole selection. Each follows the framework's phases:
// an XOR band while the mouse moves, one editing operation and one undo step at the release.
#pragma once
#include <cstdint>

namespace workshop {

// The Pointer's drag of the selection; the band is the moved box, or the selected points moved in
// point selection. Released at the press, nothing moves and no step is stored.
int MoveSelectionTool(int screenX, int screenY, float x, float y, float z, int phase);
// The drag of a box handle: the selection scales about the opposite corner.
int ResizeSelectionTool(int screenX, int screenY, float x, float y, float z, int phase);
// Turns the selection about its box's centre, in whole degrees.
int RotateSelectionTool(int screenX, int screenY, float x, float y, float z, int phase);
// Shears the selection along the plane axis the drag mostly follows, anchored at its centre.
int SkewSelectionTool(int screenX, int screenY, float x, float y, float z, int phase);
// Pulls the selected flat shapes out of the drawing plane while the button is held.
int ExtrudeTool(int screenX, int screenY, float x, float y, float z, int phase);

// The extrude's base rectangle: the face of the 3D box (min y, x, z, max y, x, z) that lies on the
// drawing plane's side, four corners of (x, y, z); returns the plane's normal axis (0 x, 1 y, 2 z),
// or -1 for an unknown plane.
int ExtrudeBaseRectangle(int16_t plane, const float extent[6], float base[12]);
// The corner of the base rectangle the press grabs: the nearest on the plane axes, the distances
// taken to (min, min), (max, min), (max, max), (min, max) and the first no farther than any other.
int GrabCorner(int16_t plane, const float extent[6], const float press[3]);

// The correction that keeps a box moved by (dh, dv) on the plane axes h and v within the drawing
// grid: inside the grid (and off the shown grid planes it was wholly on one side of) when the
// grid constraint is on and the box started inside, else within three times the grid.
void LimitMovedBox(const float extent[6], int h, int v, const float move[2], float correction[2]);

} // namespace workshop
