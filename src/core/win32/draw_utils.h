// Small drawing services of every view: off-screen memory contexts for back-buffered painting,
// the design background, the square raster canvas, the highlight frame of library entries,
// 16-bit GDI coordinate wrappers, single-precision maths wrappers and the light variants of the
// theme colours.
#pragma once
#include <windows.h>

#include <cstdint>

// A memory context covering the window's client area in the window's logical units (its scroll
// origin carries over), with a bitmap compatible with the window (`colour`) or monochrome selected;
// the bitmap it replaced goes to *oldBitmap. Null without a window, an out pointer or a current
// design, or when a resource cannot be made. Release with DeleteMemoryDC.
HDC CreateViewMemoryDC(HWND window, HBITMAP* oldBitmap, bool colour);
// The same with the bitmap's size given.
HDC CreateViewMemoryDCSized(HWND window, HBITMAP* oldBitmap, bool colour, int width, int height);
// Selects the old bitmap back and deletes the memory context's bitmap and the context.
void DeleteMemoryDC(HDC memoryDC, HBITMAP oldBitmap);

// Fills the rectangle with the design's plan background colour (white without a design, while the
// white-background flag is set, or when no brush can be made). `window` is not used.
void FillDesignBackground(HWND window, HDC dc, const RECT* rect);

// Copies the window's client area from `source` to `target` at the same logical position.
void BlitClientArea(HWND window, HDC target, HDC source);

// The process-wide monochrome raster canvas: 1000 by 1000 device units centred on the origin,
// filled with winding polygons in black without outline. Create replaces an existing canvas.
void CreateRasterCanvas();
void ClearRasterCanvas();
void DeleteRasterCanvas();
// The canvas' memory context, null while there is none.
HDC RasterCanvasDC();

// Draws the highlight frame image "<program folder>\QuarnSys\HIL.dat" over the client area,
// one pixel beyond it on every side. Nothing without a window, a context or the program folder.
void DrawEntryHighlight(HWND window, HDC dc);

// A polyline of 1-pixel lines in one colour.
void DrawPenPolyline(HDC dc, COLORREF colour, const POINT* points, int count);

// Bevels of 1-pixel lines around a button: raised (light top and left, grey right and bottom) and
// sunken (the colours exchanged). Nothing unless all three arguments are given.
void DrawRaisedEdge(HWND window, HDC dc, const RECT* rect);
void DrawSunkenEdge(HWND window, HDC dc, const RECT* rect);

// The current font's measures of a context.
struct TextMetricsRecord {
    int16_t ascent;
    int16_t descent;
    int16_t maxCharWidth;
    int16_t externalLeading;
};
// Width of the text in the context's font plus 2 (16-bit); 2 for a null context or text.
int16_t MeasureTextWidthPlus2(HDC dc, const char* text);
// Fills the record from the context's font; all zero when the metrics cannot be had.
void GetTextMetricsInto(HDC dc, TextMetricsRecord* record);

// MoveToEx, SetWindowOrgEx and SetWindowExtEx with x and y cut to signed 16 bits, as the plan's
// screen coordinates are.
void GdiMoveTo(HDC dc, int x, int y);
// Moves the current position of the window's device context to (x, y); nothing without a window
// or a context. The position lasts only in a window whose class keeps its own context.
void GdiMoveToInWindow(HWND window, int16_t x, int16_t y);
void GdiSetWindowOrg(HDC dc, int x, int y);
void GdiSetWindowExt(HDC dc, int x, int y);

// The C library's functions evaluated in double and returned as float.
float AbsF(float value);
float SqrtF(float value);
float AcosF(float value);
float SinF(float value);
float CosF(float value);
float FloorF(float value);
float PowF(float base, float exponent);
// The fractional part; the integral part goes to *integral (not written when null).
float ModfF(float value, float* integral);

// Draws `text` at the current position (baseline aligned, right-aligned: ending there) and
// advances it: on the print pass's context while printing (AppState::printMode with a printDC),
// else on `dc` with a transparent background. Nothing for a null text.
void DrawTextAtCurrentPositionOn(HDC dc, const char* text, bool rightAligned);
// The same, left-aligned; nothing for a null context either.
void DrawTextAtCurrentPositionDC(HDC dc, const char* text);

// The width in pixels of the whole text in `font` on the context, its height through *height.
// The font is made, used and deleted within the call. 0, with *height untouched, when an argument
// is missing or the font cannot be made.
int MeasureTextWidth(HDC dc, const char* text, const LOGFONTA* font, int* height);

// Copies a bitmap at its own size, or stretched into the rectangle, in the target's logical
// units. The bitmap stays the caller's.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y);
void StretchDrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height);

// A one-pixel solid line from (x1, y1) to (x2, y2) in `colour`, its last pixel left out as LineTo
// leaves it; the context's pen is kept.
void DrawSolidLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour);

// The light variant of a theme colour: in hue, saturation and value on 0 to 65535, the value
// raised halfway to full and the saturation halved (both rounded). Black gives a middle grey.
COLORREF LightThemeVariant(COLORREF colour);
// The same with the value raised by `valueShare` of the way to full (the plan tabs take a third).
COLORREF LightenedColour(COLORREF colour, double valueShare);
