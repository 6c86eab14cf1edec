// The presses of the selection and drawing tools on the drawing surface: what lies under the
// press is found and selected, then the current tool's drag runs or a menu opens.
#pragma once
#include <windows.h>

namespace workshop {

struct DesignSettings;
struct Layer;
struct SnapHit;

// A press at `logical` (the surface's logical coordinates): a left press with a tool finds the
// shape under it (selected shapes first), selects it for the transform tools or clears the
// selection on empty grid (unless Shift is held), and runs the tool's drag. A right press (the
// Pointer's) on empty grid clears the selection unless Shift is held and opens the view menu; on
// a selected shape followed by a drag it runs the Pointer's drag as a right drag; otherwise it
// selects what it hit as a left click would (Shift toggles) and opens the shape's context menu.
void HandleSurfaceMouse(HWND surface, UINT message, POINT logical);

// What lies under the hit record's point: in a rendered view the frontmost face; otherwise, or
// over no face, the outlines, selected shapes first (their handles, or their outlines in point
// selection), then all.
bool HitTestPress(const DesignSettings* s, Layer* first, SnapHit* hit);

} // namespace workshop
