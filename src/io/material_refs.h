// Material references in streams: ids below 20000 travel as they are; custom textures (20000 and
// up, meaningful only inside one running program) travel as their file names and get an id of
// the reading design's texture table back.
#pragma once
#include <cstdint>

constexpr int32_t kFirstCustomMaterialId = 20000;

// Longest texture file name a reader accepts; a longer stored name reads as no material.
constexpr int32_t kMaxMaterialNameLength = 1024;

// Writes one reference to the design stream (big-endian) / the exchange stream (little-endian).
void WriteMaterialRef(int32_t id);
void WriteMaterialRefQxf(int32_t id);

// Reads one reference; a stored name is registered in the current design's texture table and
// its id returned. 0 for "no material", for a name that cannot be held, and at the end of the
// data (the stream's EndOfData is then set).
int32_t ReadMaterialRef();
int32_t ReadMaterialRefQxf();
