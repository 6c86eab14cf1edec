/*
 * Builds little-endian byte strings and whole bitmap files in memory, so that a test can put a
 * fixture together without using a writer of the program. Floats go through the 32-bit integer
 * encoder, and a bitmap is its two headers followed by one row repeated.
 */
#include "support/test_bytes.h"

#include <windows.h>

#include <cstring>

std::string Little16(int32_t value) {
    return std::string{(char)value, (char)(value >> 8)};
}

std::string Little32(int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; i++) {
        // The shift is made on the unsigned value, so a negative number gives its two's complement
        // bytes: -2 becomes FE FF FF FF.
        bytes[i] = (char)((uint32_t)value >> (8 * i));
    }
    return bytes;
}

std::string LittleFloat(float value) {
    int32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return Little32(bits);
}

std::string SolidBitmapFileBytes(int width, int height, uint32_t colour) {
    // Rounds the row up to a multiple of four: a width of 3 needs 9 bytes and gets 12.
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + stride * height;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    std::string row(static_cast<size_t>(stride), '\0');
    for (int x = 0; x < width; ++x) {
        // Pixels of a 24-bit bitmap are stored blue, green, red.
        row[x * 3] = static_cast<char>(GetBValue(colour));
        row[x * 3 + 1] = static_cast<char>(GetGValue(colour));
        row[x * 3 + 2] = static_cast<char>(GetRValue(colour));
    }
    for (int y = 0; y < height; ++y) {
        bytes += row;
    }
    return bytes;
}
