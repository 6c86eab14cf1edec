// What the model asks of the picture code (content module): image files drawn, converted and
// printed, and the translucent fills of the plan and the panes.
#pragma once
#include <windows.h>

#include <cstdint>

// Draws an image file at its own pixel size: placement 0 puts its top-left corner at (x, y),
// placement 1 centres it on (x, y); any other placement draws nothing. With `cache` set the decoded
// picture is kept for later calls (a file that does not load is remembered as empty). A file that
// changes on disk while cached keeps its cached picture for the rest of the run.
void DrawImageFile(HDC dc, int x, int y, const char* file, int placement, int cache);

// Draws an image file into the rectangle of `width` by `height` placed as above, as large as it
// fits with its proportions kept, centred in the rectangle. Nothing when the file does not load.
void DrawImageFileKeepAspect(HDC dc, int x, int y, int width, int height, const char* file, int placement,
                             int cache);

// Draws an image file through GDI+ stretched into the rectangle: at (x, y) for placement 0,
// centred on (x, y) for placement 1. `cache` keeps the decoded picture for the next call.
void DrawImageFileStretched(HDC dc, int x, int y, int width, int height, const char* path, int placement,
                            int cache);

// Loads an image file and saves it in format 0 BMP, 1 JPEG (quality 95), 2 PNG or 3 TIFF. False
// when an argument is missing, the format has no encoder or the load or save fails. The plan
// turns a trace image, and the 3D view a picture object, of any format into the BMP it draws.
constexpr int kSaveImageBmp = 0;
constexpr int kSaveImagePng = 2;
bool SaveImageAs(const char* source, const char* target, int format);

// A polygon through GDI+ (window points; Windows colour values, red in the low byte): its closed
// outline with an opaque pen of the width, and a fill with the alternate rule at the alpha (0
// transparent, 255 opaque). Nothing without a context or with fewer than 3 points. The plan paints
// its translucent room highlights this way.
void DrawPolygonOutline(HDC dc, const POINT* points, int count, COLORREF colour, int16_t penWidth);
void FillPolygonAlpha(HDC dc, const POINT* points, int count, COLORREF colour, uint8_t alpha);
// A rectangle outline with an opaque pen, and a solid fill at the alpha; the plan's marquee is
// drawn with them.
void DrawRectOutline(HDC dc, int x, int y, int width, int height, COLORREF colour, int16_t penWidth);
void FillRectSolid(HDC dc, int x, int y, int width, int height, COLORREF colour, uint8_t alpha);

// Prints a bitmap file on one page, scaled to fit, after the print dialog; non-zero on success.
// 0 without asking when no printer is installed, so the caller's message is the only one shown.
// The 3D view prints its picture this way once it has written it.
int PrintBitmapFile(const char* path);

// Fills the rectangle with a linear gradient running from (x1, y1) in colour1 at alpha1 to
// (x2, y2) in colour2 at alpha2, repeated beyond the two points.
void FillGradientRect(HDC dc, int x, int y, int width, int height, int x1, int y1, int x2, int y2, COLORREF colour1,
                      COLORREF colour2, uint8_t alpha1, uint8_t alpha2);
