// The names of painted surfaces: a colour that came from a paint catalog (paint mark -1 with the
// catalog's category id) is looked up in the installed paint catalogs listed in PaintCat.ini of the
// shared data folder, so the estimate can say "Paint: Linen White" instead of "Painted".
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/base/rgb16.h"

constexpr size_t kMaterialNameSize = 256;

// Writes the surface's paint name into `name` (kMaterialNameSize bytes): the localised "Painted";
// for a catalog paint (paintRef -1, category above 0) whose catalog is installed, the localised
// "Paint: " followed by the name of the first paint of that catalog with exactly the colour (each
// 16-bit channel / 257), or "Paint: " alone when the catalog names no such paint. Nothing is
// written without a buffer or without a shared data folder.
//
// The catalogs are read once and kept until ForgetPaintCatalogs, which every estimate run calls
// first so that a catalog changed between two runs is read again.
void GetPaintMaterialName(const RGB16& colour, int16_t paintRef, int16_t category, char* name);

// Drops the catalogs read so far.
void ForgetPaintCatalogs();
