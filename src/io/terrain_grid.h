// The terrain grid of a design in the design stream, and the conversion of the separate
// topography files (.QTO) that designs before 11400 named in their settings.
#pragma once
#include <cstdint>

// Reads a grid section into the current design: the spacing, lot and area values into its
// settings, the cell counts into the settings and the application state and, when both counts
// are above 0, the heights into a new grid that replaces the design's. With a count of 0 or less
// the design keeps its grid. False when the section is cut short or its counts do not fit the data
// (the stream is then marked damaged); a grid that cannot be allocated is passed over.
bool ReadTerrainGrid();

// Writes the current design's grid section; counts 0 and no heights when the design has no grid.
// Nothing without settings.
void WriteTerrainGrid();

// Converts an old topography file into the current design: its grid becomes the design's, its
// topography objects move to "First Floor" and the design no longer names the file. A file that
// cannot be found marks the application's missing-topography state for the topography check and
// gives the design a flat grid. False when nothing was converted (after the unrecognized-format
// message for a file of another version or a damaged one).
bool LoadTopographyFile(const char* path);

// Replaces the current design's terrain grid by a flat one over the design area at the settings'
// terrain spacing, storing the cell counts in the settings and in the application state. The grid
// stays null when memory is short or the area and spacing give no sensible grid.
void AllocTerrainGrid();

// For designs older than 11400: marks the terrain objects of every floor (topography lines, slope
// lots and slope sections) for terrain regeneration, gives them PlanBits 128 and gives
// topography lines the elevation their line width held, as a length of the design's unit. When
// it finds any, the design is marked as holding old topography (g_OldTopographyDesign).
void ConvertOldTerrainObjects();

// The documentNumber of the design read last that held topography of the older form, for the
// topography check after its load; 0 when none waits.
extern int32_t g_OldTopographyDesign;
