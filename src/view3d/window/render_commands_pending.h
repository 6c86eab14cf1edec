// Services of the 3D view that its commands call and that are not built yet: the planting age
// steps of the plant-growth buttons.
#pragma once
#include <windows.h>

#include <cstdint>

// One step of the plant-growth buttons: the growth stage `stage` moves by `delta` (-1 or +1)
// within 1 and the largest stage, is stored as the design's planting age and the plants grow.
void StepPlantGrowth(int16_t stage, int16_t delta);
