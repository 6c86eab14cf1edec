// What the design model asks of the plan view (plan module).
#pragma once
#include <windows.h>

#include <cstdint>

// Invalidates the 3D view when the design is shown in 3D and redraws the plan view at once.
void RedrawDesignViews();

// Sets both scroll bars' ranges from the current design's bounds, grown by 5000 on every side,
// and the plan view's size.
void UpdatePlanScrollRanges(HWND horizontalBar, HWND verticalBar);

// Scrolls the plan view by `amount` scroll units on one axis (`vertical` 0 horizontal, 1
// vertical), clamped to the bar's range; nothing without a bar or a view or for amount 0.
void ScrollPlanViewBy(HWND scrollBar, HWND planView, int16_t vertical, int16_t amount, int16_t pageSize,
                      bool redraw);

// Picture files (BMP and the library's picture formats) drawn by the plan's painters: each loads
// the file, draws it and frees it; a file that does not load draws nothing. The window is not used.
// Stretched into width x height at (x, y); at its natural size when both are 0.
void DrawBitmapFileScaled(HWND window, HDC dc, const char* path, int width, int height, int x, int y);
// As DrawBitmapFileScaled, turned upside down when stretched.
void DrawBitmapFileFlipped(HWND window, HDC dc, const char* path, int width, int height, int x, int y);
// Stretched, with every pure black pixel of a 24-bit picture made RGB(210, 210, 210); pictures of
// other depths are drawn as they are. No palette is selected.
void DrawBitmapFileMode(HWND window, HDC dc, const char* path, int width, int height, int x, int y);
