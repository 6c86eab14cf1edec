// Straight flights of stairs and deck steps.
#include "building/stairs_decks/stairway_flights.h"

StairGenerationState g_StairRun = {};

// The flight builder is not built yet: stairways and decks get no steps.
void BuildStairwaySection(PlanObject*, float*, const float*, float*, const float*, float, float, float, float, uint8_t,
                          uint8_t, float, int32_t, RGB16, int32_t, RGB16, int32_t, RGB16, uint8_t, const int16_t*,
                          const StepTrimMaterial*, const int16_t*, int32_t, RGB16, const int16_t*, int32_t, int32_t,
                          int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
