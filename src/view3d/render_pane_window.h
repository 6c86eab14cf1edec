// The 3D pane (class OmbrelClass) as far as the 3D view needs it: the pane makes the 3D view (the
// RenderClass child with control id 3) and keeps it sized within itself. Its tool bars, cut-away
// slider, palette bar and status bar come with the 3D navigation work (see PENDING.md).
#pragma once
#include <windows.h>

LRESULT CALLBACK RenderPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Places the render-final-quality button of the pane's tool bar for the style; nothing yet.
void PositionRenderPaneButton();
