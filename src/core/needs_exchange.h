// What the design model asks of the image and exchange code (exchange module).
#pragma once
#include <windows.h>

// Draws an image file through GDI+ stretched into the rectangle: at (x, y) for placement 0,
// centred on (x, y) for placement 1. `cache` keeps the decoded picture for the next call.
void DrawImageFileStretched(HDC dc, int x, int y, int width, int height, const char* path, int placement,
                            int cache);

// Prints a bitmap file on one page, scaled to fit, after the print dialog; non-zero on success.
// The 3D view prints its picture this way once it has written it.
int PrintBitmapFile(const char* path);
