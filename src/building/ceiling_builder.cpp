// The ceiling and floor builder: its program-wide defaults.
#include "building/ceiling_builder.h"
#include "core/needs_building.h"

float CeilingBuilderDefaults[5] = {12.0f, 96.0f, 12.0f, 3.0f, 18.0f};

void ShowCeilingFloorBuilder() {}
