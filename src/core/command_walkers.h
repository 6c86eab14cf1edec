// The command walkers: an edit command or a structural command applied to the objects of every
// visible floor.
#pragma once
#include <cstdint>

struct Layer;

// Applies an object edit command to every object (or every selected one) of the floors from
// `firstLayer` on. Returns the number of objects it changed.
int32_t ApplyObjectCommandToAllFloors(Layer* firstLayer, uint8_t selectedOnly, int32_t command, void* data);

// Applies a structural command to the selected objects of the floors from `firstLayer` on.
// Returns the number of objects it touched.
int32_t ApplyKindUpdateToAllFloors(Layer* firstLayer, int32_t command, void* data);
