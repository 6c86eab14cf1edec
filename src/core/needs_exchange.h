// What the design model asks of the image and exchange code (exchange module).
#pragma once
#include <windows.h>

// Draws an image file through GDI+ stretched into the rectangle: at (x, y) for placement 0,
// centred on (x, y) for placement 1. `cache` keeps the decoded picture for the next call.
void DrawImageFileStretched(HDC dc, int x, int y, int width, int height, const char* path, int placement,
                            int cache);
