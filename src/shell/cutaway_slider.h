// The window procedures of the 3D view's cut-away slider: the pane beside the view (SlicePaneClass)
// and the thumb on it (SliceTrackClass). They decode the messages; the slider's work is in
// view3d/window/cutaway.h.
#pragma once
#include <windows.h>

LRESULT CALLBACK SlicePaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SliceTrackWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
