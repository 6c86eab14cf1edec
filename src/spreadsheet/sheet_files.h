// Sheet files: a whole sheet (counts, columns, cells with their values, formulas, types, colours,
// fonts and locks, and the sheet-wide settings) in one little-endian file of the sheet's own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "spreadsheet/sheet.h"

// The file's bytes for a sheet.
std::vector<uint8_t> WriteSheetBytes(const Sheet* sheet);

// Replaces the sheet's content by a sheet file's bytes. Anything that is not a whole, sound sheet
// file (another program's data, a file cut short, counts beyond the data) is refused: false, and
// the sheet stays as it was. An edit in progress is dropped first.
bool LoadSheetFromMemory(Sheet* sheet, const void* bytes, size_t size);

// The same through a file. Saving writes a new file beside the old one and then replaces it, so a
// failed save leaves the old file whole.
bool SaveSheetFile(const Sheet* sheet, const char* path);
bool LoadSheetFile(Sheet* sheet, const char* path);
