// The 24-bit Windows bitmaps the workshop writes: object previews, exported and printed pictures
// of the 3D view, wire-frame captures. Pixels are kept as the file holds them: rows bottom first,
// blue, green, red, each row padded with zeros to a multiple of four bytes.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

namespace workshop {

struct BitmapPicture {
    int32_t width = 0;
    int32_t height = 0;
    int32_t pixelsPerMetre = 0;  // both resolutions; 0 leaves them unset
    std::vector<uint8_t> rows;   // height x BitmapRowSize(width) bytes
};

// Bytes of one padded row of 24-bit pixels.
int32_t BitmapRowSize(int32_t width);

// The whole file: the 14-byte file header, the 40-byte information header, the rows.
std::vector<uint8_t> BitmapFileBytes(const BitmapPicture& picture);

// Writes the file whole, replacing an existing one. False when it cannot be created or a write
// fails; no partial file is left then.
bool WriteBitmapPicture(const char* path, const BitmapPicture& picture);

// Reads the bitmap selected into the memory context `dc` as a 24-bit bottom-up picture.
bool ReadBitmapPixels(HDC dc, HBITMAP bitmap, int32_t width, int32_t height, BitmapPicture* out);

// Writes bytes to a file whole: created (or replaced), every byte written, else removed again.
bool WriteWholeFile(const char* path, const void* bytes, size_t size);

} // namespace workshop
