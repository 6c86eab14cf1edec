// What the shell asks of the elevation view's windows.
#pragma once
#include <windows.h>

#include <cstdint>

// Re-selects an elevation direction 0 to 4 and lays out its windows; nothing for 5 or more.
void LayoutElevationWindows(int16_t previous, int16_t next);

// The elevation view's back-buffer context when one exists, else the window's own (GetDC).
HDC GetElevationDC(HWND window);
// Gives back a context from GetElevationDC (a back buffer is kept, a window context released).
void ReleaseElevationDC(HWND window, HDC dc);
// The elevation view's feedback buffer: made anew, restored from the painted elevation, shown.
void CreateElevationBackBuffer();
void RestoreElevationBackBuffer();
void FlushElevationBackBuffer();

// Position of the working-elevation slider, 0 to 34 over the elevation pane's height.
int ElevationSliderPosition();

// Redraws the elevation view when it is the one shown.
void RedrawElevationIfActive();
// Applies the design's working elevation to the elevation view and its slider.
void ApplyWorkingElevation();
