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

// Plant information files: INI files with one section, "Description" ("CommonName",
// "BotanicalName", "Type", "Propagation", "Water", "SunLight", "MaximumGrowthHeight", "SoilType",
// "Zone1" to "Zone10", "AnnualGrowthRate"). A library plant's file is the information file of its
// texture id; a custom plant's lies beside its picture with the extension "qti".

// Reads the file into the record. `path` may name the plant's picture: its last three characters
// become "qti". A name that is missing (or reads "Done") leaves its field as it was; missing codes
// read 0, a missing growth rate 20 and a maximum growth height below 1 becomes 72. Nothing when
// either is null or no design is open.
void ReadPlantInfoFile(PlantInfo* info, const char* path);

// The same from the information file of library plant `plantId` (1 to 14999), with the defaults of
// plants read by id: growth rate 0, maximum growth height 24. Nothing for another id, a null record
// or without an open design.
void ReadPlantInfoById(PlantInfo* info, int32_t plantId);

