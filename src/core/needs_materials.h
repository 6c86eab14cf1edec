// What the design model asks of the materials, palettes and plants code (content module).
#pragma once

struct PlantInfo;

// Frees a plant description; null is ignored.
void FreePlantInfo(PlantInfo* info);
