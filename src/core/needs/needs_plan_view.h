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
// Stretched, with every pure black pixel made RGB(210, 210, 210): the pixels of a 24-bit picture,
// the black colours of a picture with a colour table; 16- and 32-bit pictures are drawn as they
// are. No palette is selected.
void DrawBitmapFileMode(HWND window, HDC dc, const char* path, int width, int height, int x, int y);
// Writes the source picture stretched (half-tone) to width x height as a new 24-bit BMP file (rows
// padded to 4 bytes, bottom row first); source and target may be one file. True when the file was
// written whole; a write that fails removes the file. False, with no file made, for a missing
// path, a size of 0 or beyond 32768 pixels a side or 256 MB, or a source that does not load; a
// target that cannot be created beeps. The library importers bring pictures to their size with it.
bool RenderBitmapFileToMemory(const char* source, const char* target, int width, int height);

// How the topography tools draw a new line, kept by the plan's tools for the program's run: the
// draw method, a shape tool id (7700 rectangle, 7701 oval, 7703 polygon, 7704 arc, 7705 circular
// arc, 7706 multigon, 7707 spline), and the variant of the method: 11300 to 11303 a rectangle
// (from a corner or the centre, then the same as a square), 11310 to 11313 an oval (likewise, then
// a circle), 11330 or 11331 a closed or open polygon, 11340 or 11341 an elliptic or circular arc,
// 11350 or 11351 a closed or open spline. The variant is read from the shape choices the tools
// use, and setting one sets those choices.
int16_t TopographyDrawMethod();
void SetTopographyDrawMethod(int16_t method);
// The variant of the current method; 0 for the circular arc and the multigon, which have none.
int16_t TopographyDrawVariant();
// Takes a variant of any method; any other id changes nothing.
void SetTopographyDrawVariant(int16_t variant);
