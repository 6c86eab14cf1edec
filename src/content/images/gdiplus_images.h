// Drawing through GDI+ for the panes, buttons, library entries and image dialogs: outlines and
// fills with alpha, linear and path gradients, image files drawn at their own size or stretched
// (optionally kept decoded in a cache), image sizes and conversions between image formats.
// Every drawing function makes a GDI+ graphics object on the context for the one call. Colours
// are Windows colour values (red in the low byte); alpha 0 is transparent, 255 opaque. A missing
// context, file name or point array makes a function do nothing.
#pragma once
#include <windows.h>

#include <cstdint>

// DrawImageFile, DrawImageFileStretched, DrawImageFileKeepAspect, SaveImageAs, DrawPolygonOutline,
// FillPolygonAlpha, DrawRectOutline, FillRectSolid, FillGradientRect
#include "core/needs/needs_images.h"

// Fills the ellipse inscribed in the rectangle, smoothed, with a path gradient: the centre colour
// at its centre blending to the edge colour at its rim.
void FillGradientEllipse(HDC dc, int x, int y, int width, int height, COLORREF centre, COLORREF edge,
                         uint8_t centreAlpha, uint8_t edgeAlpha);
// The same path-gradient fill for the polygon whose outline joins the points in order by straight
// lines; nothing with fewer than 3 points.
void FillGradientPolygon(HDC dc, const POINT* points, int count, COLORREF centre, COLORREF edge,
                         uint8_t centreAlpha, uint8_t edgeAlpha);


// The image's size in pixels: from the cache when it holds the file (the file is not touched),
// else by loading it; 0 by 0 for a file that does not load. Nothing when an argument is missing.
void GetImageFileSize(const char* file, uint32_t* width, uint32_t* height);

// The index of the first installed encoder for format 0 to 3 (see SaveImageAs), with its class id
// copied out; -1 when there is none or the format is outside 0 to 3.
int FindImageEncoder(CLSID* encoder, int format);

// Deletes every cached picture; called when GDI+ stops.
void FreeImageCache();
// How many pictures the cache holds (tests and the benchmark).
int ImageCacheCount();
