// Bitmap files (textures .QTX among them) loaded as texture images: 24-bit red, green, blue
// pixels without row padding, whatever the file's bit depth.
#pragma once
#include <windows.h>

#include <cstdint>

struct TextureImage {
    int32_t Width;     // pixels per row
    int32_t Height;    // number of rows
    uint8_t* Pixels;   // owned: Width x Height x 3 bytes (red, green, blue), bottom row first
};

// Loads a bitmap file (with or without its 14-byte file header; core or 40-byte info header;
// 1, 4, 8, 16, 24 or 32 bits; uncompressed, run-length or bit-field pixels). `path` is a wide
// string when `wide` is set. Every header field is checked against the file before anything is
// read, so a damaged file is refused. A top-down file yields the same image as its bottom-up
// twin (positive Height, bottom row first). Returns a new image the caller frees with
// FreeTextureImage, or null after a message box captioned "Error" owned by the focus window.
TextureImage* LoadDibSection(const void* path, bool wide);
TextureImage* LoadDibSectionAnsi(const char* path);

// Frees the image and its pixels; null is ignored.
void FreeTextureImage(TextureImage* image);

// Entries of the colour table that follows an info header: a 40-byte header's colours-used value
// when it is not 0, else 2, 16 or 256 for 1, 4 or 8 bits and 0 for more.
uint16_t DibColourCount(const BITMAPINFOHEADER* header);
