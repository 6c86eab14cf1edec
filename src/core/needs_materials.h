// What the design model asks of the materials, palettes and plants code (content module).
#pragma once

struct PlantInfo;

// A new record with every value of `info`; null for null or when out of memory. The caller owns it.
PlantInfo* DuplicatePlantInfo(const PlantInfo* info);

// Frees a plant description; null is ignored.
void FreePlantInfo(PlantInfo* info);
