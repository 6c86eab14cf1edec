// Where the workshop keeps the design model's material records: one design of the model, made at
// start-up and current for the whole run, holds the open design's palette list and the
// program-wide table of custom textures, so that the model's palette records, palette resolvers
// and texture-name table serve the workshop under their own names. Custom textures are numbered
// from 50000 in the workshop.
#pragma once
#include <cstdint>

namespace workshop {

// Makes the store (once) and makes it the model's current design; the custom texture counter
// starts at 50000. False when memory is short.
bool InitMaterialStore();

// Frees the store with its palettes and custom texture names (the end of the run).
void FreeMaterialStore();

// Frees the palettes of the store (the design's palette list is discarded with the design); the
// custom textures stay for the run.
void FreeDesignPalettes();

// The custom texture registry: a record (palette references resolved first) appended for a name;
// the name of an id (palette references resolved); the id of a name (case ignored), 0 when none.
void AddTextureRecord(int32_t id, const char* name);
const char* FindTextureRecord(int32_t id);
int32_t FindTextureByName(const char* name);

// Raised when an object file names a custom texture (the library conversion reads it).
extern bool g_CustomTextureRead;

} // namespace workshop
