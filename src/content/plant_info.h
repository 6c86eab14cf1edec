// PlantInfo: the description of a plant's species, owned by the plant object that shows it.
#pragma once
#include <cstdint>

#include "core/needs_materials.h"

struct PlantInfo {
    char commonName[64];
    char botanicalName[64];
    int16_t type;                // 1 flower, 2 shrub, 3 tree
    int16_t propagation;         // 1 winter, 2 spring, 3 summer, 4 autumn
    int16_t water;               // 1 minimal, 2 average, 3 moderate, 4 excessive
    int16_t sunLight;            // same four codes
    int16_t maximumGrowthHeight; // inches
    int16_t soilType;            // 1 sandy ... 9 potting
    uint8_t zones[10];           // hardiness zones 1 to 10, non-zero = suited
    float annualGrowthRate;      // percent per growth step
};
