// What the design model asks of the site code: fences and edging (building module).
#pragma once

struct PlanObject;

// Regeneration of edgings and fences after they changed or were read.
void RegenerateEdging(PlanObject* edging);
void RegenerateFence(PlanObject* fence);

// The sun-position section at the end of a design file: always written; read from files of 11420.
// The reader returns false on damaged data.
void WriteSunSettings();
bool ReadSunSettings();

// Reads the add-on data block of id 128, when the design has one, into its sun position.
void ImportSunAddonBlock();

// For designs older than 11400: marks the terrain objects of every floor (topography lines, slope
// lots and slope sections) for terrain regeneration, gives them PlanBits 128 and gives
// topography lines an elevation in display units.
void ConvertOldTerrainObjects();
