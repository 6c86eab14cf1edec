// Pictures turned into library content: an accessory, a material or a plant of the user's own.
#pragma once
#include <cstdint>

struct Document;

// Run the import of the picture at `path` (named `fileName`) as an accessory, a material or a
// plant; 1 when it was imported, else 0 (ImportPlant always 0).
int16_t ImportAccessory(Document* document, const char* path, const char* fileName);
int16_t ImportMaterial(Document* document, const char* path, const char* fileName);
int16_t ImportPlant(Document* document, const char* path, const char* fileName);
