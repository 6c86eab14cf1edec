// The commands that lay out the frame around the current design: the plan, split, 3D and
// elevation views, the palette and plant bars, the task bar and its pages, the floating 3D pane,
// the arrangement of the design windows, and the library categories of the library bar.
#pragma once
#include <windows.h>

// Carries out the command when it is one of these: true, with the router's result in `result`
// (false for the window arrangements, so the frame's default processing arranges them). False
// for any other id.
bool HandleLayoutCommand(HWND frame, WORD id, bool* result);
