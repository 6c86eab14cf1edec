// The drawing surface's menu for a right press on empty space: the view's camera, the design
// tools' 2D or 3D variant, the 2D profile, the rotation origin and the layers, each item a frame
// command.
#pragma once
#include <windows.h>

namespace workshop {

// The menu as it stands for the current design: while the 2D profile is edited it has no tools,
// projection or layer items.
HMENU BuildSurfaceViewMenu();

// Opens the menu at the surface's logical point and sends the chosen item to the frame.
void ShowSurfaceViewMenu(HWND surface, POINT logical);

} // namespace workshop
