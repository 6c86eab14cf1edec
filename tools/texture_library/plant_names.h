// Names and growing facts of the plant pictures: every plant is named after a species that looks
// like its picture (a conifer for a tree painted as one, a red-flowered annual for red flowers),
// with the keys of a plant information file filled from what that species needs.
#pragma once
#include <string>

#include "texture_painters.h"

struct PlantFacts {
    std::string commonName;
    std::string botanicalName;
    int type;             // 1 flower, 2 shrub, 3 tree
    int propagation;      // 1 winter, 2 spring, 3 summer, 4 autumn
    int water;            // 1 minimal, 2 average, 3 moderate, 4 excessive
    int sunLight;         // the same four codes
    int height;           // inches at which it stops growing
    int soilType;         // 1 sandy ... 9 potting
    int zoneLow, zoneHigh;
    int growthRate;       // percent per growth step
    // FlowerColor, PlantTexture, FruitType, FoliageChange, Usage, Region, FoliageType, PlantShape,
    // Temperature.
    std::string texts[9];
};

// The facts of plant picture `n` of a plant folder ("TREES", "SHRUBS" ...) as it was painted.
PlantFacts DescribePlant(const std::string& category, int n, const PlantLook& look);

// The information file of a plant: its [Size] and every [Description] key.
std::string PlantInformationText(const PlantFacts& facts, RepeatSize size);
