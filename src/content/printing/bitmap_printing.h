// Printing a bitmap file (the rendered 3D view) on one page per copy: the print dialog, the job,
// and the drawing of one page, which the job and its tests share. PrintBitmapFile itself is
// declared in core/needs/needs_images.h.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/needs/needs_images.h"

// Where a picture of `width` x `height` pixels lands on a printable page of `pageWidth` x
// `pageHeight` device pixels, centred. When the page holds fewer whole widths of the picture
// than whole heights, the picture fills the page's width and its height grows by that whole
// number; otherwise it fills the page's height and its width grows by the whole number of heights.
// A picture larger than the page (no whole copy fits) is scaled down to fit, keeping its
// proportions. An empty rectangle for an empty picture or page.
RECT FitBitmapOnPage(int32_t width, int32_t height, int32_t pageWidth, int32_t pageHeight);

// Draws the picture (a device-independent bitmap with RGB colours, rows bottom-up) on the page of
// `dc`, stretched into FitBitmapOnPage of the device's printable size (HORZRES x VERTRES). Needs no
// document started, so any device context takes it: a printer page, a metafile, a memory bitmap.
// False when nothing was drawn.
bool DrawBitmapOnPage(HDC dc, const BITMAPINFO* info, const void* pixels);
