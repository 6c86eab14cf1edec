// What the design model asks of the site code: fences and edging (building module), and the sun
// settings that travel at the end of design files (plan module).
#pragma once
#include <cstdint>

struct PlanObject;

// Regeneration of edgings and fences after they changed or were read.
void RegenerateEdging(PlanObject* edging);
void RegenerateFence(PlanObject* fence);

// Fills the sun settings of the current design with the defaults of a new design: the local
// time now, country 141 with its first city when the city database loaded complete, and the
// default marker and hourly tables. Nothing without a current design.
void InitSunSettings();

// The sun block of the design stream (234 bytes, big-endian): written at the end of every design
// file; read for files of version 11420 and later. The reader changes nothing unless the whole
// block is there, and returns false when it is cut short (the stream's EndOfData is then set) or
// no design is current.
void WriteSunSettings();
bool ReadSunSettings();

// After a design is loaded: the first add-on data block of id 128 (how older designs kept their
// sun settings) is read into the sun settings when it holds a version-9000 record, then removed
// from the design's blocks and freed whatever it held. Nothing without a current design.
void ConvertOldSunBlock();

// For designs older than 11400: marks the terrain objects of every floor (topography lines, slope
// lots and slope sections) for terrain regeneration, gives them PlanBits 128 and gives
// topography lines an elevation in display units.
void ConvertOldTerrainObjects();

// Rebuilds the terrain of all floors when the terrain shows in a visible 3D view or `force` is set
// (with `redraw` the plan is redrawn), else only marks the design's topography as changed.
void RegenerateTopography(uint8_t force, uint8_t redraw);
