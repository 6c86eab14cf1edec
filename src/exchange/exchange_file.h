// Full exchange files (Data.QXF): the open design written for an add-on that is about to start.
#pragma once
#include <cstdint>

// Writes the current design to `path` for the add-on `addonId` at the version it asks for (any
// version that is not one of the ten becomes the latest; the minimum version is not used): the
// header, the settings, the saved views and palettes (10000 on), the sun and the terrain grid
// (14200 on), the floors with their objects and (14000 on) their room sets, the end tag, the data
// block the design keeps for the add-on, and for add-on 127 the terrain grid once more. The file
// is assembled in memory and written at once. False without a design, and after its message when
// the file cannot be made.
bool SaveExchangeFile(const char* path, int32_t addonId, int32_t minimumVersion, int32_t requestedVersion);

// The terrain-grid block: the grid's parameters from the settings, its column and row counts (0
// without a grid) and its heights.
void WriteExchangeTerrainGrid();
