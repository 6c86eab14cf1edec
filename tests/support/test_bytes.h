// Little-endian byte strings for building fixtures of the exchange family of files by hand, and
// bitmap files.
#pragma once
#include <cstdint>
#include <string>

std::string Little16(int32_t value);
std::string Little32(int32_t value);
std::string LittleFloat(float value);

// A 24-bit bitmap file (bottom-up rows, each padded to four bytes) of one colour, given as
// 0x00BBGGRR (a Windows colour value).
std::string SolidBitmapFileBytes(int width, int height, uint32_t colour);
