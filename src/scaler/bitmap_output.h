// The scaler's target file: an uncompressed 24-bit BMP of N x N pixels, bottom row first.
#pragma once
#include <windows.h>

#include <cstdint>

namespace scaler {

// Bytes of one pixel row of an N-pixel-wide 24-bit image, padded to a multiple of four.
uint32_t BmpRowSize(int32_t n);

// The file and information headers of an N x N 24-bit bottom-up image without a colour table.
void FillBmpHeaders(int32_t n, BITMAPFILEHEADER* file, BITMAPINFOHEADER* info);

// Creates the file (replacing one that exists) and writes both headers field by field, little-
// endian, then the pixel data. False when the file cannot be created or not written whole; a file
// that was begun is then deleted, so that no partial picture is left behind.
bool WriteBmpFile(const char* path, int32_t n, const uint8_t* pixels);

// Turns every pure-black pixel of the N x N picture selected into the device context into red
// 206, green 217, blue 251; every other pixel, however dark, stays.
void ReplacePureBlack(HDC dc, int32_t n);

} // namespace scaler
