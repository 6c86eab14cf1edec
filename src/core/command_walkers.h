// The walkers that carry an edit command or a structural update to the objects of every floor.
#pragma once
#include <cstdint>

struct Layer;

// Object command that only visits every object and recomputes its extents at the current zoom.
constexpr int32_t kCommandRecomputeExtents = 7001;
// Kind update that widens the settings' elevation record by every selected object's elevation.
constexpr int32_t kUpdateElevationRange = 8007;

// Applies an edit command to every object (or every selected object) of the visible floors of
// the chain from `firstLayer`, then rebuilds the rooms. `data` is the command's record.
void ApplyObjectCommandToAllFloors(Layer* firstLayer, uint8_t selectedOnly, int32_t command, void* data);

// Applies a structural update to the selected objects of every floor of the chain.
void ApplyKindUpdateToAllFloors(Layer* firstLayer, int32_t command, void* data);
