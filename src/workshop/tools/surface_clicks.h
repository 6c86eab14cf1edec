// The left presses of the selection and drawing tools on the drawing surface: what lies under the
// press is found and selected, then the current tool's drag runs.
#pragma once
#include <windows.h>

namespace workshop {

// A press at `logical` (the surface's logical coordinates): a left press with a tool finds the
// shape under it (selected shapes first), selects it for the transform tools or clears the
// selection on empty grid (unless Shift is held), and runs the tool's drag.
void HandleSurfaceMouse(HWND surface, UINT message, POINT logical);

} // namespace workshop
