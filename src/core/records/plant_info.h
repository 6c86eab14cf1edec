// PlantInfo: the description of a plant's species, owned by the plant object that shows it.
#pragma once
#include <cstdint>


struct PlanObject;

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

// A new record with every value of `info`; null for null or when out of memory. The caller owns it.
PlantInfo* DuplicatePlantInfo(const PlantInfo* info);

// Frees a plant description; null is ignored.
void FreePlantInfo(PlantInfo* info);

// A new plant description filled from the plant library by id; the caller owns it. Null when
// out of memory.
PlantInfo* CreatePlantInfoById(int32_t plantId);

// A new plant description read from a plant information file; null for a null path.
PlantInfo* CreatePlantInfoFromFile(const char* path);

// The growth steps a plant has had: its growth position, plus its planting age and 3 when it was
// planted older than a seedling, rounded to the nearest whole step.
int32_t PlantGrowthSteps(const PlanObject* plant);
// 12 display units grown by `growthRate` percent per step for `steps` steps (in single precision,
// step by step), at most `cap`.
float PlantSizeAfterSteps(int32_t steps, float growthRate, float cap);

// The plant's current spread and height in display units; with `rescale` its outline takes the
// new spread: it is scaled in plan about the centre of its extent, and left selected. Nothing
// for a non-plant, a plant without PlantInfo or null out-pointers.
void GetPlantSizeAtAge(PlanObject* plant, float* width, float* height, uint8_t rescale);
