// BMP pictures: one small reader and the painters that draw what it read, at its natural size,
// stretched, upside down or with black made light grey, and a routine that renders a picture at a
// chosen size into a new 24-bit BMP file. Library previews, dialog pictures, printed 3D views and
// the plan's trace image use them.
//
// One picture is loaded at a time, into the picture block: the 40-byte info header, its colour
// table and the pixel rows, uncompressed, bottom row first. The reader checks every field of a
// file against the file before it trusts it: a short, damaged or hostile file is refused and
// draws nothing. Files with 12-byte headers or more than 32768 pixels a side or 256 MB of pixels
// are refused; 108- and 124-byte headers are read, run-length pixels of 8 and 4 bits (the plant
// pictures of the texture library) are unpacked, and top-down pictures come out upright.
// User-interface thread only.
#pragma once
#include <windows.h>

#include <cstdint>

// DrawBitmapFileScaled, DrawBitmapFileFlipped, DrawBitmapFileMode, RenderBitmapFileToMemory
#include "core/needs/needs_plan_view.h"

// Gives the picture block its first 1064 bytes (the header and 256 colours); false when memory is
// short. A block left from before is freed first.
bool AllocatePictureBlock();
// Frees the picture block; nothing when there is none.
void FreePictureBlock();

// Reads the file into the picture block (made when there is none); 1 when the whole picture was
// read, else 0 with nothing loaded. The window is not used.
int LoadBitmapFile(HWND window, const char* path);

// The size in pixels of the picture in a file, by the same header rules the loading keeps; false
// when the file is missing or is no picture this program reads.
bool ReadBitmapFileSize(const char* path, int* width, int* height);

// The loaded picture's size in pixels and its bits per pixel; false when none is loaded.
bool LoadedPictureSize(int* width, int* height, int* bitCount);

// A logical palette of the picture's colour table (red, green, blue from each entry, flags 0);
// the stock default palette for a header that uses no colours; null when none can be made. The
// colour table follows the header in memory.
HPALETTE CreateDibPalette(const BITMAPINFOHEADER* header);

// Deletes the palette made for the picture being drawn, if one is left, and forgets it. Dialogs
// and panes that show pictures call it when they open or close.
void FreeCachedBitmapObject();

// Draws the loaded picture: at its natural size with its top-left corner at (x, y) when width and
// height are both 0, else stretched into width x height at (x, y), turned upside down with
// `flipped`. A picture with a colour table is drawn through its own palette, made and given back
// around the drawing. Nothing without a context or a loaded picture.
void DrawLoadedPicture(HDC dc, int x, int y, int width, int height, bool flipped);

// The painters. Each loads the file, draws it and frees the picture block; a file that does not
// load draws nothing and says nothing. Nothing without a context. The window is not used.
void DrawBitmapFileAtOrigin(HWND window, HDC dc, const char* path);
void DrawBitmapFileAt(HWND window, HDC dc, const char* path, int x, int y);

// RenderBitmapFileToMemory: core/needs/needs_plan_view.h.
