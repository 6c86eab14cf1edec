// What every drop of a colour or material onto the 3D view shares: the refusals of a press, the
// drop point, the frame flying from the entry to it, the cross a repeated placement leaves, and
// the view redrawn at once.
#pragma once

#include <windows.h>

// Tells the user why nothing can be applied (no design, or a 3D style that shows no materials)
// and answers true; false when a drop may go ahead. `repeat` picks the words of a repeated
// placement, which may also place a colour.
bool RefuseSurfaceDrop(bool repeat);
// The cursor's point in the 3D view's logical coordinates.
POINT CursorIn3DView();
// A small frame flies from the centre of `entry` to the cursor.
void AnimateDropFrom(HWND entry);
// A cross where a repeated placement applied the item, drawn with the 3D view's own pen; the next
// frame takes it away.
void MarkDropApplied(POINT at);
// Marks the 3D frame stale and repaints the 3D view at once.
void Redraw3DViewNow();
